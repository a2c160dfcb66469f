// A sound as an asset. It is decoded in the background from the moment it is loaded.
#pragma once

#include <memory>
#include <string>

#include "engine/base/object.h"

struct Mix_Chunk;

namespace brenix {

class AudioClip : public Asset {
 public:
  // A clip without sound.
  AudioClip();
  // The bytes of a WAV, Ogg, MP3 or FLAC file.
  explicit AudioClip(std::string bytes);
  ~AudioClip() override;

  // Waits for the decoding to end. Null when there is nothing to play.
  Mix_Chunk* Samples();

 private:
  struct Decoding;

  void OnDestroy() override;

  std::unique_ptr<Decoding> decoding_;
};

}  // namespace brenix
