/*
 * Plays a short sample movie and the splash screen in a real window. The decoder is checked on its
 * own first, then through PlayMovie, which takes a name relative to the package folder. A movie
 * that cannot be played leads to a warning and is skipped, so the caller can go on.
 */
#include "engine/render/movie.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/platform/files.h"
#include "engine/render/drawing.h"
#include "engine/render/movie/movie_file.h"
#include "engine/render/splash_screen.h"
#include "engine/render/window.h"
#include "engine/scene/scene_object.h"
#include "tests/support/engine_test.h"

namespace brenix {
namespace {

class Opening : public EngineTest {
 protected:
  Opening() { Shared<Window>().Open(); }

  // A second at twelve pictures: a blue sky over an orange ground fades in, to a soft tone.
  const std::string sample = SourcePath("sample/content/builtin/qz_splash.mp4");
};

TEST_F(Opening, DecodesEveryPictureAndTheSound) {
  MovieFile movie(sample);
  std::vector<double> times;
  while (const auto picture = movie.NextPicture()) times.push_back(picture->seconds);
  ASSERT_EQ(times.size(), 12u);
  EXPECT_NEAR(times[6], 0.5, 0.001);
  EXPECT_NEAR(movie.Duration(), 1, 0.001);

  const std::string sound = movie.ReadSound(44100, 2);
  // One second of sound is 44100 * 2 channels * 2 bytes = 176400 bytes. The next check rules out
  // pure silence.
  EXPECT_NEAR(sound.size() / (44100.0 * 2 * sizeof(int16_t)), 1, 0.1);
  EXPECT_NE(sound.find_first_not_of('\0'), std::string::npos);
}

TEST_F(Opening, StretchesAMovieOverTheScreenTheRightWayUp) {
  WriteFileAtomically(PackageFolder() + "/movie.mp4", *ReadFile(sample));
  PlayMovie("movie.mp4");
  EXPECT_EQ(TakeWarnings(), "");

  Color32 ground, sky;
  // OpenGL counts rows from the bottom, so (0, 0) must show the ground and the opposite corner the
  // sky; an upside-down picture would swap them. Comparing channels with a margin allows for lossy
  // compression.
  glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &ground);
  glReadPixels(Screen::Width() - 1, Screen::Height() - 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &sky);
  EXPECT_GT(ground.r, ground.b + 100);
  EXPECT_GT(sky.b, sky.r + 50);
}

TEST_F(Opening, SkipsAMovieThatIsMissingOrBroken) {
  WriteFileAtomically(PackageFolder() + "/text.mp4", "no movie");
  WriteFileAtomically(PackageFolder() + "/cut.mp4", ReadFile(sample)->substr(0, 300));
  for (const std::string name : {"missing.mp4", "text.mp4", "cut.mp4"}) {
    PlayMovie(name);
    EXPECT_TRUE(Contains(TakeWarnings(), name + " is skipped"));
  }
}

TEST_F(Opening, ShowsTheSplashScreenForASecondAndLeavesNothingBehind) {
  // The optional lets reset() destroy the splash screen before the last check looks for its
  // object.
  std::optional<SplashScreen> splash(std::in_place);
  splash->Begin();
  int frames = 0;
  // Steps of 0.125 s are exact in binary, so 8 frames make one second. The limit of 100 stops the
  // loop if the splash screen does not finish. Frame 3 is captured after 4 steps, at 0.5 s.
  for (; !splash->IsFinished() && frames < 100; ++frames) {
    RunFrame(0.125);
    splash->Draw();
    if (frames != 3) continue;
    const Bitmap screen = CaptureScreen();
    EXPECT_EQ(screen.At(0, 0).b, 0);
    EXPECT_TRUE(std::ranges::any_of(screen.pixels, [](Color32 pixel) { return pixel.r == 255; }));
  }
  EXPECT_EQ(frames, 8);
  splash.reset();
  EXPECT_EQ(SceneObject::Find("SplashScreen"), nullptr);
}

}  // namespace
}  // namespace brenix
