/*
 * Plays one-shot sounds on the active source and moves music between two sources by crossfade.
 * Requests look up the clip first, and delayed sounds and music then run as routines on the owner.
 * The routines share two pieces of state: a flag that lets one crossfade run at a time, and a stop
 * counter that they compare after waiting to learn whether they were called off.
 */
#include "content/audio/audio_channel.h"

#include "content/cache/object_cache.h"
#include "engine/base/scope_exit.h"

namespace brenix {
namespace {

std::shared_ptr<AudioClip> CachedClip(const std::string& name) {
  auto clip = ObjectCache::instance().SharedAudioClip(name);
  if (!clip) Log::Error("no sound with name {0}", name);
  return clip;
}

// Dropping the clip matters as much as stopping: IsActiveMusic looks at the clip, so the same
// music can be started again after a stop.
void Silence(AudioSource& source) {
  source.Stop();
  source.clip = nullptr;
}

}  // namespace

AudioChannel::AudioChannel(Behaviour& owner, bool canBlend) : owner_(owner) {
  sources_.emplace_back(owner.Owner().AddComponent<AudioSource>());
  if (canBlend) sources_.emplace_back(owner.Owner().AddComponent<AudioSource>());
}

void AudioChannel::PlaySound(const std::string& soundFullName, float volume) {
  if (auto clip = CachedClip(soundFullName)) Active().PlayOneShot(std::move(clip), volume);
}

void AudioChannel::PlaySoundDelay(const std::string& soundFullName, float delaySec, float volume) {
  if (auto clip = CachedClip(soundFullName)) owner_.StartRoutine(DoPlaySound(std::move(clip), delaySec, volume));
}

Routine AudioChannel::DoPlaySound(std::shared_ptr<AudioClip> clip, float delaySec, float volume) {
  // Remembered before the wait. If Stop raises the counter from 4 to 5 meanwhile, the comparison
  // below fails and the sound is dropped.
  const int stopsBefore = stopCount_;
  if (delaySec > 0) co_await Seconds(delaySec);
  if (stopCount_ == stopsBefore) Active().PlayOneShot(clip, volume);
}

void AudioChannel::PlayMusic(const std::string& soundFullName, bool isLoop, float fadeSec, float volume) {
  // A channel with one source never plays music. The name is checked here only outside a
  // crossfade, since during one the active source is still the outgoing one.
  if (sources_.size() < 2 || (!blending_ && IsActiveMusic(soundFullName))) return;
  if (auto clip = CachedClip(soundFullName)) owner_.StartRoutine(DoPlayMusic(std::move(clip), isLoop, fadeSec, volume));
}

bool AudioChannel::IsActiveMusic(const std::string& name) const {
  const auto& clip = Active().clip;
  return clip && clip->IsAlive() && clip->Name() == name;
}

Routine AudioChannel::DoPlayMusic(std::shared_ptr<AudioClip> clip, bool isLoop, float sec, float volume) {
  const int stopsBefore = stopCount_;
  co_await Until([this] { return !blending_; });
  // Checked again because the crossfade just awaited may have brought in this very music: asking
  // for B while A fades to B ends here.
  if (stopCount_ != stopsBefore || IsActiveMusic(clip->Name())) co_return;
  blending_ = true;
  // Clears the flag on each way out from here on, unless the owner is gone. It stands after the
  // early return, so a routine that gives up there cannot clear a flag set by another.
  const ScopeExit release(WhileAlive(&owner_, [this] { blending_ = false; }));

  const Handle<AudioSource> from = sources_[activeId_];
  // Turns 0 into 1 and 1 into 0, which relies on the two sources that PlayMusic checked for.
  const Handle<AudioSource> to = sources_[1 - activeId_];
  const float fromVolume = from->Volume();
  to->clip = clip;
  to->loop = isLoop;
  to->SetVolume(0);
  to->Play();
  // With a fade of zero seconds the body never runs, so nothing is divided by zero and the switch
  // is immediate.
  for (const double start = GetClock().Time(); GetClock().Time() - start < sec;) {
    // Half a second into a two-second fade the share is 0.25: a target volume of 0.8 gives 0.2 for
    // the new music, and an old volume of 1 falls to 0.75.
    const auto share = static_cast<float>((GetClock().Time() - start) / sec);
    to->SetVolume(share * volume);
    from->SetVolume((1 - share) * fromVolume);
    co_await NextFrame();
    // Stop has already silenced both sources, so the routine leaves without swapping them or
    // touching a volume again.
    if (stopCount_ != stopsBefore) co_return;
  }
  Silence(*from);
  to->SetVolume(volume);
  activeId_ = 1 - activeId_;
}

void AudioChannel::Stop() {
  ++stopCount_;
  // Both sources, because either may be sounding in the middle of a crossfade.
  for (const Handle<AudioSource>& source : sources_) Silence(*source);
}

void AudioChannel::SetPriority(int priority) {
  for (const Handle<AudioSource>& source : sources_) source->priority = priority;
}

}  // namespace brenix
