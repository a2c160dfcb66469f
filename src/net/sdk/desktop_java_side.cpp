/*
 * Stands in for the Java activity and its helper classes on a desktop. CallActivity answers by
 * method name from fixed tables first and leaves the rest to Perform, which simulates the SDK's
 * results and posts them through the JavaBridge. Most of those posts go to the receiver that
 * "_init" names, so "_init" has to come before login, payment or logout. Actions that must wait
 * sit in two alarms, which are polled at every update.
 */
#include "net/sdk/desktop_java_side.h"

#include <algorithm>
#include <filesystem>

#include <SDL_clipboard.h>
#include <SDL_messagebox.h>

#include "core/flag_text.h"
#include "core/messages/msg_center.h"
#include "core/settings/pref_helper.h"
#include "core/time/time_texts.h"
#include "engine/base/md5.h"
#include "engine/platform/files.h"
#include "net/http/request_names.h"
#include "net/sdk/web_viewer.h"

namespace brenix {
namespace {

constexpr double kUnattendedConfirmSeconds = 1;
constexpr const char* kPackageTimeKey = "Desktop_PackageTime";

// The text for payCheckUrl is a request's logical name, not an address.
constexpr std::pair<std::string_view, const char*> kTexts[] = {
    {"_zoneTag", "local"}, {"_channel", "desktop"},
    {"_subChannel", ""},   {"_imei", ""},
    {"_androidid", ""},    {"googleInit", ""},
    {"loginUrl", "login"}, {"payCheckUrl", RequestName::kDesktopTakeOrder},
};

constexpr std::string_view kSwitchedOff[] = {"enableSDK", "needCheckPay", "_SDKQuit"};

// Reports and native widgets that have nowhere to go.
constexpr std::string_view kIgnored[] = {
    "_createRole",    "_enterGame", "_newGuide",  "_logEvent",        "_onUpdateLevel", "_onUpdateVip",
    "OnRegister",     "OnLogin",    "OnCharging", "OnChargeFinished", "ShowLoading",    "OnSetFloatingWindowVisible",
    "openUserCenter",
};

// Screens of the SDK, each with the places among its arguments of the callbacks that a smooth visit brings.
struct Screen {
  // Both places are included, so {1, 2} posts to the callbacks named in arguments 1 and 2, in that
  // order, while {0, 0} posts to the one in argument 0 alone.
  std::string_view method;
  size_t firstCallback;
  size_t lastCallback;
};

constexpr Screen kScreens[] = {
    {"ShowUpRewardVedio", 1, 1}, {"uniOpenCustomerService", 0, 0}, {"uniOpenForum", 0, 0},
    {"uniChangeAccount", 0, 0},  {"uniOpenUserAgreement", 0, 0},   {"uniOpenPushView", 1, 2},
};

bool IsAmong(const auto& names, std::string_view name) { return std::ranges::find(names, name) != std::end(names); }

// Returns when the button has been pressed. False when there is no display to show it on.
bool ShowDialog(const std::string& title, const std::string& text, const std::string& button) {
  const SDL_MessageBoxButtonData only{.flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, .text = button.c_str()};
  const SDL_MessageBoxData dialog{.flags = SDL_MESSAGEBOX_WARNING,
                                  .title = title.c_str(),
                                  .message = text.c_str(),
                                  .numbuttons = 1,
                                  .buttons = &only};
  // SDL writes the pressed button here, but with a single button there is nothing to tell apart.
  // Only the call's own result matters, where 0 means that the dialog was shown.
  int pressed = 0;
  return SDL_ShowMessageBox(&dialog, &pressed) == 0;
}

// A tick count of the file clock, whose epoch is up to the implementation, so these texts are fit
// only to be compared for equality. A missing folder throws.
std::string PackageTime() {
  return std::to_string(std::filesystem::last_write_time(PackageFolder()).time_since_epoch().count());
}

}  // namespace

// An alarm holds one action, so a second call before the first action has run replaces both the
// time and the action.
void DesktopJavaSide::Alarm::Set(double seconds, std::function<void()> then) {
  due = GetClock().RealTime() + seconds;
  action = std::move(then);
}

void DesktopJavaSide::Alarm::Poll() {
  // The action is taken out before it runs, so it runs once and may itself set the alarm again.
  if (action && GetClock().RealTime() >= due) std::exchange(action, nullptr)();
}

DesktopJavaSide::DesktopJavaSide() {
  // The alarms have no timer of their own: an action runs in the first update that finds its time
  // reached, never inside the call that set it.
  Application::Current().OnPhase(Phase::Update, WhileAlive(this, [this] {
                                   confirmation_.Poll();
                                   relaunch_.Poll();
                                 }));
}

Value DesktopJavaSide::CallActivity(const std::string& method, const ValueList& arguments) {
  for (const auto& [name, text] : kTexts) {
    if (name == method) return text;
  }
  if (IsAmong(kSwitchedOff, method)) return false;
  if (method == "uniGetPushOpened") return pushOpened_;
  // Ignored names are tested first, so they skip Perform and return an empty value. A name that
  // Perform does not know either ends in Fail.
  if (!IsAmong(kIgnored, method) && !Perform(method, arguments)) Fail("The activity has no method \"{}\"", method);
  return {};
}

bool DesktopJavaSide::Perform(const std::string& method, const ValueList& arguments) {
  const auto text = [&arguments](size_t index) { return arguments.at(index).AsText(); };
  if (const auto* screen = std::ranges::find(kScreens, method, &Screen::method); screen != std::end(kScreens)) {
    Log::Info("Desktop SDK: \"{}\" is simulated", method);
    for (size_t index = screen->firstCallback; index <= screen->lastCallback; ++index) Answer(text(index));
  } else if (method == "_init") {
    // The callbacks for failures are left out: nothing fails here.
    receiver_ = text(0);
    onLogin_ = text(1);
    onPaid_ = text(3);
    onLogout_ = text(5);
    deviceId_ = text(6);
  } else if (method == "Login" || method == "facebookChangeAccount") {
    Log::Info("Desktop SDK: the login is simulated");
    // The account follows from the device id alone: device "abc" logs in as "desktop-abc" each
    // time, whichever of the two methods was called.
    Answer(onLogin_, "desktop-" + deviceId_);
  } else if (method == "logout") {
    Answer(onLogout_);
  } else if (method == "Pay") {
    Log::Info("Desktop SDK: the payment is simulated, and nothing is charged");
    // The time is hashed along with the first argument, so paying again with the same argument in
    // another millisecond gives a different text.
    Answer(onPaid_, "simulated-" + Md5Hex(text(0) + std::to_string(GetClock().UnixMilliseconds())));
  } else if (method == "uniSetPushOpened") {
    // Stored before the answer is posted, so uniGetPushOpened already agrees with what the
    // callback hears.
    pushOpened_ = arguments.at(0).AsFlag();
    Answer(text(1), FlagText(pushOpened_));
  } else if (method == "onBackPressed") {
    Answer("ExitMsgBox");
  } else if (method == "_gameUpdate") {
    BrenixWebViewer::OpenURL(text(0), nullptr);
  } else if (method == "_copyTextToClipboard") {
    if (SDL_SetClipboardText(text(0).c_str()) != 0) Log::Warning("The clipboard is out of reach: {}", SDL_GetError());
  } else if (method == "ShowWarning") {
    ShowWarning(arguments);
  } else {
    return false;
  }
  return true;
}

void DesktopJavaSide::Answer(const std::string& callback, std::string text) const {
  JavaBridge::Current().Post(receiver_, callback, std::move(text));
}

void DesktopJavaSide::ShowWarning(const ValueList& arguments) {
  const std::string& title = arguments.at(0).AsText();
  const std::string& text = arguments.at(1).AsText();
  const std::string& button = arguments.at(2).AsText();
  // Holds copies of the two names, because the alarm may run it after the arguments are gone.
  const auto confirm = [receiver = arguments.at(3).AsText(), callback = arguments.at(4).AsText()] {
    JavaBridge::Current().Post(receiver, callback);
  };
  // The dialog blocks until it is closed, and the confirmation is posted right after. When
  // headless, or when no dialog can be shown, the text goes to the log and the alarm confirms one
  // second later, so a script that waits for the confirmation still gets it.
  if (!Application::Current().Settings().headless && ShowDialog(title, text, button)) return confirm();
  Log::Warning("{}: {} [{}]", title, text, button);
  confirmation_.Set(kUnattendedConfirmSeconds, confirm);
}

// Methods are told apart by name alone; the class name serves only the failure message. Relaunch
// takes its delay in milliseconds, so 500 sets the alarm half a second ahead.
Value DesktopJavaSide::CallHelper(const std::string& className, const std::string& method, const ValueList& arguments) {
  if (method == "CheckStorageNotEnough") {
    // Asking for the space of a path that does not exist throws, so the folder is made first.
    std::filesystem::create_directories(DataFolder());
    // The free space is unsigned and the argument may be signed, so cmp_less compares their true
    // values. With 500 bytes free and 600 asked for, the answer is true.
    return std::cmp_less(std::filesystem::space(DataFolder()).available, arguments.at(0).AsInteger());
  }
  // Once RecordPackageUpdateTime has saved the folder's present time, this is false until that
  // time changes.
  if (method == "CheckPackageInfoIsReplaced")
    return PrefHelper::instance().checkString(kPackageTimeKey) != PackageTime();

  if (method == "RecordPackageUpdateTime") {
    PrefHelper::instance().saveString(kPackageTimeKey, PackageTime());
  } else if (method == "Relaunch") {
    // The game starts again inside this process.
    relaunch_.Set(arguments.at(0).AsFloat() / kMillisecondsPerSecond,
                  [] { MsgCenter::Broadcast(SysMsgDef::Notify_ReLaunch); });
  } else if (method == "StartActivity") {
    // No callback is posted, and the caller gets an empty value.
    Log::Info("Desktop SDK: there is no photo picker");
  } else {
    Fail("{} has no method \"{}\"", className, method);
  }
  return {};
}

std::shared_ptr<JavaSide> CurrentJavaSide() {
  JavaBridge& bridge = JavaBridge::Current();
  // A side is made only when the bridge has none, so one installed earlier is kept and later calls
  // share the same object.
  if (!bridge.Side()) bridge.Install(std::make_shared<DesktopJavaSide>());
  return bridge.Side();
}

}  // namespace brenix
