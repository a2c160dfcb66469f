#include "tools/pack/template_reuse.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/description.h"
#include "tools/pack/sources.h"

namespace brenix {
namespace {

using Json = nlohmann::ordered_json;

class Expander {
 public:
  explicit Expander(const TemplateFinder& find) : find_(find) {}

  Json Expand(const TemplateText& source) {
    return InFile(source.path, [&] {
      if (std::ranges::count(open_, source.path) != 0) Fail("the template uses itself");
      open_.push_back(source.path);
      Json root = ParseDescriptionJson(source.text);
      ExpandObject(root);
      open_.pop_back();
      return root;
    });
  }

 private:
  void ExpandObject(Json& object) {
    if (!object.is_object()) return;
    for (auto& [key, member] : object.get_ref<Json::object_t&>()) {
      if (key.starts_with('/')) ExpandObject(member);
    }
    const auto use = object.find("use");
    if (use == object.end()) return;
    if (!use->is_string()) Fail("\"use\" takes the name of a template");
    Json used = Expand(find_(use->get<std::string>()));
    object.erase(use);
    used.merge_patch(object);
    object = std::move(used);
  }

  const TemplateFinder& find_;
  std::vector<std::string> open_;
};

}  // namespace

std::string ExpandTemplate(const TemplateText& source, const TemplateFinder& find) {
  if (source.text.find("\"use\"") == std::string_view::npos) return std::string(source.text);
  return Expander(find).Expand(source).dump();
}

}  // namespace brenix
