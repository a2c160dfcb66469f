// The tutorial as the table "Guide" describes it: modules of groups of steps, each with its progress. GuideManager owns
// the modules.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace brenix {

class IResTable;

enum class GuideStatus { None, Started, Finished };
enum class GuideAnimationType { None, Born, Stand };
enum class GuideCharPosType { None, Left, Right, LeftBottom, RightBottom };

// A control of a view: by name, or an item of a list, or by name within such an item.
struct GuideTarget {
  bool IsGiven() const { return !listName.empty() || !button.empty(); }

  std::string listName;
  int listIndex = 0;
  std::string button;
};

struct GuideStepItem {
  int id = 0;
  int module = 0;
  int group = 0;
  // Only these make progress outlast a restart.
  bool keyStep = false;
  int order = 0;
  // The system that must be unlocked, on a module's first step.
  int sys = 0;
  int shadow = 0;
  std::string view;
  std::vector<std::string> waitDeactiveView;
  // Functions of the view's script.
  std::string condScript;
  std::string actionScript;
  std::string endCondScript;
  std::string afterScript;
  std::string notifyCondScript;
  GuideAnimationType charAnimation = GuideAnimationType::None;
  GuideCharPosType charPos = GuideCharPosType::None;
  std::string charText;
  GuideTarget target;
  // Where a drag ends.
  GuideTarget target2;
  bool autoFinishWhenViewChanged = false;
  bool pauseGuide = false;
  GuideStatus status = GuideStatus::None;
};

// Steps and modules are shared, since a script that a step calls may reload the table.
using GuideStepPtr = std::shared_ptr<GuideStepItem>;

struct GuideGroup {
  GuideStepPtr LastStep() const { return stepItems.empty() ? nullptr : stepItems.back(); }
  bool HasKeyStep() const;
  bool KeyStepPassed() const;
  void Reset(GuideStatus newStatus);
  void Sort();

  int groupId = 0;
  GuideStatus status = GuideStatus::None;
  std::vector<GuideStepPtr> stepItems;
};

struct GuideModule {
  GuideGroup* CheckGroup(int groupId);
  GuideGroup* LastGroup() { return groups.empty() ? nullptr : &groups.back(); }
  // Of a started module, only what its key steps vouch for counts as played.
  void Reset();
  void Sort();

  int moduleId = 0;
  GuideStatus status = GuideStatus::None;
  std::vector<GuideGroup> groups;
};

using GuideModules = std::vector<std::shared_ptr<GuideModule>>;

// Sorted. Fails on a malformed row, naming its id and the column.
GuideModules ReadGuideTable(const IResTable& table);

// By id and by order. Equal ones stay as they are.
void SortGuide(GuideModules& modules);

// The first with that id, or null.
GuideModule* FindModule(const GuideModules& modules, int moduleId);

}  // namespace brenix
