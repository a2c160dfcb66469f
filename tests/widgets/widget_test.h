// A fixture that shows one template on a canvas. Scripts reach its parts by `part(path, type)` and tell the test what
// happened by `note(...)`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content/cache/object_cache.h"
#include "core/upcalls.h"
#include "engine/base/strings.h"
#include "tests/support/content_test.h"
#include "tests/support/pointer.h"
#include "widgets/ui_raycaster.h"

namespace brenix {

class WidgetTest : public ContentTest {
 protected:
  // `assets` are cached too, each under its file's bare name.
  void Show(const std::string& screen, ContentFiles assets = {}) {
    assets["UI/Screen.prefab"] = screen;
    assets["UI/sound_hint.wav"] = WavSound(0.1);
    StartContent(assets);
    std::vector<std::string> names;
    for (const auto& [path, text] : assets) names.emplace_back(BeforeFirst(AfterLast(path, '/'), '.'));
    Cache(names);

    Upcalls::Current().isTransitionRunning = [this] { return inTransition; };
    canvas = SceneObject::Create("canvas");
    canvas->AddComponent<Canvas>().Fit();
    canvas->AddComponent<UIRaycaster>();
    Run(R"lua(
      function part(path, type)
        local object = Engine.SceneObject.Find("canvas/Screen").transform:Find(path).sceneObject
        return type and object:GetComponent(type) or object
      end
      notes = {}
      function note(...)
        local words = table.pack(...)
        for i = 1, words.n do words[i] = type(words[i]) == "userdata" and words[i].name or tostring(words[i]) end
        notes[#notes + 1] = table.concat(words, " ")
      end
    )lua");
    ShowAgain();
  }

  void ShowAgain() {
    if (root) root->DestroyNow();
    root = ObjectCache::instance().CreateObject("Screen", true, &canvas->GetTransform());
    RunFrames(3);
  }

  SceneObject& Part(const std::string& path) const { return Handle(root->GetTransform().Find(path))->Owner(); }
  template <class T>
  T& Part(const std::string& path) const {
    return *Handle(Part(path).GetComponent<T>());
  }
  Vec2 CentreOf(const std::string& path) const { return Pointer::CentreOf(Part(path)); }

  // Long enough after the last for no debounce to matter.
  void Tap(const std::string& path) {
    RunFrame(1);
    Pointer::Tap(Part(path));
  }

  std::string TakeNotes() {
    std::string notes = Eval("table.concat(notes, ', ')").AsText();
    Run("notes = {}");
    return notes;
  }

  Handle<SceneObject> canvas;
  Handle<SceneObject> root;
  bool inTransition = false;
};

}  // namespace brenix
