/*
 * Plays music and effects through the script interface of AudioManager and reads back from the
 * engine's audio sources what sounds. Heard() condenses that into a string, so a test issues
 * calls, lets time pass and compares.
 */
#include "content/audio/audio_manager.h"
#include "tests/support/content_test.h"

namespace brenix {
namespace {

class Audio : public ContentTest {
 protected:
  // The device plays in real time, so the sounds outlast any test.
  void SetUp() override {
    const std::string sound = WavSound(20);
    StartContent({{"Tables/sound.csv", "sound_id,sound_name\n1,town\n2,battle\n3,click\n"},
                  {"Sounds/town.wav", sound},
                  {"Sounds/battle.wav", sound},
                  {"Sounds/click.wav", sound}});
    Run("audio = Client.Library.AudioManager.instance  audio:InitAudios(function() ready = true end)");
    Await([this] { return !Eval("ready").IsNothing(); });
  }

  // The music that sounds, each with its volume in tenths, then the channels that play an effect.
  static std::string Heard() {
    std::string heard;
    // The first two sources get the numbers -1 and 0 and count as music, as a crossfade needs two;
    // the effect channels start at 1.
    for (int channel = -1; const AudioSource* source : AudioManager::instance().Owner().GetComponents<AudioSource>()) {
      if (source->IsPlaying()) {
        heard += channel > 0 ? fmt::format("[{}]", channel)
                             : fmt::format("[{} {:.0f}]", source->clip->Name(), source->Volume() * 10);
      }
      ++channel;
    }
    return heard;
  }
};

TEST_F(Audio, MusicCrossfadesOneChangeAfterAnother) {
  // Asking again for the track that plays changes nothing, not even its volume.
  Run("audio:PlayBg('town', true, 0, 0.8)  audio:PlayBg('town', true, 1, 0.1)");
  EXPECT_EQ(Heard(), "[town 8]");
  Run("audio:PlayBg('battle', true, 1, 0.6)");
  RunFor(0.5);
  // Halfway through the fade battle has 0.6 * 0.5 = 0.3 and town 0.8 * 0.5 = 0.4.
  EXPECT_EQ(Heard(), "[battle 3][town 4]");

  Run("audio:PlayBg('town', true, 1, 1)");
  RunFor(1.02);
  // This change waited for the first to end at 1 second. At 1.52 seconds it is half done: battle
  // is down to 0.6 * 0.5 = 0.3 and town up to 1 * 0.5 = 0.5.
  EXPECT_EQ(Heard(), "[battle 3][town 5]");
  RunFor(1);
  Run("audio:PlayBg('missing', true, 0, 1)  assert(audio.CurBGMusic == 'missing')");
  EXPECT_EQ(Heard(), "[town 10]");
  ExpectError("no sound with name missing");
}

TEST_F(Audio, StoppingCallsOffFadesAndDelayedSounds) {
  Run(R"(
    audio:PlayBg("town", true, 0, 1)
    audio:PlayBg("battle", true, 1, 1)
    audio:PlaySoundDelay(2, "click", 0.5)
    audio:PlaySoundDelay(3, "click", 0)
  )");
  EXPECT_EQ(Heard(), "[battle 0][town 10][3]");
  Run("audio:HaltAll()  audio:PlaySoundDelay(3, 'click', 1)");
  RunFor(0.9);
  // The click that was due after 0.5 seconds would sound by now if HaltAll() had left it.
  EXPECT_EQ(Heard(), "");
  RunFor(0.2);
  EXPECT_EQ(Heard(), "[3]");
}

TEST_F(Audio, EachSwitchSilencesItsOwnChannels) {
  Run("audio:PlayBg('town', true, 0, 1)  audio:PlayUI('click')  audio:PlaySound(0, 'click')");
  ExpectLine("can't play sound in bgchannel");
  // Channel 0 is refused with a log line, channel 4 with an error.
  Run("assert(not pcall(audio.PlaySound, audio, 4, 'click'))");
  Run("audio.SoundEnabled = false  audio:PlaySound(2, 'click')");
  EXPECT_EQ(Heard(), "[town 10]");
  Run("audio.SoundEnabled = true  audio:PlaySound(2, 'click')  audio.MusicEnabled = false");
  Run("audio:PlayBg('battle', true, 0, 1)  assert(audio.CurBGMusic == '')");
  EXPECT_EQ(Heard(), "[2]");
}

TEST_F(Audio, AFloodOfEffectsTakesTheVoicesOfLesserChannelsButNotTheMusics) {
  Run("audio:PlayBg('town', true, 0, 1)  audio:PlaySound(3, 'click')  for _ = 1, 40 do audio:PlayUI('click') end");
  Run("audio:PlaySound(2, 'click')");
  // The click on channel 3 lost its voice to the 40 on channel 1, and the later one on channel 2
  // gets none.
  EXPECT_EQ(Heard(), "[town 10][1]");
}

}  // namespace
}  // namespace brenix
