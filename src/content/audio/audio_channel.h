// One channel of the audio manager, which owns it and runs its routines.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

namespace brenix {

// Sounds are cached clips, by name. One that is not cached is logged, and changes nothing.
class AudioChannel {
 public:
  // Adds its sources to the owner's object: two for a channel that can crossfade, else one.
  AudioChannel(Behaviour& owner, bool canBlend);

  // Once, over whatever is playing.
  void PlaySound(const std::string& soundFullName, float volume);
  void PlaySoundDelay(const std::string& soundFullName, float delaySec, float volume);
  // Crossfades, after any crossfade that is under way. Music that is playing already plays on.
  void PlayMusic(const std::string& soundFullName, bool isLoop, float fadeSec, float volume);
  // Also calls off delayed sounds and crossfades.
  void Stop();

  int priority() const { return Active().priority; }
  void SetPriority(int priority);

 private:
  AudioSource& Active() const { return *sources_[activeId_]; }
  bool IsActiveMusic(const std::string& name) const;
  Routine DoPlaySound(std::shared_ptr<AudioClip> clip, float delaySec, float volume);
  Routine DoPlayMusic(std::shared_ptr<AudioClip> clip, bool isLoop, float sec, float volume);

  Behaviour& owner_;
  std::vector<Handle<AudioSource>> sources_;
  size_t activeId_ = 0;
  bool blending_ = false;
  // A routine that finds this changed has been called off, even if something new has been played since.
  int stopCount_ = 0;
};

}  // namespace brenix
