/*
 * Drives its members from one clock: the player steps only the outermost sequence, whose Show
 * hands each member its local time through Seek. Adopt marks a tween as a member, which ends its
 * stepping by the player, and Place keeps the entries by start. Killing the sequence kills its
 * members but leaves the entries until Release, since a Show may still be walking them.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/tween/tween_player.h"

namespace brenix {

SequencePtr Sequence::Create() {
  auto sequence = std::make_shared<Sequence>();
  Shared<TweenPlayer>().Add(sequence);
  return sequence;
}

void Sequence::Append(const TweenPtr& tween) { Adopt(loopDuration_, tween); }

void Sequence::Insert(float seconds, const TweenPtr& tween) { Adopt(seconds > 0 ? seconds : 0, tween); }

void Sequence::AppendCallback(Callback callback) {
  if (alive_ && callback) Place({.start = loopDuration_, .callback = std::move(callback)});
}

void Sequence::Adopt(double start, const TweenPtr& tween) {
  if (!tween) Fail("there is no tween to put into the sequence");
  if (!alive_ || !tween->alive_) return;
  if (tween->sequence_) Fail("the tween is in a sequence already");
  for (const Tween* outer = this; outer; outer = outer->sequence_) {
    if (outer == tween.get()) Fail("a sequence cannot contain itself");
  }
  tween->sequence_ = this;
  // Step, which waits out a delay, does not run for members, so the delay becomes part of the
  // start. Appended to 2 seconds, a tween with delay 0.5 and length 1 starts at 2.5 and makes the
  // loop 3.5 long.
  start += tween->delay_;
  loopDuration_ = std::max(loopDuration_, start + tween->Duration());
  Place({.start = start, .tween = tween});
}

void Sequence::Place(Entry entry) {
  // Entries with the same start stay in the order they were added.
  const auto later = std::ranges::upper_bound(entries_, entry.start, {}, &Entry::start);
  entries_.insert(later, std::move(entry));
}

void Sequence::Show(double time, bool withCallbacks) {
  // Going back, later members undo their work first, so that the earliest has the last word on a shared property.
  const bool forwards = time >= std::exchange(shown_, time);
  // A callback may move or kill this sequence. The changed count then ends the walk, so that it
  // does not write over the newer state.
  const uint32_t move = moves_;
  for (size_t i = 0; i < entries_.size() && moves_ == move; ++i) {
    Entry& entry = entries_[forwards ? i : entries_.size() - 1 - i];
    const bool reached = time >= entry.start - kTimeTolerance;
    if (entry.tween) {
      entry.tween->Seek(reached ? std::max(time - entry.start, 0.0) : kBeforeStart, withCallbacks);
    } else if (!std::exchange(entry.called, reached) && reached && withCallbacks) {
      RunLogged(entry.callback);
    }
  }
}

bool Sequence::IsOrphaned() const {
  bool cutShort = false;
  for (const Entry& entry : entries_) {
    const Tween* member = entry.tween.get();
    if (!member) continue;
    const bool orphaned = member->IsOrphaned();
    if (member->alive_ && !orphaned) return false;
    // A sequence that destroys its own target after animating it goes on to its end, if it has one.
    cutShort |= IsEndless() || (orphaned && !member->finished_);
  }
  return cutShort;
}

void Sequence::OnKilled() {
  for (const Entry& entry : entries_) {
    if (entry.tween) entry.tween->Kill();
  }
}

void Sequence::Release() {
  Tween::Release();
  entries_.clear();
}

}  // namespace brenix
