/*
 * Looks up named values in two steps: the material's own map first, then the defaults of its
 * shader. Vectors, colours and floats share that lookup, while textures have a map of their own
 * and no fallback. Setters write only to these maps, so a shader that several materials share is
 * left as it was.
 */
#include "engine/render/material.h"

#include "engine/base/application.h"
#include "engine/render/shader.h"

namespace brenix {
namespace {

struct DefaultMaterial {
  std::shared_ptr<Material> material = std::make_shared<Material>(Shader::Find(kDefaultShader));
};

}  // namespace

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
  if (shader_) SetName(shader_->ShaderName());
}

const std::shared_ptr<Material>& Material::Default() { return Shared<DefaultMaterial>().material; }

std::shared_ptr<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>(shader_);
  copy->SetName(Name());
  copy->vectors_ = vectors_;
  copy->textures_ = textures_;
  return copy;
}

// The pointer leads into this material's map or into its shader's defaults, so use it before
// either can change. GetVector copies the value at once.
const Vec4* Material::FindVector(std::string_view name) const {
  if (const auto own = vectors_.find(name); own != vectors_.end()) return &own->second;
  if (!shader_) return nullptr;
  const auto& defaults = shader_->Source().defaults;
  const auto fallback = defaults.find(name);
  return fallback == defaults.end() ? nullptr : &fallback->second;
}

// A texture set to null still counts, since only the key is looked up, though GetTexture answers
// null for it as for an unknown name.
bool Material::HasProperty(std::string_view name) const { return FindVector(name) || textures_.contains(name); }

Vec4 Material::GetVector(std::string_view name) const {
  const Vec4* value = FindVector(name);
  return value ? *value : Vec4{0};
}

void Material::SetVector(std::string_view name, Vec4 value) { vectors_[std::string(name)] = value; }

Color Material::GetColor(std::string_view name) const {
  const Vec4 value = GetVector(name);
  return {value.x, value.y, value.z, value.w};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  const auto entry = textures_.find(name);
  return entry == textures_.end() ? nullptr : entry->second;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  textures_[std::string(name)] = std::move(texture);
}

}  // namespace brenix
