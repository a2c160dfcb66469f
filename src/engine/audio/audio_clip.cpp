/*
 * Recognises sound files by their first bytes and decodes them with SDL_mixer on another thread.
 * The constructor starts the decoding, and the first call of Samples collects the result, waiting
 * if need be.
 */
#include "engine/audio/audio_clip.h"

#include <future>

#include <SDL_mixer.h>

#include "engine/assets/asset_kind.h"
#include "engine/audio/mixer.h"

namespace brenix {
namespace {

using Chunk = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

bool LooksLikeSound(std::string_view bytes) {
  // The last is how a frame begins in an MP3 file without a tag.
  constexpr std::string_view kSignatures[] = {"RIFF", "OggS", "fLaC", "ID3", "\xFF"};
  return std::ranges::any_of(kSignatures, [&](std::string_view signature) { return bytes.starts_with(signature); });
}

AssetBuilder DecodeSound(AssetSource source) {
  if (!LooksLikeSound(source.bytes)) Fail("not a sound file");
  return [source = std::move(source)](const AssetFinder&) mutable {
    return AssetList{source.checkOnly ? std::make_shared<AudioClip>()
                                      : std::make_shared<AudioClip>(std::move(source.bytes))};
  };
}

const RegisterAssetKind kRegistered({".wav", ".ogg", ".mp3", ".flac"}, DecodeSound);

}  // namespace

// The order of members matters, as they are destroyed from the last to the first: the samples are
// freed, then the future waits for its thread, and only then is the mixer let go, which may close
// the device.
struct AudioClip::Decoding {
  std::shared_ptr<Mixer> mixer = Mixer::Get();
  std::future<Chunk> coming;
  // Freeing it stops the voices that play it.
  Chunk samples{nullptr, Mix_FreeChunk};
};

AudioClip::AudioClip() = default;

AudioClip::AudioClip(std::string bytes) : decoding_(std::make_unique<Decoding>()) {
  // Without a device the future stays invalid, so Samples returns null without waiting.
  if (!decoding_->mixer->IsOpen()) return;
  decoding_->coming = std::async(std::launch::async, [bytes = std::move(bytes)] {
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return Chunk(Mix_LoadWAV_RW(file, /*freesrc=*/1), Mix_FreeChunk);
  });
}

AudioClip::~AudioClip() = default;

Mix_Chunk* AudioClip::Samples() {
  if (!decoding_) return nullptr;
  // get() leaves the future invalid, so the result is collected and a failure logged only once.
  if (decoding_->coming.valid()) {
    decoding_->samples = decoding_->coming.get();
    if (!decoding_->samples) Log::Error("The sound {} cannot be decoded", Name());
  }
  return decoding_->samples.get();
}

void AudioClip::OnDestroy() { decoding_.reset(); }

}  // namespace brenix
