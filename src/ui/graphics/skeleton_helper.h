// Makes skeleton models from cached templates, plays and styles them, and takes them away again.
#pragma once

#include <optional>
#include <string>

#include "core/callbacks.h"

namespace brenix {

class Transform;

namespace SkeletonHelper {

// Caches the template in the current module's group first. `onFinished` gets null when no model could be made.
void CreatSkeletonModel(const std::string& templateName, const std::optional<std::string>& animName, Transform* parent,
                        bool loop, OnSkeletonAction onFinished);
// Null unless the template is cached.
SkeletonGraphic* CreatSkeletonModelWithoutCache(const std::string& templateName, Transform* parent);
SkeletonGraphic* CreatSkeletonModelWithoutCache(const std::string& templateName, const std::string& animName,
                                                Transform* parent, bool loop, OnMsgReceivedAction action,
                                                ActionDelegate onFinish);
// A looping model as the face of a button.
void SetSkeletonButton(SceneObject& button, const std::string& templateName, const std::string& animName);

void ClearSkeletonModel(SceneObject* model);
void RecyclSkeletonModel(SkeletonGraphic& skeleton);

// `action` gets the name of each event. Neither callback comes for a loop, nor for a skeleton that is switched off.
void PlayAnimation(SkeletonGraphic& skeleton, const std::string& animName, bool loop, OnMsgReceivedAction action,
                   ActionDelegate onFinish);
void PlayFirstAnim(SkeletonGraphic& skeleton, bool loop, OnMsgReceivedAction action, ActionDelegate onFinished);

// An empty name takes the material away.
void ChangeMaterial(SkeletonGraphic& skeleton, const std::string& name);
void ChangeAlpha(SkeletonGraphic& skeleton, float alpha);
void SetSkeletonDefaultRectTransform(SkeletonGraphic& skeleton);
void SetSkeletonLoaclPosition(SkeletonGraphic& skeleton, float x, float y);
// Multiplies.
void SetSkeletonLoaclScale(SkeletonGraphic& skeleton, float scale);
void SetSkeletonReverse(SkeletonGraphic& skeleton);

}  // namespace SkeletonHelper

}  // namespace brenix
