// A shader together with values for its named properties. Shared by whatever is drawn with it; made on any thread.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/maths.h"
#include "engine/base/object.h"

namespace brenix {

class Shader;
class Texture;

class Material : public Asset {
 public:
  // Without a shader it draws as the default shader does.
  explicit Material(std::shared_ptr<Shader> shader = nullptr);

  // What a graphic without a material of its own is drawn with.
  static const std::shared_ptr<Material>& Default();

  // A material of the same name, shader and values, which can be changed on its own.
  std::shared_ptr<Material> Copy() const;

  const std::shared_ptr<Shader>& GetShader() const { return shader_; }
  void SetShader(std::shared_ptr<Shader> shader) { shader_ = std::move(shader); }

  // Any name can be set; the shader reads those it knows. One that is not set has the shader's default, or is zero.
  bool HasProperty(std::string_view name) const;
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
  Color GetColor(std::string_view name) const;
  void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
  Vec4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vec4 value);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

 private:
  const Vec4* FindVector(std::string_view name) const;

  std::shared_ptr<Shader> shader_;
  std::map<std::string, Vec4, std::less<>> vectors_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

}  // namespace brenix
