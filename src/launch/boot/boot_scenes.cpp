/*
 * Runs the small scenes that can come before the game: a movie with a splash screen, a logo, a
 * scene that moves on at once, one that freezes skeletons, and a check of configuration and
 * tables. The ones that lead on do so through LoadGame. They share no state, and the registrations
 * at the top make them known as components. TestLoadConfig is the one with a strict order:
 * resources, then configuration and tables, then localisation, then the two log lines.
 */
#include "launch/boot/boot_scenes.h"

#include <algorithm>

#include "content/bundles/res_manager.h"
#include "content/localisation/localization_helper.h"
#include "content/tables/res_table_container.h"
#include "core/messages/msg_center.h"
#include "core/messages/sys_msg_def.h"
#include "core/settings/config_util.h"
#include "engine/assets/built_in.h"
#include "engine/base/scope_exit.h"
#include "engine/render/movie.h"
#include "engine/render/splash_screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/signal.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"

namespace brenix {
namespace {

const RegisterComponent<Splash> kSplash;
const RegisterComponent<LogoScript> kLogoScript;
const RegisterComponent<StartView> kStartView;
const RegisterComponent<InitStart> kInitStart;
const RegisterComponent<TestLoadConfig> kTestLoadConfig;

void LoadGame() { BuiltIn::LoadScene("Game"); }

// From the payload of Notify_UpdateResTable, where a table is a list of columns and the first holds the row keys.
Value CellOf(const ValueMap& tables, const Value& table, const Value& row, const Value& column) {
  // Gives the index of the first match and fails with the wanted name if there is none.
  const auto positionIn = [](const Value& list, const Value& wanted) {
    const ValueList& items = list.AsList();
    const auto found = std::find(items.begin(), items.end(), wanted);
    if (found == items.end()) Fail("the tables have no \"{}\"", wanted.AsText());
    return found - items.begin();
  };
  const Value& file = tables.at("files").AsList()[positionIn(tables.at("fileNames"), table)];
  const ValueList& columns = file.AsMap().at("items").AsList();
  ValueList names;
  for (const Value& each : columns) names.push_back(each.AsMap().at("key"));
  // Columns run parallel: if "login" is second among the first column's values, the answer is the
  // second value of the wanted column.
  const Value& cells = columns[positionIn(names, column)].AsMap().at("value");
  return cells.AsList()[positionIn(columns.front().AsMap().at("value"), row)];
}

}  // namespace

Routine Splash::Play() {
  PlayMovie("qz_splash.mp4");
  co_await NextFrame();
  co_await NextFrame();
  SplashScreen splash;
  splash.Begin();
  // The splash is drawn by hand once a frame until it reports its end, and only then is the game
  // loaded.
  while (!splash.IsFinished()) {
    splash.Draw();
    co_await NextFrame();
  }
  LoadGame();
}

void LogoScript::Fields(FieldList& fields) {
  Behaviour::Fields(fields);
  fields("slider", slider_);
  fields("alert", alert_);
  fields("confirmBtn", confirmBtn_);
}

void LogoScript::OnCreate() {
  // The scene may leave these fields unset, hence the tests here and in OnStart.
  if (slider_) slider_->Owner().SetActive(false);
  if (alert_) alert_->SetActive(false);
}

void LogoScript::OnStart() {
  if (confirmBtn_) confirmBtn_->onClick.AddListener([] { Application::Current().RequestQuit(); });
}

void LogoScript::OnUpdate() {
  // The first update makes count_ 1 and does nothing; the second makes it 2 and loads. The flag
  // keeps further updates from loading again.
  if (++count_ > 1 && !std::exchange(isLoadScene_, true)) LoadGame();
}

void StartView::OnCreate() { LoadGame(); }

void InitStart::OnStart() {
  for (SkeletonGraphic* skeleton : Owner().GetComponentsInChildren<SkeletonGraphic>(true)) skeleton->freeze = true;
}

void TestLoadConfig::OnUpdate() {
  // Updates repeat, so the flag lets the routine start just once.
  if (!std::exchange(begun_, true)) StartRoutine(Load());
}

Routine TestLoadConfig::Load() {
  co_await ResManager::instance().Init();
  // The container keeps only the start tables, so "test" is taken from what it hands to the scripts.
  Value tables = ValueMap{{"fileNames", ValueList()}, {"files", ValueList()}};
  // Until the message arrives, tables holds two empty lists, so CellOf would fail by naming the
  // table it lacks. The subscription has to be in place before initTables, or the message could be
  // missed.
  const MsgAction keepTables = [&tables](const Value& payload) { tables = payload; };
  MsgCenter::Subscribe(SysMsgDef::Notify_UpdateResTable, keepTables);
  // The action refers to a local of this routine and must not outlive it. Being declared later,
  // this guard runs before tables and keepTables are destroyed.
  const ScopeExit unsubscribe([&] { MsgCenter::Unsubscribe(SysMsgDef::Notify_UpdateResTable, keepTables); });
  const Signal configured, tablesRead;
  ConfigUtil::instance().init(configured);
  ResTableContainer::instance().initTables(tablesRead);
  // Both loads have been started by now, so the order of the two waits does not matter; what
  // follows needs both.
  co_await configured.Raised();
  co_await tablesRead.Raised();
  LocalizationHelper::instance().init();
  Log::Info("{}", ConfigUtil::instance().loadValue<std::string>("url", ""));
  Log::Info("{}", CellOf(tables.AsMap(), "test", "login", "value").AsText());
}

}  // namespace brenix
