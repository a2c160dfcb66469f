// Components that feed their values to the content's UI shaders.
#pragma once

#include <memory>

#include "engine/base/maths.h"
#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace brenix {

// Sweeps a band of light across the image on its object, with a material of its own.
class SetFlowTexMaterial : public Behaviour {
 public:
  // Makes changes to the fields, or to the image's sprite, take effect. Enabling does so too.
  void ResetFlowLight();

  void Fields(FieldList& fields) override;

  // Where the sprite lies in its texture, in fractions of that.
  float widthRate = 1;
  float heightRate = 1;
  float xOffsetRate = 0;
  float yOffsetRate = 0;
  Color tintCol = Color::White();
  Color flowLightCol{124 / 255.0f, 124 / 255.0f, 124 / 255.0f, 1};
  float speed = 20;
  // The gap between the band's two stripes, and their widths.
  float _Lengthlitandlar = 0.1f;
  float _LargeWidth = 0.00035f;
  float _LittleWidth = 0.0002f;

 private:
  void OnCreate() override;
  void OnEnable() override { ResetFlowLight(); }
  void OnDestroy() override { material_->DestroyNow(); }

  // A template that names it has it loaded along with itself; otherwise it must be cached already.
  std::shared_ptr<Shader> shader_;
  std::shared_ptr<Material> material_;
};

// Writes its values once, when it is created, to the material of the image on its object, which others may share.
class HueEditor : public Behaviour {
 public:
  void Fields(FieldList& fields) override;

  float m_Hue = 0;
  float m_Saturation = 1;
  float m_Value = 1;

 private:
  void OnCreate() override;
};

}  // namespace brenix
