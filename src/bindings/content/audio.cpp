/*
 * Gives scripts the AudioManager, with its channel constants, playback calls and switches for
 * music and sound, and beside it a table of constants for the sound table.
 */
#include "bindings/areas.h"
#include "bindings/singleton.h"
#include "content/audio/audio_manager.h"

namespace brenix {

void BindAudio(const LuaTable& library) {
  // The two switches are written through setters, so a script's assignment runs the manager's
  // code. CurBGMusic has a getter alone.
  Singleton<AudioManager>(library)
      .Constant("maxChannelCnt", AudioManager::maxChannelCnt)
      .Constant("bgChannel", AudioManager::bgChannel)
      .Constant("uiChannel", AudioManager::uiChannel)
      .Constant("playerChannel", AudioManager::playerChannel)
      .Constant("enemyChannel", AudioManager::enemyChannel)
      .Method<&AudioManager::InitAudios>("InitAudios")
      .Method<&AudioManager::PlaySound>("PlaySound")
      .Method<&AudioManager::PlaySoundDelay>("PlaySoundDelay")
      .Method<&AudioManager::PlayUI>("PlayUI")
      .Method<&AudioManager::PlayBg>("PlayBg")
      .Method<&AudioManager::HaltAll>("HaltAll")
      .Property<&AudioManager::CurBGMusic>("CurBGMusic")
      .Property<&AudioManager::MusicEnabled, &AudioManager::SetMusicEnabled>("MusicEnabled")
      .Property<&AudioManager::SoundEnabled, &AudioManager::SetSoundEnabled>("SoundEnabled");

  // Constants only: there is no instance behind this table.
  Toolbox(library, "SoundTbl")
      .Constant("soundTblName", SoundTbl::soundTblName)
      .Constant("sound_id", SoundTbl::sound_id)
      .Constant("sound_name", SoundTbl::sound_name);
}

}  // namespace brenix
