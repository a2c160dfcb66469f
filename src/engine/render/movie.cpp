/*
 * Plays a movie by decoding one picture at a time and holding it back until it is due on a clock
 * that starts before the first. The sound is decoded whole beforehand and given to the mixer as
 * one chunk, which then runs beside the pictures. A failure ends the movie with a warning, so the
 * caller carries on.
 */
#include "engine/render/movie.h"

#include <SDL_mixer.h>
#include <SDL_timer.h>

#include "engine/audio/mixer.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/scope_exit.h"
#include "engine/platform/files.h"
#include "engine/render/movie/movie_file.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"

namespace brenix {
namespace {

constexpr int kWaitMilliseconds = 2;

void ShowPictures(MovieFile& movie) {
  const Application& application = Application::Current();
  Window& window = Shared<Window>();
  const uint64_t start = SDL_GetTicks64();
  // Pumps events at least once, even for a late picture or when headless, so that a request to
  // quit is noticed. False means to stop.
  const auto waitUntil = [&](double seconds) {
    window.PumpEvents();
    while (!application.Settings().headless && !application.ExitCode() && SDL_GetTicks64() - start < seconds * 1000) {
      SDL_Delay(kWaitMilliseconds);
      window.PumpEvents();
    }
    return !application.ExitCode();
  };

  Texture2D texture(Bitmap(1, 1));
  while (std::optional<MoviePicture> picture = movie.NextPicture()) {
    if (!waitUntil(picture->seconds)) return;
    texture.SetPixels(std::move(picture->bitmap));
    window.Show(texture);
  }
  waitUntil(movie.Duration());
}

void Play(const std::string& path) {
  MovieFile movie(path);
  const auto mixer = Mixer::Get();
  std::string samples;
  int rate = 0, channels = 0;
  // ReadSound delivers 16-bit samples in native order; with the mixer in another format the movie
  // plays silently.
  if (Uint16 format = 0; Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS) {
    samples = movie.ReadSound(rate, channels);
  }
  if (samples.empty()) return ShowPictures(movie);

  // The chunk only borrows the memory of `samples`. `silence` is declared later and so runs first,
  // stopping the voice before that memory goes.
  Mix_Chunk sound{0, reinterpret_cast<Uint8*>(samples.data()), static_cast<Uint32>(samples.size()), MIX_MAX_VOLUME};
  mixer->AddListeners(1);
  const Mixer::Voice voice = mixer->Play(sound, false, 1, 0);
  const ScopeExit silence([&] {
    mixer->Stop(voice);
    mixer->AddListeners(-1);
  });
  ShowPictures(movie);
}

}  // namespace

void PlayMovie(const std::string& name) {
  try {
    const std::optional<std::string> path = SafeJoin(PackageFolder(), name);
    if (!path || !FileExists(*path)) Fail("the package has no such file");
    Play(*path);
  } catch (const Error& error) {
    Log::Warning("The movie {} is skipped: {}", name, error.what());
  }
}

}  // namespace brenix
