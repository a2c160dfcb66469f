// A change that unfolds over game time. The tween player keeps it until it completes or is killed; after that it is
// an empty shell on which every operation does nothing. A new tween plays from the next step without being told to.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/delegate.h"
#include "engine/base/object.h"
#include "engine/tween/ease.h"

namespace brenix {

class Tween;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopKind { Restart, Yoyo };

class Tween : public Object {
 public:
  using Callback = Delegate<void()>;
  // Answers how far along the value is, 0 at the start and 1 at the end.
  using EaseFunction = Delegate<float(float elapsed, float duration)>;

  static constexpr int kEndless = -1;

  // Settings answer the tween, so that they chain. A sequence ignores eases: its members have their own.
  TweenPtr SetEase(Ease ease);
  TweenPtr SetEaseFunction(EaseFunction function);
  TweenPtr SetDelay(float seconds);
  TweenPtr SetLoops(int count, LoopKind kind = LoopKind::Restart);
  TweenPtr OnStart(Callback callback);
  TweenPtr OnUpdate(Callback callback);
  TweenPtr OnComplete(Callback callback);

  // A member of a sequence follows its sequence, and ignores these five.
  void Play();
  void PlayBackwards();  // Pauses on arriving at the start.
  void Pause();
  void Rewind();   // To the start, delay included, and paused.
  void Restart();  // The same, but playing.

  // Jumps to the end, which an endless tween does not have.
  void Complete(bool withCallbacks = true);
  void Kill(bool completeFirst = false);

  bool HasEnded() const { return !alive_; }
  bool IsPlaying() const;
  // In seconds, with all loops and without the delay.
  double Duration() const;

 protected:
  // The time that stands for "not begun", which for an instant change is not the same as 0.
  static constexpr double kBeforeStart = -1;
  // Sums of float durations miss each other by about this much.
  static constexpr double kTimeTolerance = 1e-6;

  Tween(const EngineObject* target, float loopDuration);

  // Reads the starting value, when the tween first moves.
  virtual void Begin() {}
  // Puts everything as it is `time` seconds into a loop.
  virtual void Show(double time, bool withCallbacks) = 0;
  virtual bool IsOrphaned() const;
  virtual void OnKilled() {}
  // Lets go of callbacks, which may hold the tween itself. None of them is running.
  virtual void Release();

  float Progress(double time) const;

 private:
  friend class Sequence;
  friend class TweenPlayer;

  TweenPtr Self();
  void Step(double seconds);
  void Seek(double time, bool withCallbacks);
  void ShowAcrossLoops(double time, bool withCallbacks);
  bool IsEndless() const;
  bool IsControllable() const { return alive_ && !sequence_; }

  Handle<const EngineObject> target_;
  bool hasTarget_;
  double loopDuration_;
  Ease ease_ = Ease::Unset;
  EaseFunction easeFunction_;
  double delay_ = 0;
  int loops_ = 1;
  LoopKind loopKind_ = LoopKind::Restart;
  Callback onStart_;
  Callback onUpdate_;
  Callback onComplete_;

  const Tween* sequence_ = nullptr;  // It outlives the membership: killing a sequence kills its members.
  double waited_ = 0;
  double elapsed_ = kBeforeStart;
  int64_t loop_ = 0;
  uint32_t moves_ = 0;  // Tells a seek that one of its callbacks moved or killed the tween.
  bool alive_ = true;
  bool playing_ = true;
  bool backwards_ = false;
  bool started_ = false;
  bool finished_ = false;
};

}  // namespace brenix
