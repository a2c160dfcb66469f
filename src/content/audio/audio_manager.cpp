/*
 * Routes each request to one of four channels, after checking the switch for music or for sound.
 * Effects pass through EffectChannel, which may refuse them, while music goes straight to its own
 * channel. The channels are created in AfterAwake, so nothing can be played before that.
 */
#include "content/audio/audio_manager.h"

#include "content/cache/object_cache.h"
#include "content/tables/res_table_container.h"

namespace brenix {
namespace {

const RegisterComponent<AudioManager> kRegistered;

constexpr const char* kCacheGroup = "music";
constexpr float kFullVolume = 1;
// By channel. When voices run short, the enemy's sounds give way first and the music last.
constexpr int kPriorities[AudioManager::maxChannelCnt] = {3, 2, 1, 0};

}  // namespace

void AudioManager::AfterAwake() {
  // Channels are added in the order of their ids, so an id is also a position in the container.
  // Only the music channel is created able to crossfade.
  for (int id = 0; id < maxChannelCnt; ++id)
    channels_.emplace_back(*this, id == bgChannel).SetPriority(kPriorities[id]);
  Owner().AddComponent<AudioListener>();
}

void AudioManager::InitAudios(ActionDelegate onFinished) {
  const auto table = ResTableContainer::instance().GetTable(SoundTbl::soundTblName);
  const auto names = table ? table->GetCol(SoundTbl::sound_name) : std::nullopt;
  if (!names) Log::Error("No table {} with a column {} is loaded", SoundTbl::soundTblName, SoundTbl::sound_name);
  // Reached even when the names could not be read: the list is then empty, and onFinished is still
  // handed over.
  ObjectCache::instance().CacheAssets(true, kCacheGroup, nullptr, std::move(onFinished),
                                      names.value_or(IResTable::Cells()));
}

// The switch is tested first, so while sound is off even an unknown id gives null. With sound on,
// ids 1 to 3 give a channel, 0 is logged and gives null, and other ids go to Fail.
AudioChannel* AudioManager::EffectChannel(int channelId) {
  if (!soundEnabled_) return nullptr;
  if (channelId < 0 || channelId >= std::ssize(channels_)) Fail("there is no audio channel {}", channelId);
  if (channelId != bgChannel) return &channels_[channelId];
  Log::Info("can't play sound in bgchannel");
  return nullptr;
}

void AudioManager::PlaySound(int channelId, const std::string& soundFullName) {
  if (AudioChannel* channel = EffectChannel(channelId)) channel->PlaySound(soundFullName, kFullVolume);
}

void AudioManager::PlaySoundDelay(int channelId, const std::string& soundFullName, float delaySec) {
  if (AudioChannel* channel = EffectChannel(channelId)) channel->PlaySoundDelay(soundFullName, delaySec, kFullVolume);
}

void AudioManager::PlayBg(const std::string& soundFullName, bool isLoop, float fadeSec, float volume) {
  // A request made while music is off is not remembered either, so CurBGMusic stays empty.
  if (!musicEnabled_) return;
  channels_.at(bgChannel).PlayMusic(soundFullName, isLoop, fadeSec, volume);
  curBGMusic_ = soundFullName;
}

// Leaves both switches and the name in CurBGMusic as they are.
void AudioManager::HaltAll() {
  for (AudioChannel& channel : channels_) channel.Stop();
}

void AudioManager::SetMusicEnabled(bool enabled) {
  // The exchange stores the new value and returns the old one, so only a change from on to off
  // gets past this line.
  if (!std::exchange(musicEnabled_, enabled) || enabled) return;
  curBGMusic_.clear();
  channels_.at(bgChannel).Stop();
}

void AudioManager::SetSoundEnabled(bool enabled) {
  if (!std::exchange(soundEnabled_, enabled) || enabled) return;
  // The music channel is left out, since it has a switch of its own.
  for (const int id : {uiChannel, playerChannel, enemyChannel}) channels_.at(id).Stop();
}

}  // namespace brenix
