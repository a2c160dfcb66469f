// Reads the JSON of a template: "/name" is a child, "Name" a component, and any other key places the object.
#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/description.h"
#include "engine/assets/template.h"

namespace brenix {
namespace {

using Json = nlohmann::ordered_json;

// The corners of an anchor as fractions of the parent, with y upwards. Where left equals right, or
// bottom equals top, the object has a size of its own on that axis; otherwise it stretches with
// the parent.
struct NamedAnchor {
  std::string_view name;
  float left, bottom, right, top;
};

constexpr NamedAnchor kAnchors[] = {
    {"centre", 0.5, 0.5, 0.5, 0.5}, {"left", 0, 0.5, 0, 0.5},    {"right", 1, 0.5, 1, 0.5},
    {"top", 0.5, 1, 0.5, 1},        {"top-left", 0, 1, 0, 1},    {"top-right", 1, 1, 1, 1},
    {"bottom", 0.5, 0, 0.5, 0},     {"bottom-left", 0, 0, 0, 0}, {"bottom-right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},           {"fill-x", 0, 0.5, 1, 0.5},  {"fill-y", 0.5, 0, 0.5, 1},
    {"fill-top", 0, 1, 1, 1},       {"fill-bottom", 0, 0, 1, 0}, {"fill-left", 0, 0, 0, 1},
    {"fill-right", 1, 0, 1, 1},
};

// One number stands for all.
template <int Count>
glm::vec<Count, float> ReadNumbers(const Value& value) {
  if (value.IsNumber()) return glm::vec<Count, float>(static_cast<float>(value.AsFloat()));
  if (!value.Is(Value::Kind::List) || value.AsList().size() != Count) Fail("{} numbers were expected", Count);
  glm::vec<Count, float> numbers;
  for (int i = 0; i < Count; ++i) numbers[i] = static_cast<float>(value.AsList()[i].AsFloat());
  return numbers;
}

Vec4 ReadAnchor(const Value& value) {
  if (!value.Is(Value::Kind::Text)) return ReadNumbers<4>(value);
  for (const auto& [name, left, bottom, right, top] : kAnchors) {
    if (name == value.AsText()) return {left, bottom, right, top};
  }
  Fail("there is no anchor \"{}\"", value.AsText());
}

Value ListOf(Vec2 vector) { return ValueList{vector.x, vector.y}; }

// The keys that describe the transform, gathered before they are combined.
class PlacementKeys {
 public:
  // False for a key that is not one of them.
  bool Read(const std::string& key, const Value& value) {
    // Position, rotation and scale go straight into the fields. The keys of a rectangle are only
    // kept, since their results depend on one another and the keys may come in any order.
    if (key == "position" || key == "rotation") {
      fields_[key] = value;
    } else if (key == "scale") {
      // A scale of 2 becomes 2, 2, 2.
      fields_[key] = value.IsNumber() ? ValueList{value, value, value} : value;
    } else if (key == "anchor") {
      anchor_ = ReadAnchor(value);
    } else if (key == "margin") {
      margin_ = ReadNumbers<4>(value);
    } else if (key == "pivot") {
      pivot_ = ReadNumbers<2>(value);
    } else if (key == "at") {
      at_ = ReadNumbers<2>(value);
    } else if (key == "size") {
      size_ = ReadNumbers<2>(value);
    } else {
      return false;
    }
    return true;
  }

  std::optional<ComponentRecord> ToRecord() && {
    // A single rectangle key is enough to make this a LayoutRect, and any position, rotation or
    // scale goes along in the same record. An object with none of these keys gets no record.
    if (anchor_ || margin_ || pivot_ || at_ || size_) {
      AddRectangle();
      return ComponentRecord{"LayoutRect", std::move(fields_)};
    }
    if (fields_.empty()) return std::nullopt;
    return ComponentRecord{"Transform", std::move(fields_)};
  }

 private:
  // Turns margins and sizes into offsets from the anchors. With only a margin of 10, 20, 30, 40,
  // the anchor fills the parent, the pivot is 0.5, 0.5, sizeDelta becomes -40, -60 and
  // anchoredPosition -10, -10.
  void AddRectangle() {
    constexpr float kDefaultSize = 100;
    const Vec4 anchor = anchor_.value_or(margin_ ? Vec4(0, 0, 1, 1) : Vec4(0.5f));
    const Vec2 min(anchor[0], anchor[1]);
    const Vec2 max(anchor[2], anchor[3]);
    const Vec4 margin = margin_.value_or(Vec4(0));
    const Vec2 before(margin[0], margin[1]);
    const Vec2 after(margin[2], margin[3]);
    // By default the pivot is the middle of the anchor, so an object anchored "top-right" is held
    // by its own top right corner, and a margin of 10 moves it 10 inwards on both axes.
    const Vec2 pivot = pivot_.value_or((min + max) / 2.0f);
    // A stretched axis adds nothing to the parent's span unless told to: "fill-x" alone gives a
    // size of 0, 100.
    const Vec2 size = size_.value_or(Vec2(min.x == max.x ? kDefaultSize : 0, min.y == max.y ? kDefaultSize : 0));

    Vec2 sizeDelta = size;
    for (int axis = 0; axis < 2; ++axis) {
      // Margins shrink only a stretched axis. On the other kind they just shift the object,
      // through anchoredPosition.
      if (min[axis] != max[axis]) sizeDelta[axis] -= before[axis] + after[axis];
    }
    fields_["anchorMin"] = ListOf(min);
    fields_["anchorMax"] = ListOf(max);
    fields_["pivot"] = ListOf(pivot);
    fields_["anchoredPosition"] = ListOf(at_.value_or(Vec2(0)) + before * (1.0f - pivot) - after * pivot);
    fields_["sizeDelta"] = ListOf(sizeDelta);
  }

  ValueMap fields_;
  std::optional<Vec4> anchor_, margin_;
  std::optional<Vec2> pivot_, at_, size_;
};

void ReadKey(const std::string& key, const Value& value, ObjectRecord& object, PlacementKeys& placement) {
  // The cast matters because isupper is undefined for negative values, which a plain char can have
  // outside ASCII. An empty key reads as a null character here and ends as an unknown key.
  if (std::isupper(static_cast<unsigned char>(key[0]))) {
    // A list stands for several components of one type.
    for (const Value& fields : value.Is(Value::Kind::List) ? value.AsList() : ValueList{value}) {
      object.components.push_back({key, fields.AsMap()});
    }
  } else if (key == "active") {
    object.active = value.AsFlag();
  } else if (key == "tag") {
    object.tag = value.AsText();
  } else if (key == "layer") {
    object.layer = static_cast<int>(value.AsInteger());
  } else if (!placement.Read(key, value)) {
    Fail("unknown key; a child's begins with \"/\" and a component's with a capital");
  }
}

ObjectRecord ReadObject(const Json& json, std::string name, const std::string& path) {
  if (!json.is_object()) Fail("object {}: a JSON object was expected", path);
  ObjectRecord object{.name = std::move(name)};
  PlacementKeys placement;
  for (const auto& [key, member] : json.get_ref<const Json::object_t&>()) {
    if (key.starts_with('/')) {
      // A lone "/" has no name, and a second slash, as in "/a/b", would name two levels at once.
      if (key.size() == 1 || key.rfind('/') != 0) Fail("object {}{}: a child needs one name", path, key);
      object.children.push_back(ReadObject(member, key.substr(1), path + key));
      continue;
    }
    // Children are read outside this block, so an error deep in the tree is given its path once
    // and not again at each level above.
    try {
      ReadKey(key, JsonToValue(member), object, placement);
    } catch (const Error& error) {
      Fail("object {}, \"{}\": {}", path.empty() ? "/" : path, key, error.what());
    }
  }
  if (auto transform = std::move(placement).ToRecord()) {
    // The transform goes ahead of the components read from the file, wherever its keys stood among
    // them.
    object.components.insert(object.components.begin(), std::move(*transform));
  }
  return object;
}

}  // namespace

ObjectRecord ParseTemplate(std::string_view text) { return ReadObject(ParseDescriptionJson(text), "", ""); }

}  // namespace brenix
