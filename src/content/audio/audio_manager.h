// Plays all of the game's sound, on four channels: music, the interface, the player's side and the enemy's. A relaunch
// leaves it alone.
#pragma once

#include <deque>
#include <string>

#include "content/audio/audio_channel.h"
#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

struct SoundTbl {
  static constexpr const char* soundTblName = "sound";
  static constexpr const char* sound_id = "sound_id";
  static constexpr const char* sound_name = "sound_name";
};

class AudioManager : public SingletonBehaviour<AudioManager> {
 public:
  static constexpr int bgChannel = 0;
  static constexpr int uiChannel = 1;
  static constexpr int playerChannel = 2;
  static constexpr int enemyChannel = 3;
  static constexpr int maxChannelCnt = 4;

  // Caches every clip of the table "sound" for good. The tables must be loaded.
  void InitAudios(ActionDelegate onFinished);

  // Not on the music channel.
  void PlaySound(int channelId, const std::string& soundFullName);
  void PlaySoundDelay(int channelId, const std::string& soundFullName, float delaySec);
  void PlayUI(const std::string& soundFullName) { PlaySound(uiChannel, soundFullName); }
  void PlayBg(const std::string& soundFullName, bool isLoop, float fadeSec, float volume);
  void HaltAll();

  // The music last asked for, whether or not it could be played.
  const std::string& CurBGMusic() const { return curBGMusic_; }

  // Switching off stops what is playing; switching on starts nothing.
  bool MusicEnabled() const { return musicEnabled_; }
  void SetMusicEnabled(bool enabled);
  bool SoundEnabled() const { return soundEnabled_; }
  void SetSoundEnabled(bool enabled);

 protected:
  void AfterAwake() override;

 private:
  // Null when no effect is to be played there.
  AudioChannel* EffectChannel(int channelId);

  std::deque<AudioChannel> channels_;
  std::string curBGMusic_;
  bool musicEnabled_ = true;
  bool soundEnabled_ = true;
};

}  // namespace brenix
