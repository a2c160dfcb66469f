// The components that make sound and hear it.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/behaviour.h"

namespace brenix {

// Plays its clip, and any number of one-shots over it. It falls silent when it is disabled.
class AudioSource : public Behaviour {
 public:
  // Starts the clip from its beginning.
  void Play();
  // At `volume` times the source's own.
  void PlayOneShot(std::shared_ptr<AudioClip> sound, float volume);
  // The clip and all one-shots.
  void Stop();
  bool IsPlaying() const;

  float Volume() const { return volume_; }
  void SetVolume(float volume);

  void Fields(FieldList& fields) override;

  // These three count from the next start of a sound. When voices run short, a higher priority wins.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  int priority = 0;

 private:
  struct Sound {
    Mixer::Voice voice;
    std::shared_ptr<AudioClip> clip;
    float volume;
    bool isOneShot;
  };

  void OnDisable() override { Stop(); }
  void Start(Sound sound);

  std::shared_ptr<Mixer> mixer_;
  std::vector<Sound> sounds_;
  float volume_ = 1;
};

// Sound is heard only while one of these is enabled.
class AudioListener : public Behaviour {
 private:
  void OnEnable() override;
  void OnDisable() override;

  std::shared_ptr<Mixer> mixer_;
};

}  // namespace brenix
