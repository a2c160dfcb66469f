// The animations that play on one skeleton, each on a numbered track; a higher track poses over a lower one. Owned by
// the component that plays it.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/delegate.h"
#include "engine/skeleton/skeleton.h"

namespace brenix {

// One playing of one animation.
class TrackEntry : public Object {
 public:
  TrackEntry(std::shared_ptr<const SkeletonAnimation> animation, int track, bool loop)
      : animation_(std::move(animation)), track_(track), loop_(loop) {}

  const std::string& AnimationName() const { return animation_->name; }
  float Duration() const { return animation_->duration; }
  int TrackIndex() const { return track_; }
  bool Loop() const { return loop_; }
  // Within the present pass.
  float Time() const { return time_; }
  // An entry that does not loop then holds its last pose.
  bool IsFinished() const { return finished_; }

  float timeScale = 1;

 private:
  friend class AnimationState;

  std::shared_ptr<const SkeletonAnimation> animation_;
  int track_;
  bool loop_;
  float time_ = 0;
  size_t nextEvent_ = 0;
  bool finished_ = false;
};

class AnimationState {
 public:
  // Replaces what plays on the track. Fails when the data has no such animation.
  std::shared_ptr<TrackEntry> SetAnimation(const std::shared_ptr<const SkeletonData>& data, int track,
                                           std::string_view name, bool loop);
  // Null when nothing is on the track.
  std::shared_ptr<TrackEntry> Current(int track) const;
  void ClearTrack(int track) { tracks_.erase(track); }
  void ClearTracks() { tracks_.clear(); }

  // Whether any track still moves.
  bool IsPlaying() const;
  // Raises the events that are passed. An entry that a listener takes off its track raises no more.
  void Advance(float seconds);
  void Apply(Skeleton& skeleton) const;

  // With the event's name.
  Event<const std::string&> onEvent;
  // With the animation's name, at the end of each pass.
  Event<const std::string&> onComplete;

 private:
  void AdvanceEntry(TrackEntry& entry, float seconds);

  std::map<int, std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace brenix
