/*
 * Checks when the two kinds of singleton are created, how often their hooks run, and what happens
 * when a second object of a type appears.
 */
#include "core/singleton.h"

#include "tests/support/engine_test.h"

namespace brenix {
namespace {

struct Manager : SingletonBehaviour<Manager> {
  void AfterAwake() override { ++awakenings; }
  int awakenings = 0;
};

struct Data : SingletonScriptable<Data> {
  // Calls instance() from within the creation hook, so the object must already be registered by
  // then; otherwise this would create another one.
  void AfterCreate() override { ++instance().creations; }
  int creations = 0;
};

using Singletons = EngineTest;

TEST_F(Singletons, AreMadeOnceAndAgainAfterBeingDestroyed) {
  const Handle first = Manager::instance();
  EXPECT_TRUE(first == &Manager::instance());
  EXPECT_TRUE(SceneObject::Find("__Manager")->IsKeptAcrossScenes());
  first->Owner().DestroyNow();
  EXPECT_FALSE(Manager::Existing());
  // The count is 1 and not 2 because this is a new object with its own counter.
  EXPECT_EQ(Manager::instance().awakenings, 1);
  Data::Init();
  Data::Init();
  EXPECT_EQ(Data::instance().creations, 1);
}

// A component placed by hand is not adopted as the instance: instance() makes another, logs the
// count of 2 and leaves the placed one alive.
TEST_F(Singletons, ASecondObjectIsReportedAndLives) {
  const Handle placed = SceneObject::Create("placed").AddComponent<Manager>();
  EXPECT_FALSE(placed == &Manager::instance());
  EXPECT_EQ(TakeErrors(), "Multi objects of singleton behaviour type Client.Library.Manager has been created.Count:2");
  EXPECT_TRUE(placed);
}

}  // namespace
}  // namespace brenix
