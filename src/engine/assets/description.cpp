#include "engine/assets/description.h"

#include <nlohmann/json.hpp>

namespace brenix {
namespace {

using Json = nlohmann::ordered_json;

// The library's own builder lets the second of two equal names win in silence.
class StrictBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit StrictBuilder(Json& root) : next_(&root) {}

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(int64_t value) override { return Add(value); }
  bool number_unsigned(uint64_t value) override { return Add(value); }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Begin(Json::value_t::object); }
  bool start_array(size_t) override { return Begin(Json::value_t::array); }
  bool end_object() override { return End(); }
  bool end_array() override { return End(); }

  bool key(std::string& name) override {
    const auto [member, isNew] = open_.back()->get_ref<Json::object_t&>().emplace(name, nullptr);
    if (!isNew) Fail("the name \"{}\" is used twice in one object", name);
    next_ = &member->second;
    return true;
  }

  bool parse_error(size_t, const std::string&, const Json::exception& error) override {
    // The text begins with an identifier in brackets.
    const std::string_view text = error.what();
    Fail("{}", text.substr(text.find(' ') + 1));
  }

 private:
  static constexpr size_t kMaxDepth = 100;

  bool Add(Json value) {
    if (!open_.empty() && open_.back()->is_array()) next_ = &open_.back()->emplace_back();
    *next_ = std::move(value);
    return true;
  }

  bool Begin(Json::value_t type) {
    if (open_.size() == kMaxDepth) Fail("nested more than {} deep", kMaxDepth);
    Add(type);
    open_.push_back(next_);
    return true;
  }

  bool End() {
    open_.pop_back();
    return true;
  }

  std::vector<Json*> open_;
  Json* next_;
};

}  // namespace

Json ParseDescriptionJson(std::string_view text) {
  Json root;
  StrictBuilder builder(root);
  Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
  if (!root.is_object()) Fail("a JSON object was expected");
  return root;
}

Value JsonToValue(const Json& json) {
  if (json.is_object()) {
    ValueMap map;
    for (const auto& [name, member] : json.get_ref<const Json::object_t&>()) map.emplace(name, JsonToValue(member));
    return map;
  }
  if (json.is_array()) {
    ValueList list;
    for (const Json& element : json.get_ref<const Json::array_t&>()) list.push_back(JsonToValue(element));
    return list;
  }
  if (json.is_string()) return json.get_ref<const std::string&>();
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_number_integer()) return json.get<int64_t>();
  if (json.is_number()) return json.get<double>();
  return nullptr;
}

Value ParseDescription(std::string_view text) { return JsonToValue(ParseDescriptionJson(text)); }

Object* AssetFields::FindObject(const Value& reference, ObjectFilter) {
  Fail("an asset cannot refer to the scene object {}", reference.ToString());
}

std::shared_ptr<Asset> AssetFields::FindAsset(const std::string& name, ObjectFilter wanted) {
  auto asset = findAsset_(name, wanted);
  if (!asset) Fail("there is no asset \"{}\" of the kind wanted", name);
  return asset;
}

}  // namespace brenix
