// A fixture for modules and views, on the sample's overlays. A script whose first line is `spy(_ENV, "name")` notes
// each of its hooks as it is called, and `manager` is the module manager.
#pragma once

#include <string>

#include "engine/base/strings.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "tests/support/content_test.h"
#include "tests/support/pointer.h"

namespace brenix {

class ModuleTest : public ContentTest {
 protected:
  // Has Lua run `source` once the content is up and the overlays are cached.
  void Start(const ContentFiles& files, const std::string& source = {});

  // A module that caches these templates and, on entering, opens the first as a view with the view-model NAMEModel.
  static ContentFiles Module(const std::string& name, const std::vector<std::string>& views = {});

  // Runs the source, then frames until the transition and the animations are over. Answers the notes.
  std::string Play(const std::string& source);
  std::string TakeNotes();

  static SceneObject& Find(const std::string& path);
  static std::string TextOf(const std::string& path) { return Find(path).GetComponent<Label>()->GetText(); }
  void Tap(const std::string& path);
};

inline ContentFiles operator+(ContentFiles first, const ContentFiles& second) {
  for (const auto& [path, bytes] : second) first[path] = bytes;
  return first;
}

}  // namespace brenix
