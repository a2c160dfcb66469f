/*
 * Carries calls between the game and the Java side in both directions. Outgoing methods build an
 * argument list and go through Call, which needs the activity_ that init sets. Answers come back
 * by name through OnMessage, which broadcasts them to scripts by the kRelays table or feeds the
 * callbacks kept from login, payment and warning calls. Messages from scripts go the other way,
 * through handlers that init subscribes and OnDestroy unsubscribes. Each kind of callback has a
 * single slot, so a second login or payment replaces the callback of the first.
 */
#include "net/sdk/sdk_helper.h"

#include "content/localisation/lan_hint_item.h"
#include "core/app/app_data.h"
#include "core/messages/msg_center.h"
#include "core/settings/pref_helper.h"
#include "core/time/time_texts.h"
#include "core/upcalls.h"
#include "engine/base/enum_names.h"
#include "engine/base/md5.h"
#include "engine/base/random.h"
#include "engine/base/strings.h"
#include "engine/platform/device.h"
#include "engine/ui/events/input.h"
#include "net/sdk/desktop_java_side.h"

namespace brenix {
namespace {

// The messages that scripts send to the bridge.
constexpr int kShowRewardVideo = 2024;
constexpr int kFacebookChangeAccount = 2026;
constexpr int kUpdateLevel = 2031;
constexpr int kUpdateVip = 2032;
constexpr int kCopyToClipboard = 2033;
constexpr int kOpenCustomerService = 10001;
constexpr int kOpenForum = 10004;
constexpr int kChangeAccount = 10007;
constexpr int kOpenPushView = 10012;
// Out of line with its neighbours, but it is the id that scripts send.
constexpr int kOpenUserAgreement = 100010;

// The Java side's callbacks that are only passed on to the scripts.
struct Relay {
  // Compared exactly in OnMessage. Where init, MakeHandlers or SetPushOpened hands such a name to
  // the Java side, it must be spelt the same here.
  std::string_view callback;
  int msg;
  // False broadcasts an empty Value in place of the argument that came.
  bool withText = true;
};

constexpr Relay kRelays[] = {
    {"loginSuccess", 2100},
    {"doLogout", SysMsgDef::Notify_SessionExpired, false},
    {"OnUpRewardVedioGetReward", 2025, false},
    {"OnUpRewardVedioDontReady", 2028, false},
    {"OnOpenCustomerServiceSuccess", 10002},
    {"OnOpenCustomerServiceFaild", 10003},
    {"OnOpenForumSuccess", 10005},
    {"OnOpenForumFaild", 10006},
    {"OnChangeAccountConfirm", 10008},
    {"OnChangeAccountCancel", 10009},
    {"OnUserAgreementConfirm", 10011},
    {"OnOpenPushViewSuccess", 10013},
    {"OnOpenPushViewClosed", 10014},
    {"OnOpenPushViewFailed", 10015},
    {"OnSetPushOpenedSuccess", 10016},
    {"OnLogoutConfirm", 10017},
    {"OnLogoutCancel", 10018},
};

const RegisterComponent<SDKHelper> kRegistered;

// A missing answer reads as an empty text, so callers have one case to handle instead of two.
std::string TextOf(const Value& value) { return value.IsNothing() ? "" : value.ToString(); }

void Quit() { Application::Current().RequestQuit(); }

std::string MakeUpIdentifier() {
  // Seconds are counted from 08:00 UTC on 1 January 1970. At 28,810,000 Unix milliseconds the
  // difference is 10,000, which gives 10 and is printed as A in hexadecimal.
  constexpr int64_t kEpoch = 8 * kMillisecondsPerHour;
  constexpr double kMicrosecondsPerSecond = 1e6;
  constexpr int kRandomBound = 1'000'000'000;
  const Clock& clock = GetClock();
  return Md5Hex(
      fmt::format("{}-android-{:X}-{:X}-{:X}", Device::Current().systemLanguage,
                  RoundToLong(static_cast<double>(clock.UnixMilliseconds() - kEpoch) / kMillisecondsPerSecond),
                  RoundToLong(clock.Time() * kMicrosecondsPerSecond), Random::Range(0, kRandomBound)));
}

}  // namespace

void SDKHelper::init() {
  // Built once and kept, because OnDestroy must hand Unsubscribe the same handlers that were
  // subscribed here.
  if (handlers_.empty()) handlers_ = MakeHandlers();
  for (const auto& [msg, handler] : handlers_) MsgCenter::Subscribe(msg, handler);
  if (activity_) return;
  // Set before "_init" goes out, since Call fails while there is no activity. From then on a
  // repeated init returns above and does not send "_init" again.
  activity_ = CurrentJavaSide();
  // Name() tells the Java side which scene object to answer. The five names after it must be known
  // to OnMessage, either in kRelays or in its chain of comparisons.
  Call("_init", {Name(), "loginSuccess", "loginFail", "paySuccess", "payFail", "doLogout", udid()});
}

// They may capture `this`, since OnDestroy takes them out of the message centre.
std::vector<std::pair<int, MsgAction>> SDKHelper::MakeHandlers() {
  // The handler keeps its own copy of the callback names but only the pointer to the method name,
  // so pass a string literal.
  const auto calling = [this](const char* method, ValueList callbacks) {
    return [=, this](const Value&) { Call(method, callbacks); };
  };
  const auto callingWithText = [this](const char* method, ValueList callbacks) {
    return [=, this](const Value& text) {
      // Copied for each message, because the text is put in front of the names. The text "5" for
      // the reward video gives "5" and then the two callback names, and the kept list stays as it
      // was for the next message.
      ValueList arguments = callbacks;
      arguments.emplace(arguments.begin(), TextOf(text));
      Call(method, arguments);
    };
  };
  const auto keepHints = [this](const Value& hints) {
    auto* item = hints.AsObject<LanHintItem>();
    // The share keeps the hints alive after the message is over. A payload of another type clears
    // them, and ExitMsgBox then does nothing.
    hintItem_ = item ? ShareOf(*item) : nullptr;
  };
  const auto changeAccount = [this](const Value& payload) {
    // The script's callback lands in loginCallBack_, so it replaces one that login left there.
    FacebookChangeAccount([callback = CallbackIn(payload)](const std::string& text) { callback({text}); });
  };
  return {
      {SysMsgDef::Notify_Hint, keepHints},
      {kShowRewardVideo,
       callingWithText("ShowUpRewardVedio", {"OnUpRewardVedioGetReward", "OnUpRewardVedioDontReady"})},
      {kFacebookChangeAccount, changeAccount},
      {kUpdateLevel, [this](const Value& text) { ReportIfChanged(text, level_, "_onUpdateLevel"); }},
      {kUpdateVip, [this](const Value& text) { ReportIfChanged(text, vip_, "_onUpdateVip"); }},
      {kCopyToClipboard, callingWithText("_copyTextToClipboard", {})},
      {kOpenCustomerService,
       calling("uniOpenCustomerService", {"OnOpenCustomerServiceSuccess", "OnOpenCustomerServiceFaild"})},
      {kOpenForum, calling("uniOpenForum", {"OnOpenForumSuccess", "OnOpenForumFaild"})},
      {kChangeAccount, calling("uniChangeAccount", {"OnChangeAccountConfirm", "OnChangeAccountCancel"})},
      {kOpenUserAgreement, calling("uniOpenUserAgreement", {"OnUserAgreementConfirm"})},
      {kOpenPushView,
       callingWithText("uniOpenPushView", {"OnOpenPushViewSuccess", "OnOpenPushViewClosed", "OnOpenPushViewFailed"})},
  };
}

void SDKHelper::ReportIfChanged(const Value& text, int& reported, const char* method) {
  const std::optional<int> number = ParseInt(TextOf(text));
  if (!number) Fail("\"{}\" is no decimal number", TextOf(text));
  // The exchange stores the new number and yields the old one. With level_ at 1, the text "1"
  // sends nothing, "2" sends 2, and a second "2" sends nothing. The number counts as reported even
  // if the call then throws.
  if (std::exchange(reported, *number) != *number) Call(method, {*number});
}

void SDKHelper::OnDestroy() {
  for (const auto& [msg, handler] : handlers_) MsgCenter::Unsubscribe(msg, handler);
}

void SDKHelper::OnUpdate() {
  if (!Shared<Input>().BackKeyReleased()) return;
  // The activity is tested first, since enableSDK and SDKQuit fail without one. Before init the
  // back key therefore goes to the game's own quit box.
  if (activity_ && enableSDK() && SDKQuit()) {
    Call("onBackPressed");
  } else {
    ExitMsgBox();
  }
}

// Returns whether the name was known. The relays are tried first, so a name that is listed there
// never reaches the comparisons below them.
bool SDKHelper::OnMessage(std::string_view name, const Value& argument) {
  for (const Relay& relay : kRelays) {
    if (relay.callback != name) continue;
    MsgCenter::Broadcast(relay.msg, relay.withText ? argument : Value());
    return true;
  }
  if (name == "loginFail") {
    loginCallBack_(TextOf(argument));
  } else if (name == "paySuccess") {
    // Stored before the callback runs, because the callback of a store payment takes the receipt
    // out of googleData_.
    googleData_ = TextOf(argument);
    payCallBack_(true);
  } else if (name == "payFail") {
    payCallBack_(false);
  } else if (name == "doWarningAction") {
    doWarningSure_();
  } else if (name == "ConfirmQuit") {
    Quit();
  } else if (name == "ExitMsgBox") {
    ExitMsgBox();
  } else {
    return false;
  }
  return true;
}

Value SDKHelper::Call(const std::string& method, const ValueList& arguments) const {
  if (!activity_) Fail("There is no activity to call \"{}\" on: call init first", method);
  return activity_->CallActivity(method, arguments);
}

std::string SDKHelper::AskText(const std::string& method) const { return TextOf(Call(method)); }

void SDKHelper::SetPushOpened(bool opened) { Call("uniSetPushOpened", {opened, "OnSetPushOpenedSuccess"}); }

const std::string& SDKHelper::GoogleADs() {
  if (googleADs_.empty()) googleADs_ = AskText("googleInit");
  return googleADs_;
}

std::string SDKHelper::udid() const {
  constexpr const char* kKey = "Guid";
  if (!Device::Current().identifier.empty()) return Device::Current().identifier;
  PrefHelper& preferences = PrefHelper::instance();
  if (preferences.checkString(kKey).empty()) preferences.saveString(kKey, MakeUpIdentifier());
  return preferences.checkString(kKey);
}

std::string SDKHelper::os() const { return Device::Current().operatingSystem; }
std::string SDKHelper::device() const { return Device::Current().model; }
std::string SDKHelper::deviceName() const { return Device::Current().name; }
std::string SDKHelper::deviceType() const { return std::string(NameOf(Device::Current().type)); }
bool SDKHelper::isWiFi() const { return Device::Current().reachability == Reachability::LocalNetwork; }

void SDKHelper::login(ActionStringDelegate callback) {
  // Kept before the call goes out, so that a "loginFail" that arrives during the call already
  // finds it.
  loginCallBack_ = std::move(callback);
  Call("Login");
}

void SDKHelper::FacebookChangeAccount(ActionStringDelegate callback) {
  loginCallBack_ = std::move(callback);
  Call("facebookChangeAccount");
}

void SDKHelper::logout() {
  // enableSDK is itself a call to the Java side, so this needs init even when the SDK turns out to
  // be off.
  if (enableSDK()) Call("logout");
}

void SDKHelper::openUserCenter() {
  if (enableSDK()) Call("openUserCenter");
}

void SDKHelper::createRole(const std::string& zone, const std::string& userId, const std::string& playerName) {
  Call("_createRole", {zone, userId, playerName});
}

void SDKHelper::enterGame(const std::string& zone, const std::string& userId, const std::string& playerName, int level,
                          int vip) {
  // "_enterGame" carries both numbers, so they count as reported, and ReportIfChanged later sends
  // only what differs from them.
  level_ = level;
  vip_ = vip;
  AppData::instance().IsLogined = true;
  Call("_enterGame", {zone, userId, playerName, level, vip});
}

void SDKHelper::gameUpdate(const std::string& url, bool /*download*/) { Call("_gameUpdate", {url}); }

void SDKHelper::newGuide(int guideId) { Call("_newGuide", {guideId}); }

void SDKHelper::LogEventBySDK(const std::string& eventName, MaybeText args) {
  // An absent text goes out as an empty Value, which stays distinct from the empty text that is
  // the default.
  Call("_logEvent", {eventName, args ? Value(*args) : Value()});
}

void SDKHelper::OnRegister(const std::string& accountId) { Call("OnRegister", {accountId}); }

void SDKHelper::OnLogin(const std::string& accountId) { Call("OnLogin", {accountId}); }

void SDKHelper::OnCharging(const std::string& transID, const std::string& currencyType, double amount) {
  // The amount travels as text, in the shortest form that reads back as the same double: 4.99
  // becomes "4.99".
  Call("OnCharging", {transID, currencyType, fmt::format("{}", amount)});
}

void SDKHelper::OnChargeFinished(const std::string& transID, const std::string& payType,
                                 const std::string& currencyType, double amount) {
  Call("OnChargeFinished", {transID, payType, currencyType, fmt::format("{}", amount)});
}

void SDKHelper::OnSetFloatingWindowVisible(bool visible) { Call("OnSetFloatingWindowVisible", {visible}); }

void SDKHelper::ShowWarning(const std::string& title, const std::string& content, const std::string& suretitle,
                            ActionDelegate OnSureClickMethod) {
  doWarningSure_ = std::move(OnSureClickMethod);
  // The Java side answers by sending "doWarningAction" to this object, and OnMessage then runs the
  // delegate kept above. A second warning replaces that delegate.
  Call("ShowWarning", {title, content, suretitle, Name(), "doWarningAction"});
}

void SDKHelper::ShowLoading() { Call("ShowLoading"); }

void SDKHelper::ExitMsgBox(const Value& /*value*/) {
  // The texts of the box come only with Notify_Hint, so a back key press before that message has
  // no effect here.
  if (!hintItem_) return;
  Upcalls::Current().showQuitBox(hintItem_->Hint, hintItem_->QuitGame, hintItem_->cancel, hintItem_->sure, Quit);
}

}  // namespace brenix
