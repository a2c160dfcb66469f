#include "launch/boot/boot_scenes.h"

#include "content/bundles/res_manager.h"
#include "content/localisation/localization_helper.h"
#include "content/tables/res_table_container.h"
#include "core/settings/config_util.h"
#include "engine/assets/built_in.h"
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

}  // namespace

Routine Splash::Play() {
  PlayMovie("qz_splash.mp4");
  co_await NextFrame();
  co_await NextFrame();
  SplashScreen splash;
  splash.Begin();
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
  if (slider_) slider_->Owner().SetActive(false);
  if (alert_) alert_->SetActive(false);
}

void LogoScript::OnStart() {
  if (confirmBtn_) confirmBtn_->onClick.AddListener([] { Application::Current().RequestQuit(); });
}

void LogoScript::OnUpdate() {
  if (++count_ > 1 && !std::exchange(isLoadScene_, true)) LoadGame();
}

void StartView::OnCreate() { LoadGame(); }

void InitStart::OnStart() {
  for (SkeletonGraphic* skeleton : Owner().GetComponentsInChildren<SkeletonGraphic>(true)) skeleton->freeze = true;
}

void TestLoadConfig::OnUpdate() {
  if (!std::exchange(begun_, true)) StartRoutine(Load());
}

Routine TestLoadConfig::Load() {
  co_await ResManager::instance().Init();
  const Signal configured, tablesRead;
  ConfigUtil::instance().init(configured);
  ResTableContainer::instance().initTables(tablesRead);
  co_await configured.Raised();
  co_await tablesRead.Raised();
  LocalizationHelper::instance().init();
  Log::Info("{}", ConfigUtil::instance().loadValue<std::string>("url", ""));
  if (const auto table = ResTableContainer::instance().GetTable("test")) {
    Log::Info("{}", table->Get("login", "value").value_or(""));
  }
}

}  // namespace brenix
