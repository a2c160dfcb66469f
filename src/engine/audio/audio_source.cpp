/*
 * Plays clips through the shared mixer and switches its output on while a listener is enabled. A
 * source keeps each sound it starts with its voice and volume, so that later calls can reach it.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace brenix {
namespace {

const RegisterComponent<AudioSource> kSourceRegistered;
const RegisterComponent<AudioListener> kListenerRegistered;

}  // namespace

void AudioSource::Play() {
  // The mixer is still null before the first sound, but then the list is empty too.
  for (const Sound& sound : sounds_) {
    if (!sound.isOneShot) mixer_->Stop(sound.voice);
  }
  Start({.clip = clip, .volume = 1, .isOneShot = false});
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> sound, float volume) {
  Start({.clip = std::move(sound), .volume = volume, .isOneShot = true});
}

void AudioSource::Start(Sound sound) {
  Mix_Chunk* samples = sound.clip && IsActiveAndEnabled() ? sound.clip->Samples() : nullptr;
  if (!samples) return;
  mixer_ = Mixer::Get();
  // Sounds that have ended, or whose channel went to another, are dropped only here. Until then
  // the list keeps their clips alive.
  std::erase_if(sounds_, [&](const Sound& earlier) { return !mixer_->IsPlaying(earlier.voice); });
  sound.voice = mixer_->Play(*samples, loop && !sound.isOneShot, volume_ * sound.volume, priority);
  sounds_.push_back(std::move(sound));
}

void AudioSource::Stop() {
  for (const Sound& sound : std::exchange(sounds_, {})) mixer_->Stop(sound.voice);
}

bool AudioSource::IsPlaying() const {
  return std::ranges::any_of(sounds_, [&](const Sound& sound) { return mixer_->IsPlaying(sound.voice); });
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  // A one-shot started at 0.5 plays at 0.2 once the source is set to 0.4.
  for (const Sound& sound : sounds_) mixer_->SetVolume(sound.voice, volume_ * sound.volume);
}

void AudioSource::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("clip", clip);
  fields("loop", loop);
  fields("volume", volume_);
  fields("priority", priority);
}

void AudioListener::OnEnable() {
  mixer_ = Mixer::Get();
  mixer_->AddListeners(1);
}

void AudioListener::OnDisable() { mixer_->AddListeners(-1); }

}  // namespace brenix
