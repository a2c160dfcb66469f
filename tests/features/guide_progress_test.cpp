/*
 * Checks how MergeProgress applies a server's reply to the guide modules loaded from the tables.
 * Each case writes the reply in protobuf text format, merges it into freshly loaded modules and
 * compares a one-line outline of all statuses. The modules are held by shared pointers, so the
 * merge changes them in place even though the list itself is const, and the outline read
 * afterwards shows the result.
 */
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "features/guide/guide_manager.h"
#include "proto/guide.pb.h"

namespace brenix {
namespace {

// Module 1 has three groups, of which the first two have a key step; module 2 has two, of which the first has one.
// Module 2 may have been begun already, with its second group played.
GuideModules Loaded(bool secondBegun) {
  const auto group = [](int groupId, bool hasKeyStep) {
    GuideGroup made{groupId};
    // Each group has two steps: a plain one and then one that is a key step only if asked for.
    for (const bool keyStep : {false, hasKeyStep}) {
      made.stepItems.push_back(std::make_shared<GuideStepItem>(GuideStepItem{.keyStep = keyStep}));
    }
    return made;
  };
  GuideModules modules;
  modules.push_back(
      std::make_shared<GuideModule>(GuideModule{1, {}, {group(1, true), group(2, true), group(3, false)}}));
  modules.push_back(std::make_shared<GuideModule>(GuideModule{2, {}, {group(1, true), group(2, false)}}));
  if (secondBegun) {
    modules[1]->status = GuideStatus::Started;
    // This group has no key step to vouch for it, so its finished status must be gone after a
    // merge that does not mention the module.
    modules[1]->groups[1].Reset(GuideStatus::Finished);
  }
  return modules;
}

// "module=status: group group", where a group whose steps do not all share its status is marked with "!".
std::string Outline(const GuideModules& modules) {
  std::string outline;
  for (const auto& module : modules) {
    outline +=
        fmt::format("{}{}={}:", outline.empty() ? "" : " | ", module->moduleId, static_cast<int>(module->status));
    for (const GuideGroup& group : module->groups) {
      // A status set on a group but not passed on to its steps would show here as a "!".
      const bool isUniform =
          std::ranges::all_of(group.stepItems, [&](const auto& step) { return step->status == group.status; });
      outline += fmt::format(" {}{}", static_cast<int>(group.status), isUniform ? "" : "!");
    }
  }
  return outline;
}

std::string Module(int moduleId, int status, const std::string& groups = "") {
  // Doubled braces print as single ones, so the result is a message that can be joined to others
  // to make a longer reply.
  return fmt::format("modules {{ moduleId: {} status: {} {} }}", moduleId, status, groups);
}

std::string Group(int groupId, int status, bool keyStepFinished = false) {
  return fmt::format("groups {{ groupId: {} status: {} keyStepFinished: {} }}", groupId, status, keyStepFinished);
}

TEST(GuideProgress, OfABegunModuleOnlyWhatItsKeyStepsVouchForCounts) {
  struct Case {
    const char* what;
    std::string reply;
    std::string outline;
    bool allFinished = false;
    bool secondBegun = false;
  };
  // In the outlines 0 is open, 1 begun and 2 finished. With key steps in groups 1 and 2, passing
  // the first gives "1=1: 2 0 0". Once the second counts too, here through its status of 2 without
  // the flag, the module is finished and takes the keyless group 3 along: "1=2: 2 2 2". A module
  // that the reply itself calls finished keeps its groups at 0.
  const Case cases[] = {
      {"nothing kept", "", "1=0: 0 0 0 | 2=0: 0 0"},
      {"one key step passed, one open", Module(1, 1, Group(1, 1, true) + Group(2, 0)), "1=1: 2 0 0 | 2=0: 0 0"},
      {"no key step left open", Module(1, 1, Group(1, 1, true) + Group(2, 2)), "1=2: 2 2 2 | 2=0: 0 0"},
      {"the only key step passed", Module(2, 1, Group(1, 1, true)), "1=0: 0 0 0 | 2=2: 2 2"},
      {"a played group without a key step is played again", Module(1, 1, Group(1, 2) + Group(3, 2)),
       "1=1: 2 0 0 | 2=0: 0 0"},
      {"a passed key step that the group does not have", Module(2, 1, Group(2, 1, true)), "1=0: 0 0 0 | 2=1: 0 0"},
      {"a finished module keeps its groups as loaded", Module(1, 2, Group(1, 2)), "1=2: 0 0 0 | 2=0: 0 0"},
      {"unknown modules and groups", Module(9, 2) + Module(1, 1, Group(7, 2)), "1=1: 0 0 0 | 2=0: 0 0"},
      {"a begun module that the reply leaves out", "", "1=0: 0 0 0 | 2=1: 0 0", false, true},
      {"everything finished", Module(1, 2) + Module(2, 2), "1=2: 0 0 0 | 2=2: 0 0", true},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    CheckGuideResp reply;
    ASSERT_TRUE(google::protobuf::TextFormat::ParseFromString(each.reply, &reply));
    // Loaded anew for each case, since the merge writes into the modules.
    const GuideModules modules = Loaded(each.secondBegun);
    EXPECT_EQ(MergeProgress(reply, modules), each.allFinished);
    EXPECT_EQ(Outline(modules), each.outline);
  }
  // With no modules there is nothing left to finish, so the answer is true.
  EXPECT_TRUE(MergeProgress(CheckGuideResp(), {}));
}

}  // namespace
}  // namespace brenix
