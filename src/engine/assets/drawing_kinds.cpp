// The kinds of asset that are drawn, or drawn with: pictures, atlases, shaders, materials and fonts.
#include <sstream>

#include "engine/assets/description.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

namespace brenix {
namespace {

// What pictures and atlas parts share. Left alone, the border is zero on all sides and the pivot
// is (0.5, 0.5).
struct SpriteShape {
  void Fields(FieldList& fields) {
    fields("border", border);
    fields("pivot", pivot);
  }

  std::shared_ptr<Sprite> ApplyTo(std::shared_ptr<Sprite> sprite) const {
    sprite->border = border;
    sprite->pivot = pivot;
    return sprite;
  }

  Vec4 border{0};
  Vec2 pivot{0.5f};
};

struct PictureSettings : SpriteShape {
  // Fields is not virtual and this one hides the base's, so the base must be called by name, or
  // border and pivot would not be read.
  void Fields(FieldList& fields) {
    SpriteShape::Fields(fields);
    fields("sprite", sprite);
    fields("repeat", repeat);
  }

  bool sprite = true;
  bool repeat = false;
};

// The attribute data-border holds one number for all edges, or four.
Vec4 BorderOfSvg(std::string_view svg) {
  constexpr std::string_view kAttribute = "data-border=";
  const size_t found = svg.find(kAttribute);
  if (found == std::string_view::npos) return Vec4(0);
  const std::string_view quoted = svg.substr(found + kAttribute.size());
  // The piece starts at the opening quote, so the search for the closing one begins at 1. For a
  // quoted 12 it is found at 3, and the two characters from index 1 are kept.
  std::istringstream text(std::string(quoted.substr(1, quoted.find_first_of("\"'", 1) - 1)));
  std::vector<float> edges;
  for (float edge = 0; text >> edge;) edges.push_back(edge);
  // Reading stops at the first thing that is no number, and only text used up to its end has
  // reached eof. So "4 8 4 8" passes, while "4px" stops at the p and fails, as do an empty value
  // and two numbers.
  if (!text.eof() || (edges.size() != 1 && edges.size() != 4)) Fail("data-border takes one number or four");
  return edges.size() == 1 ? Vec4(edges[0]) : Vec4(edges[0], edges[1], edges[2], edges[3]);
}

AssetBuilder DecodePicture(AssetSource source) {
  PictureSettings settings;
  if (source.extension == ".svg") settings.border = BorderOfSvg(source.bytes);
  // The border from the SVG is already in place, so one in the settings replaces it. No picture
  // setting refers to an asset, hence a finder that finds nothing.
  LoadDescription(settings, source.settings, AssetFinder([](auto&&...) { return nullptr; }));
  // The bitmap is decoded now, not when the builder runs. The builder moves it into the texture,
  // so it can serve only one call.
  return [settings, bitmap = DecodeBitmap(source.bytes)](const AssetFinder&) mutable {
    const auto texture = std::make_shared<Texture2D>(std::move(bitmap));
    if (settings.repeat) texture->SetWrap(TextureWrap::Repeat);
    if (!settings.sprite) return AssetList{texture};
    return AssetList{texture, settings.ApplyTo(std::make_shared<Sprite>(texture))};
  };
}

struct AtlasDescription {
  struct Part : SpriteShape {
    void Fields(FieldList& fields) {
      SpriteShape::Fields(fields);
      fields("name", name);
      fields("rect", rect);
    }

    std::string name;
    Rect rect;
  };

  void Fields(FieldList& fields) {
    fields("texture", texture);
    fields("sprites", sprites);
  }

  std::shared_ptr<Texture2D> texture;
  std::vector<Part> sprites;
};

AssetBuilder DecodeAtlas(AssetSource source) {
  // Malformed text fails here already. The fields wait for the builder, because the texture can
  // only be looked up through the finder it is given.
  return [text = ParseDescription(source.bytes)](const AssetFinder& findAsset) {
    AtlasDescription description;
    LoadDescription(description, text, findAsset);
    if (!description.texture) Fail("an atlas needs a \"texture\"");
    const auto atlas = std::make_shared<SpriteAtlas>();
    atlas->texture = description.texture;
    for (const AtlasDescription::Part& part : description.sprites) {
      if (part.name.empty()) Fail("every sprite of an atlas needs a \"name\"");
      atlas->sprites.push_back(part.ApplyTo(std::make_shared<Sprite>(atlas->texture, part.rect)));
      atlas->sprites.back()->SetName(part.name);
    }
    AssetList assets(atlas->sprites.begin(), atlas->sprites.end());
    assets.push_back(atlas);
    return assets;
  };
}

AssetBuilder DecodeShader(AssetSource source) {
  return [shader = std::make_shared<Shader>(source.bytes), checkOnly = source.checkOnly](const AssetFinder&) {
    if (!checkOnly) Shader::Publish(shader);
    return AssetList{shader};
  };
}

// Reads a value as a saved field of that type is read.
template <class T>
T ReadAs(const std::string& name, const Value& value, const AssetFinder& findAsset) {
  // A description of one field, named after the property so that LoadDescription finds the value
  // under that name. It only refers to the name and must not outlive it.
  struct {
    void Fields(FieldList& fields) { fields(name, field); }
    const std::string& name;
    T field{};
  } holder{name};
  LoadDescription(holder, ValueMap{{name, value}}, findAsset);
  return holder.field;
}

// Apart from "shader", the kind of value picks the setter: 0.5 sets a float, [1, 0, 0, 1] a
// vector, "#ff8000" a colour, and other text names a texture.
void SetProperty(Material& material, const std::string& name, const Value& value, const AssetFinder& findAsset) {
  if (name == "shader") {
    auto shader = findAsset(value.AsText(), IsAssetOf<Shader>);
    // The filter given to the finder is what makes the static cast valid. A name it does not find
    // is tried with Shader::Find.
    material.SetShader(shader ? std::static_pointer_cast<Shader>(shader) : Shader::Find(value.AsText()));
    if (!material.GetShader()) Fail("there is no shader \"{}\"", value.AsText());
  } else if (value.IsNumber()) {
    material.SetFloat(name, static_cast<float>(value.AsFloat()));
  } else if (!value.Is(Value::Kind::Text)) {
    material.SetVector(name, ReadAs<Vec4>(name, value, findAsset));
  } else if (value.AsText().starts_with('#')) {
    material.SetColor(name, ReadAs<Color>(name, value, findAsset));
  } else {
    material.SetTexture(name, ReadAs<std::shared_ptr<Texture>>(name, value, findAsset));
  }
}

AssetBuilder DecodeMaterial(AssetSource source) {
  return [description = ParseDescription(source.bytes)](const AssetFinder& findAsset) {
    // A material whose description has no "shader" key keeps this one.
    const auto material = std::make_shared<Material>(Shader::Find(kDefaultShader));
    for (const auto& [name, value] : description.AsMap()) SetProperty(*material, name, value, findAsset);
    return AssetList{material};
  };
}

AssetBuilder DecodeFont(AssetSource source) {
  return [font = std::make_shared<Font>(std::move(source.bytes))](const AssetFinder&) { return AssetList{font}; };
}

const RegisterAssetKind kPictures({".svg", ".png", ".jpg", ".jpeg"}, DecodePicture);
const RegisterAssetKind kAtlases({".atlas"}, DecodeAtlas);
const RegisterAssetKind kShaders({".shader"}, DecodeShader);
const RegisterAssetKind kMaterials({".material"}, DecodeMaterial);
const RegisterAssetKind kFonts({".ttf", ".otf", ".ttc"}, DecodeFont);

}  // namespace
}  // namespace brenix
