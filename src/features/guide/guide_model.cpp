/*
 * Turns rows of the guide table into sorted modules, groups and steps, and works out which of them
 * count as finished. ReadGuideTable goes through the id column, lets Row convert the cells, files
 * the step under its module and group, and sorts at the end. Progress lives in the status of
 * steps, groups and modules; the key steps decide what GuideModule::Reset keeps. Lookups by id are
 * linear and give back borrowed pointers, null when nothing matches.
 */
#include "features/guide/guide_model.h"

#include <algorithm>

#include "content/tables/table_rec.h"
#include "core/app/table_names.h"
#include "engine/base/error.h"
#include "engine/base/strings.h"

namespace brenix {
namespace {

// Stable. Debian 12's std::stable_sort does not compile without a deprecation warning.
template <class T, class Key>
void SortBy(std::vector<T>& items, Key key) {
  // An insertion sort: everything before item is already in order. For keys 1, 3, 3, 2 the last
  // one belongs at position 1, and the rotation gives 1, 2, 3, 3. Looking for the upper bound puts
  // an item behind its equals, which keeps the sort stable. std::invoke lets a member pointer
  // serve as key for objects and shared pointers alike.
  for (auto item = items.begin(); item != items.end(); ++item) {
    std::rotate(std::ranges::upper_bound(items.begin(), item, std::invoke(key, *item), {}, key), item, item + 1);
  }
}

class Row {
 public:
  Row(const IResTable& table, std::string key) : table_(table), key_(std::move(key)) {}

  GuideStepItem ToStep() const {
    const std::string blockers = Text(GuideTbl::waitDeactiveView);
    // The id is the row's own key, and it goes through Parse directly, so it does not get the
    // default of 0 that empty number cells have.
    return {.id = Parse(key_, GuideTbl::id),
            .module = Integer(GuideTbl::module),
            .group = Integer(GuideTbl::group),
            .keyStep = Integer(GuideTbl::keyStep) == 1,
            .order = Integer(GuideTbl::order),
            .sys = Integer(GuideTbl::sys),
            .shadow = Integer(GuideTbl::shadow),
            .view = Text(GuideTbl::view),
            .waitDeactiveView = blockers.empty() ? std::vector<std::string>() : Split(blockers, ","),
            .condScript = Text(GuideTbl::condScript),
            .actionScript = Text(GuideTbl::actionScript),
            .endCondScript = Text(GuideTbl::endCondScript),
            .afterScript = Text(GuideTbl::afterActionScript),
            .notifyCondScript = Text(GuideTbl::notifyCondScript),
            .charAnimation = static_cast<GuideAnimationType>(Integer(GuideTbl::charAnimation)),
            .charPos = static_cast<GuideCharPosType>(Integer(GuideTbl::charPos)),
            .charText = Text(GuideTbl::charText),
            .target = Target(GuideTbl::list, GuideTbl::button),
            .target2 = Target(GuideTbl::list2, GuideTbl::button2),
            .autoFinishWhenViewChanged = Integer(GuideTbl::autoFinishWhenViewChanged) == 1,
            .pauseGuide = Integer(GuideTbl::pauseGuide) == 1};
  }

 private:
  std::string Text(const char* column) const { return table_.Get(key_, column).value_or(""); }

  // An empty or absent cell counts as 0; other text must be a number or the row fails.
  int Integer(const char* column) const {
    const std::string cell = Text(column);
    return cell.empty() ? 0 : Parse(cell, column);
  }

  int Parse(const std::string& text, const char* column) const {
    const std::optional<int> number = ParseInt(text);
    if (!number) Fail("Guide row {}, column {}: expected an integer, found \"{}\"", key_, column, text);
    return *number;
  }

  GuideTarget Target(const char* listColumn, const char* buttonColumn) const {
    const std::string list = Text(listColumn);
    // Without a list the button name alone is the target, and if that is empty too, IsGiven is
    // false.
    if (list.empty()) return {.button = Text(buttonColumn)};
    const std::vector<std::string> parts = Split(list, ",");
    // A cell "items,2" gives list "items" and index 2. A missing index reaches Parse as empty
    // text, without Integer's default of 0. Parts after the second are ignored.
    return {parts[0], Parse(parts.size() > 1 ? parts[1] : "", listColumn), Text(buttonColumn)};
  }

  const IResTable& table_;
  std::string key_;
};

}  // namespace

bool GuideGroup::HasKeyStep() const { return std::ranges::any_of(stepItems, &GuideStepItem::keyStep); }

bool GuideGroup::KeyStepPassed() const {
  // One finished key step is enough, even if the group has several.
  return std::ranges::any_of(stepItems,
                             [](const auto& step) { return step->keyStep && step->status == GuideStatus::Finished; });
}

void GuideGroup::Reset(GuideStatus newStatus) {
  for (const GuideStepPtr& step : stepItems) step->status = newStatus;
  status = newStatus;
}

void GuideGroup::Sort() { SortBy(stepItems, &GuideStepItem::order); }

GuideGroup* GuideModule::CheckGroup(int groupId) {
  const auto found = std::ranges::find(groups, groupId, &GuideGroup::groupId);
  return found == groups.end() ? nullptr : &*found;
}

void GuideModule::Reset() {
  if (status != GuideStatus::Started) return;
  // Groups without a key step do not hold the module back. Say A has passed its key step, B has
  // not and C has none: A becomes Finished, B and C go back to None, and the module stays Started.
  // Once B passes, the module and all three groups are Finished.
  const bool isDone =
      std::ranges::all_of(groups, [](const GuideGroup& group) { return !group.HasKeyStep() || group.KeyStepPassed(); });
  if (isDone) status = GuideStatus::Finished;
  for (GuideGroup& group : groups)
    group.Reset(isDone || group.KeyStepPassed() ? GuideStatus::Finished : GuideStatus::None);
}

void GuideModule::Sort() {
  SortBy(groups, &GuideGroup::groupId);
  for (GuideGroup& group : groups) group.Sort();
}

GuideModules ReadGuideTable(const IResTable& table) {
  GuideModules modules;
  // A table without an id column yields no modules.
  for (const std::string& id : table.GetCol(GuideTbl::id).value_or(IResTable::Cells())) {
    auto step = std::make_shared<GuideStepItem>(Row(table, id).ToStep());
    const auto known = std::ranges::find(modules, step->module, &GuideModule::moduleId);
    // Modules are held by pointer, so this reference stays good when the list grows. Groups are
    // held by value: a pointer to one is good only until the next group is added to its module, so
    // it is looked up anew for each row.
    GuideModule& module = known != modules.end() ? **known : *modules.emplace_back(new GuideModule{step->module});
    GuideGroup* group = module.CheckGroup(step->group);
    if (!group) group = &module.groups.emplace_back(GuideGroup{step->group});
    group->stepItems.push_back(std::move(step));
  }
  // LastGroup and LastStep simply take the back element, so they mean the highest group id and the
  // highest order only after this.
  SortGuide(modules);
  return modules;
}

void SortGuide(GuideModules& modules) {
  SortBy(modules, &GuideModule::moduleId);
  for (const auto& module : modules) module->Sort();
}

GuideModule* FindModule(const GuideModules& modules, int moduleId) {
  const auto found = std::ranges::find(modules, moduleId, &GuideModule::moduleId);
  return found == modules.end() ? nullptr : found->get();
}

}  // namespace brenix
