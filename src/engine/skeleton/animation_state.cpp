/*
 * Steps the entry on each track through time, raising events and completions on the way, and poses
 * a skeleton from the result. Advance moves the clocks and calls listeners, while Apply only reads
 * them, so new times show once Apply has run after Advance.
 */
#include "engine/skeleton/animation_state.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace brenix {

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(const std::shared_ptr<const SkeletonData>& data, int track,
                                                         std::string_view name, bool loop) {
  // Points at the animation but shares ownership of the whole data, which therefore lives as long
  // as the entry does.
  std::shared_ptr<const SkeletonAnimation> animation(data, &data->AnimationNamed(name));
  return tracks_[track] = std::make_shared<TrackEntry>(std::move(animation), track, loop);
}

std::shared_ptr<TrackEntry> AnimationState::Current(int track) const {
  const auto entry = tracks_.find(track);
  return entry == tracks_.end() ? nullptr : entry->second;
}

bool AnimationState::IsPlaying() const {
  return std::ranges::any_of(tracks_, [](const auto& track) { return !track.second->finished_; });
}

// By track number, since listeners change the tracks.
void AnimationState::Advance(float seconds) {
  for (auto next = tracks_.begin(); next != tracks_.end();) {
    // A copy, which keeps the entry alive when a listener replaces or clears it.
    const auto [track, entry] = *next;
    if (!entry->finished_) AdvanceEntry(*entry, std::max(0.0f, seconds * entry->timeScale));
    next = tracks_.upper_bound(track);
  }
}

// However long the step, a looping entry completes at most once in it.
void AnimationState::AdvanceEntry(TrackEntry& entry, float seconds) {
  const auto onTrack = [&] { return Current(entry.track_).get() == &entry; };
  const auto& events = entry.animation_->events;
  const auto raiseEvents = [&] {
    while (entry.nextEvent_ < events.size() && events[entry.nextEvent_].time <= entry.time_ && onTrack()) {
      RunLogged([&] { onEvent(events[entry.nextEvent_++].name); });
    }
  };

  const float reached = entry.time_ + seconds;
  // Held at the end first, so that the last events of this pass are raised before the time wraps.
  entry.time_ = std::min(reached, entry.Duration());
  raiseEvents();
  if (reached < entry.Duration() || !onTrack()) return;

  entry.finished_ = !entry.loop_ || entry.Duration() == 0;
  if (!entry.finished_) {
    // With a duration of 2, a step from 1.5 by 1 reaches 2.5 and goes on at 0.5; events up to
    // there follow the completion.
    entry.time_ = std::fmod(reached, entry.Duration());
    entry.nextEvent_ = 0;
  }
  RunLogged([&] { onComplete(entry.AnimationName()); });
  raiseEvents();
}

void AnimationState::Apply(Skeleton& skeleton) const {
  for (const auto& [track, entry] : tracks_) skeleton.Pose(*entry->animation_, entry->time_);
}

}  // namespace brenix
