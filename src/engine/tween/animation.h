// Keyed animation of a tree of scene objects: a clip holds the curves, and the component plays it in game time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "engine/tween/animated_property.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/tween.h"

namespace brenix {

class AnimationClip : public Asset {
 public:
  struct Track {
    // From the animated object; empty is that object. A track whose object is missing is skipped.
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    // Which of the property's numbers, from 0.
    int axis = 0;
    AnimationCurve curve;

    void Fields(FieldList& fields);
  };

  // In seconds.
  float Length() const;
  void Apply(SceneObject& object, float time) const;

  void Fields(FieldList& fields);

  std::vector<Track> tracks;
  bool loop = false;
};

// A template writes the clip out in full, in the field "clip".
class Animation : public Behaviour {
 public:
  const std::shared_ptr<AnimationClip>& Clip() const { return clip_; }
  // Stops what plays. Fails without a clip.
  void SetClip(std::shared_ptr<AnimationClip> clip);

  // From the start.
  void Play();
  void Stop();
  bool IsPlaying() const { return tween_ && tween_->IsPlaying(); }

  void Fields(FieldList& fields) override;

  bool playOnEnable = true;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  std::shared_ptr<AnimationClip> clip_ = std::make_shared<AnimationClip>();
  TweenPtr tween_;
};

}  // namespace brenix
