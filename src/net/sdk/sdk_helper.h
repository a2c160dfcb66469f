// The bridge to the platform SDK on the app's Java side: identity, login, analytics, native dialogs, payments and the
// back key. Calls go out by name, and answers come back as named messages to its scene object. A relaunch leaves it
// alone, so the Java side is initialised once for the process.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

class JavaSide;
class LanHintItem;

enum class PayFunction { GM, Kovipay, AppleIAP };

class SDKHelper : public SingletonBehaviour<SDKHelper> {
 public:
  // A text that a script may leave out.
  using MaybeText = const std::optional<std::string>&;

  static constexpr const char* EVENT_OPEN_GAME = "OpenGame";
  static constexpr const char* EVENT_UNZIP = "Unzip";
  static constexpr const char* EVENT_UNZIP_FINISHED = "UnzipFinished";
  static constexpr const char* EVENT_CHECKUPDATE = "CheckUpdate";
  static constexpr const char* EVENT_UPDATE_FINISHED = "UpdateFinished";
  static constexpr const char* EVENT_DISPLAY_ANNOUCEMENT = "DisplayAnnounc";
  static constexpr const char* EVENT_HIDE_ANNOUCEMENT = "HideAnnounc";
  static constexpr const char* EVENT_OPEN_SDK = "OpenSDK";

  // Subscribes to its messages on every call. Whatever reaches the Java side fails before the first.
  void init();
  bool IsInited() const { return activity_ != nullptr; }

  std::string zoneTag() const { return AskText("_zoneTag"); }
  std::string channel() const { return AskText("_channel"); }
  std::string subChannel() const { return AskText("_subChannel"); }
  std::string imei() const { return AskText("_imei"); }
  std::string androidid() const { return AskText("_androidid"); }
  std::string loginUrl() const { return AskText("loginUrl"); }
  std::string payCheckUrl() const { return AskText("payCheckUrl"); }
  bool needCheckPay() const { return Call("needCheckPay").AsFlag(); }
  bool enableSDK() const { return Call("enableSDK").AsFlag(); }
  bool SDKQuit() const { return Call("_SDKQuit").AsFlag(); }
  bool PushOpened() const { return Call("uniGetPushOpened").AsFlag(); }
  void SetPushOpened(bool opened);
  // Asked for again on every read, until it is not empty.
  const std::string& GoogleADs();

  std::string platform() const { return "android"; }
  std::string idfa() const { return ""; }
  // The device's identifier, or one that is made up once and kept in the preferences.
  std::string udid() const;
  std::string os() const;
  std::string device() const;
  std::string deviceName() const;
  std::string deviceType() const;
  bool isWiFi() const;
  bool allowBackUpdate() const { return true; }

  // The callbacks hear only of a failure. Success is a message.
  void login(ActionStringDelegate callback);
  void FacebookChangeAccount(ActionStringDelegate callback);
  void logout();
  void openUserCenter();

  void createRole(const std::string& zone, const std::string& userId, const std::string& playerName);
  void enterGame(const std::string& zone, const std::string& userId, const std::string& playerName, int level, int vip);
  void gameUpdate(const std::string& url, bool download);
  void newGuide(int guideId);
  void LogEventBySDK(const std::string& eventName, MaybeText args = "");
  void OnRegister(const std::string& accountId);
  void OnLogin(const std::string& accountId);
  void OnCharging(const std::string& transID, const std::string& currencyType, double amount);
  void OnChargeFinished(const std::string& transID, const std::string& payType, const std::string& currencyType,
                        double amount);
  void OnSetFloatingWindowVisible(bool visible);

  // The launcher installs these two as hooks, until the game has a message box and an indicator of its own.
  void ShowWarning(const std::string& title, const std::string& content, const std::string& suretitle,
                   ActionDelegate OnSureClickMethod);
  void ShowLoading();
  // Opens the quit box, once the hint texts have arrived.
  void ExitMsgBox(const Value& value = {});

  void Pay(PayFunction payFunction, int activityId, int payId, MaybeText pid, MaybeText orderId, int money,
           MaybeText currency, MaybeText title, MaybeText desp, ActionBoolDelegate onFinished);
  void PayByType(PayFunction payFunction, int activityId, int payId, MaybeText pid, MaybeText orderId, int money,
                 MaybeText currency, MaybeText title, MaybeText desp, int tblTypeId, ActionBoolDelegate onFinished);
  void PayWithEvtName(PayFunction payFunction, int activityId, int payId, MaybeText pid, MaybeText orderId, int money,
                      MaybeText currency, MaybeText title, MaybeText desp, int tblTypeId, ActionBoolDelegate onFinished,
                      MaybeText eventName);
  // Sends every receipt check that is still waiting for its reply.
  void CheckFailedOrder();

  bool OnMessage(std::string_view name, const Value& argument) override;

 private:
  struct Purchase;

  void OnUpdate() override;
  void OnDestroy() override;

  Value Call(const std::string& method, const ValueList& arguments = {}) const;
  std::string AskText(const std::string& method) const;
  std::vector<std::pair<int, MsgAction>> MakeHandlers();
  void ReportIfChanged(const Value& text, int& reported, const char* method);

  void DoPay(const Purchase& purchase);
  void PayAfterServerOrder(const Purchase& purchase);
  void PayInStore(const Purchase& purchase);
  void PayOnWeb(const Purchase& purchase);

  std::shared_ptr<JavaSide> activity_;
  std::vector<std::pair<int, MsgAction>> handlers_;
  std::shared_ptr<LanHintItem> hintItem_;
  // As last reported to the Java side.
  int level_ = 1;
  int vip_ = 0;
  std::string googleADs_;
  ActionDelegate doWarningSure_;
  ActionStringDelegate loginCallBack_;
  ActionBoolDelegate payCallBack_;
  // The receipt of the last payment that succeeded.
  std::string googleData_;
};

}  // namespace brenix
