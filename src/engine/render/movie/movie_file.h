// The pictures and the sound of one MP4 file. The decoding libraries are large, so they are loaded only when a movie is
// opened, and the game starts without them.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/bitmap.h"

namespace brenix {

struct MoviePicture {
  Bitmap bitmap;
  // When it is due, from the movie's start.
  double seconds = 0;
};

// Every operation fails with the reason when the file, or a library, is unusable.
class MovieFile {
 public:
  explicit MovieFile(std::string path);
  ~MovieFile();

  double Duration() const;
  // Nothing after the last.
  std::optional<MoviePicture> NextPicture();
  // The whole sound track as interleaved 16-bit samples; empty for a silent movie.
  std::string ReadSound(int rate, int channels) const;

 private:
  struct Codecs;
  class Track;

  std::string path_;
  std::unique_ptr<Codecs> codecs_;
  std::unique_ptr<Track> pictures_;
};

}  // namespace brenix
