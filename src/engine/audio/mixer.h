// The sound device and its voices. Clips and sources share it, so that it stays open for as long as any of them lives.
// Headless, or with no device, everything plays into a silent one.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

struct Mix_Chunk;

namespace brenix {

class Mixer {
 public:
  // One sound in the course of playing. A voice that has ended never plays again.
  struct Voice {
    int channel = 0;
    uint64_t serial = 0;
  };

  // The application's mixer, opened on first use.
  static std::shared_ptr<Mixer> Get();

  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  bool IsOpen() const { return open_; }

  // When every voice is taken, the sound replaces the oldest of the lowest priority, unless that is above its own.
  Voice Play(Mix_Chunk& samples, bool loop, float volume, int priority);
  bool IsPlaying(Voice voice) const;
  void SetVolume(Voice voice, float volume);
  void Stop(Voice voice);

  // Nothing is heard while there is no listener.
  void AddListeners(int count);

 private:
  static constexpr int kChannelCount = 32;

  struct Channel {
    int priority = 0;
    uint64_t serial = 0;

    auto operator<=>(const Channel&) const = default;
  };

  bool open_ = false;
  std::array<Channel, kChannelCount> channels_;
  uint64_t lastSerial_ = 0;
  int listeners_ = 0;
};

}  // namespace brenix
