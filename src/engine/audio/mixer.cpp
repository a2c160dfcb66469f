/*
 * Opens a sound device and hands out its channels as voices. A voice pairs a channel with the
 * serial of the sound put there, so once the channel is reused the old voice no longer matches and
 * calls on it do nothing. The master volume alone makes the mixer audible, so sounds run on
 * unheard while there is no listener.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/base/application.h"
#include "engine/base/log.h"

namespace brenix {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kSpeakers = 2;
constexpr int kBufferFrames = 1024;

struct ApplicationMixer {
  std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
};

bool OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kSpeakers, kBufferFrames) == 0) return true;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return false;
}

bool OpenAudibleDevice() {
  if (Application::Current().Settings().headless) return false;
  if (OpenDevice()) return true;
  Log::Info("No sound device ({}): playing silently", SDL_GetError());
  return false;
}

bool OpenSilentDevice() {
  // SDL reads this hint when its audio subsystem starts, so it must be set before the device is
  // opened.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return OpenDevice();
}

int MixVolume(float volume) {
  // A volume of 0.5 gives 64 of 128. Negative values must not get through, because Mix_Volume
  // takes them as a query and changes nothing.
  return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

}  // namespace

std::shared_ptr<Mixer> Mixer::Get() { return Shared<ApplicationMixer>().mixer; }

Mixer::Mixer() : open_(OpenAudibleDevice() || OpenSilentDevice()) {
  if (!open_) return;
  Mix_AllocateChannels(kChannelCount);
  // The decoders start up on first use, which would not be safe on the threads that decode clips.
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3 | MIX_INIT_FLAC);
  Mix_MasterVolume(0);
}

Mixer::~Mixer() {
  if (!open_) return;
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::Voice Mixer::Play(Mix_Chunk& samples, bool loop, float volume, int priority) {
  constexpr int kAnyGroup = -1;
  constexpr int kForEver = -1;
  int channel = Mix_GroupAvailable(kAnyGroup);
  if (channel < 0) {
    // Channels compare by priority, then by serial, so among equals the oldest goes. Equal
    // priority is enough to replace a sound; a refused one gets a voice with serial 0.
    channel = static_cast<int>(std::ranges::min_element(channels_) - channels_.begin());
    if (channels_[channel].priority > priority) return {};
  }
  channels_[channel] = {priority, ++lastSerial_};
  Mix_Volume(channel, MixVolume(volume));
  Mix_PlayChannel(channel, &samples, loop ? kForEver : 0);
  return {channel, lastSerial_};
}

bool Mixer::IsPlaying(Voice voice) const {
  // Unused channels also have serial 0, so without the first test an empty voice would match one.
  return voice.serial != 0 && channels_[voice.channel].serial == voice.serial && Mix_Playing(voice.channel);
}

void Mixer::SetVolume(Voice voice, float volume) {
  if (IsPlaying(voice)) Mix_Volume(voice.channel, MixVolume(volume));
}

void Mixer::Stop(Voice voice) {
  if (IsPlaying(voice)) Mix_HaltChannel(voice.channel);
}

void Mixer::AddListeners(int count) {
  listeners_ += count;
  if (open_) Mix_MasterVolume(listeners_ > 0 ? MIX_MAX_VOLUME : 0);
}

}  // namespace brenix
