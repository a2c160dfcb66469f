// Writes out the "use" keys of templates, by which an object starts as a copy of another template.
#pragma once

#include <functional>
#include <string>

namespace brenix {

struct TemplateText {
  std::string path;
  std::string_view text;
};

// Throws when there is no template of that name.
using TemplateFinder = std::function<TemplateText(const std::string& name)>;

// The template without any "use". An object's own keys are laid over those it uses, member by member.
std::string ExpandTemplate(const TemplateText& source, const TemplateFinder& find);

}  // namespace brenix
