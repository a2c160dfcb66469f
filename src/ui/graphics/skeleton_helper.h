// Creates skeleton models from templates, plays and styles them, and disposes of them.
#pragma once

#include <string>

#include "core/callbacks.h"
#include "engine/skeleton/skeleton_graphic.h"

namespace brenix::SkeletonHelper {

// These cache the template for the current module first. `onFinished` gets null when there is no model.
void CreatSkeletonModel(const std::string& templateName, Transform* parent, OnSkeletonAction onFinished);
void CreatSkeletonModel(const std::string& templateName, const std::string& animName, Transform* parent, bool loop,
                        OnSkeletonAction onFinished);
// The looping model becomes the look of the object's button.
void SetSkeletonButton(SceneObject& button, const std::string& templateName, const std::string& animName);

// Null when the template is not cached.
SkeletonGraphic* CreatSkeletonModelWithoutCache(const std::string& templateName, Transform* parent);
SkeletonGraphic* CreatSkeletonModelWithoutCache(const std::string& templateName, const std::string& animName,
                                                Transform* parent, bool loop, OnMsgReceivedAction action,
                                                ActionDelegate onFinish);

// `action` gets the names of the events. Neither callback runs for a loop, or for a graphic that is inactive or
// unbuilt.
void PlayAnimation(SkeletonGraphic& skeleton, const std::string& animName, bool loop, OnMsgReceivedAction action,
                   ActionDelegate onFinish);
void PlayFirstAnim(SkeletonGraphic& skeleton, bool loop, OnMsgReceivedAction action, ActionDelegate onFinished);

void SetSkeletonDefaultRectTransform(SkeletonGraphic& skeleton);
void ChangeMaterial(SkeletonGraphic& skeleton, const std::string& name);
void ChangeAlpha(SkeletonGraphic& skeleton, float alpha);
void SetSkeletonLoaclPosition(SkeletonGraphic& skeleton, float x, float y);
// Multiplies.
void SetSkeletonLoaclScale(SkeletonGraphic& skeleton, float scale);
void SetSkeletonReverse(SkeletonGraphic& skeleton);

void RecyclSkeletonModel(SkeletonGraphic& skeleton);
// Destroys the model. The group does not matter.
void ClearSkeletonModel(const std::string& groupName, SceneObject* model);

}  // namespace brenix::SkeletonHelper
