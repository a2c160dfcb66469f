/*
 * Checks what the SDK helper and the native bridge do with a Java side and without one. Sdk
 * installs a recorder in place of the Java activity: scripts call the helper, the recorder writes
 * each call down as text, and CallBack plays the answers that Java would post. Payment adds a
 * server session, because orders and receipts go through the game server as well. Desktop tests
 * have no Java side and expect simulated answers instead.
 */
#include "content/localisation/lan_hint_item.h"
#include "core/messages/msg_center.h"
#include "core/upcalls.h"
#include "engine/base/strings.h"
#include "engine/platform/device.h"
#include "engine/platform/java_bridge.h"
#include "engine/ui/events/input.h"
#include "net/http/messages.h"
#include "proto/payment.pb.h"
#include "tests/support/net_test.h"

namespace brenix {
namespace {

using testing::HasSubstr;

// Answers the questions that it has answers for, and records every other call.
struct RecordingJavaSide : JavaSide {
  // A method with an entry in answers counts as a question: it returns the entry and leaves no
  // trace in calls. Texts are quoted and other values are not, so '6' and 6 can be told apart in
  // what a test expects.
  Value CallActivity(const std::string& method, const ValueList& arguments) override {
    if (const auto answer = answers.find(method); answer != answers.end()) return answer->second;
    std::vector<std::string> texts;
    for (const Value& argument : arguments) {
      texts.push_back(argument.Is(Value::Kind::Text) ? "'" + argument.AsText() + "'" : argument.ToString());
    }
    calls.push_back(method + "(" + Join(texts, ", ") + ")");
    return {};
  }
  // Helper calls always throw, which lets the tests see how the bridge treats a failing one.
  Value CallHelper(const std::string&, const std::string& method, const ValueList&) override { Fail("no {}", method); }

  // Tests change these entries while they run, to switch the SDK on for example.
  ValueMap answers = {{"enableSDK", false},
                      {"needCheckPay", false},
                      {"_SDKQuit", true},
                      {"googleInit", ""},
                      {"payCheckUrl", "takeOrder"}};
  std::vector<std::string> calls;
};

class Sdk : public NetTest {
 protected:
  // The identifier and the Java side must be in place before init, which passes the one to the
  // other. The resulting call is kept apart, so every test starts with an empty record.
  Sdk() {
    Device::Current().identifier = "phone";
    JavaBridge::Current().Install(java);
    Run("sdk = Lib.SDKHelper.instance; sdk:init()");
    initCall = TakeCalls();
  }

  // Taking the calls also empties the record, so each check sees just what came after the last
  // one.
  std::string TakeCalls() { return Join(std::exchange(java->calls, {}), "; "); }

  // Goes by object and method name, as Java does. A frame is run afterwards so that the posted
  // call has been carried out when this returns.
  void CallBack(const char* name, const char* text = "") {
    JavaBridge::Current().Post("__SDKHelper", name, text);
    RunFrame(0);
  }

  // Initialised before the constructor body runs, which installs it there.
  const std::shared_ptr<RecordingJavaSide> java = std::make_shared<RecordingJavaSide>();
  std::string initCall;
};

TEST_F(Sdk, InitialisesTheJavaSideOnceButSubscribesAgainAfterARelaunch) {
  EXPECT_EQ(initCall,
            "_init('__SDKHelper', 'loginSuccess', 'loginFail', 'paySuccess', 'payFail', 'doLogout', 'phone')");
  // Clearing the message centre removes the subscriptions, as a relaunch would. Two more calls of
  // init must bring them back once, not twice, and must not call _init again: a single copy is
  // recorded.
  Run("Lib.MsgCenter.instance:Clear(); sdk:init(); sdk:init(); Lib.MsgCenter.Broadcast(2033, 'copied')");
  EXPECT_EQ(TakeCalls(), "_copyTextToClipboard('copied')");
  // Destruction takes effect with the next frame. After that the helper must no longer react to
  // messages, and using it asks for init.
  Run("Engine.Object.Destroy(sdk.sceneObject)");
  RunFrame();
  Run("Lib.MsgCenter.Broadcast(2033, 'nobody')");
  EXPECT_EQ(TakeCalls(), "");
  EXPECT_THAT(ErrorOf("Lib.SDKHelper.instance:ShowLoading()"), HasSubstr("call init first"));
}

TEST_F(Sdk, TurnsOperationsAndMessagesIntoNativeCalls) {
  // The cases share one helper and build on each other, so their order matters. Level 5 sent twice
  // gives one call, and after enterGame with level 7 a message with '7' gives none. Amounts of
  // money are passed on as text.
  const std::pair<const char*, const char*> cases[] = {
      {"sdk:logout(); sdk:openUserCenter()", ""},
      {"send(2031, '1'); send(2032, '0')", ""},
      {"send(2031, '5'); send(2031, '5'); send(2032, 2)", "_onUpdateLevel(5); _onUpdateVip(2)"},
      {"sdk:enterGame('z', 'u', 'n', 7, 1); send(2031, '7')", "_enterGame('z', 'u', 'n', 7, 1)"},
      {"sdk:gameUpdate('url', true)", "_gameUpdate('url')"},
      {"sdk:LogEventBySDK(Lib.SDKHelper.EVENT_HIDE_ANNOUCEMENT, 'a')", "_logEvent('HideAnnounc', 'a')"},
      {"sdk:OnCharging('t', 'EUR', 6); sdk:OnChargeFinished('t', 'p', 'EUR', 0.99)",
       "OnCharging('t', 'EUR', '6'); OnChargeFinished('t', 'p', 'EUR', '0.99')"},
      {"sdk:ShowWarning('t', 'c', 's')", "ShowWarning('t', 'c', 's', '__SDKHelper', 'doWarningAction')"},
      {"send(2024, 3)", "ShowUpRewardVedio('3', 'OnUpRewardVedioGetReward', 'OnUpRewardVedioDontReady')"},
      {"send(10010); send(100010)", "uniOpenUserAgreement('OnUserAgreementConfirm')"},
  };
  Run("send = Lib.MsgCenter.Broadcast");
  for (const auto& [code, calls] : cases) {
    Run(code);
    EXPECT_EQ(TakeCalls(), calls) << code;
  }
  // A level that is not a number throws in the handler. The message centre catches and logs that,
  // so the script goes on.
  Run("assert(Lib.AppData.instance.IsLogined); send(2031, 'high')");
  EXPECT_THAT(TakeErrors(), HasSubstr("MsgCenter Broadcast Exception!"));
}

TEST_F(Sdk, PassesCallbacksOnToScripts) {
  // Message 2026 carries a function, which the helper keeps and calls when a login fails. The
  // warning's function is kept in the same way until doWarningAction comes.
  Run(R"(
    for _, id in ipairs({ 2100, 2025, 10018 }) do Lib.MsgCenter.Subscribe(id, noting(id)) end
    Lib.MsgCenter.Broadcast(2026, noting("login failed"))
    sdk:ShowWarning("", "", "", noting("confirmed"))
  )");
  for (const char* name : {"loginSuccess", "loginFail", "doLogout", "OnUpRewardVedioGetReward", "OnLogoutCancel",
                           "doWarningAction", "ConfirmQuit"}) {
    CallBack(name, "text");
  }
  // Most callbacks hand their text on; the reward message arrives without it, and the warning's
  // function is called with no argument.
  EXPECT_EQ(TakeNotes(), "2100 text, login failed text, message 6, 2025 nil, 10018 text, confirmed");
  EXPECT_EQ(Application::Current().ExitCode(), 0);
}

TEST_F(Sdk, AsksForTheAdvertisingParameterUntilThereIsOneAndSendsIt) {
  Connect();
  // An empty answer sends no header and is asked for again at the next request. Once there is a
  // value it is kept, so "second" never shows.
  for (const auto& [answer, header] : {std::pair("", "(absent)"), {"first", "first"}, {"second", "first"}}) {
    java->answers["googleInit"] = answer;
    Run("ask('HttpRequest', 'echo')");
    Settle();
    EXPECT_EQ(Header("googleParam"), header);
  }
}

TEST_F(Sdk, MakesUpAnIdentifierOnce) {
  // Undoes what the fixture set. With no identifier from the device, 32 hexadecimal digits are
  // made up and stored, and later reads must give the same ones.
  Device::Current().identifier.clear();
  const std::string identifier = Eval("sdk.udid").AsText();
  EXPECT_THAT(identifier, testing::MatchesRegex("[0-9a-f]{32}"));
  EXPECT_EQ(Eval("sdk.udid").AsText(), identifier);
  EXPECT_EQ(SavedPreferences().GetString("Guid"), identifier);
}

TEST_F(Sdk, TheBackKeyGoesToTheSdkOrOpensTheQuitBox) {
  ActionDelegate confirm;
  // Keeps the confirming action, so that the test can press the button later.
  Upcalls::Current().showQuitBox = [&](const auto&, const auto& text, const auto&, const auto&, ActionDelegate onSure) {
    Note(text);
    confirm = onSure;
  };
  // A key press and its release, then two frames for them to be handled. Notes show the quit box
  // and calls show the SDK, so one text tells which of them got the key.
  const auto pressBack = [this] {
    for (const bool pressed : {true, false}) Shared<Input>().Post(KeyInput{Key::Back, pressed});
    RunFrames(2);
    return TakeNotes() + TakeCalls();
  };
  // Before the hint texts have arrived there is no question to show, so the key does nothing.
  EXPECT_EQ(pressBack(), "");
  const auto hints = std::make_shared<LanHintItem>();
  hints->QuitGame = "Quit?";
  MsgCenter::Broadcast(SysMsgDef::Notify_Hint, hints);
  EXPECT_EQ(pressBack(), "Quit?");
  java->answers["enableSDK"] = true;
  EXPECT_EQ(pressBack(), "onBackPressed()");
  // The action of the earlier box still works and ends the application.
  confirm();
  EXPECT_EQ(Application::Current().ExitCode(), 0);
}

TEST_F(Sdk, AFailingStorageCheckCountsAsEnoughSpace) {
  // The recorder throws for this check, and that must count as enough space, or a device without
  // the check could never go on. The package check below hands its error to the caller instead.
  Run("assert(Lib.NativeBridge.CheckSpaceIsAvailable(1 << 60))");
  EXPECT_THAT(TakeLog(), HasSubstr("Verbose:检测空间足够时报错,不支持检测,报错是no CheckStorageNotEnough"));
  EXPECT_THAT(ErrorOf("Lib.NativeBridge.CheckPackageHasReplaced()"), HasSubstr("no CheckPackageInfoIsReplaced"));
}

class Payment : public Sdk {
 protected:
  // The loading hooks are removed so that the notes hold nothing but the outcome of payments. buy
  // fixes all arguments except the kind, the order and the title, and notes the outcome under the
  // order's name.
  Payment() {
    Connect();
    Run(R"(
      Lib.SysDelegate.showLoading, Lib.SysDelegate.hideLoading = nil, nil
      function buy(kind, order, title)
        sdk:Pay(Lib.PayFunction[kind], 3, 4, "pid", order, 600, "EUR", title, nil, noting(order))
      end
    )");
  }

  // Starts a purchase and lets the store answer it; for paySuccess the text is the receipt, for
  // payFail a reason.
  void BuyInStore(const char* order, const char* callback, const char* receipt) {
    Run(fmt::format("buy('AppleIAP', '{}')", order));
    CallBack(callback, receipt);
  }

  // Lists the checks in the order in which the server received them, repeats included, so a
  // receipt that was sent twice shows twice.
  std::string CheckedReceipts() {
    std::vector<std::string> checks;
    for (const ReceivedRequest& request : server.Game().Requests("checkGoogleOrder")) {
      const AppleIAPReq check = *ParseMessage<AppleIAPReq>(request.bytes);
      checks.push_back(fmt::format("{} {} {} {}", check.orderid(), check.receipt(), check.activityid(), check.payid()));
    }
    return Join(checks, ", ");
  }
};

TEST_F(Payment, ThroughTheSdkHasElevenFieldsAndReportsTheNativeAnswer) {
  // With the SDK on, the order goes to Java as one text with semicolons between its fields.
  // Semicolons in the title and the description become commas to keep the count right. The event
  // name comes last and keeps its own, so "e;f" is still the eleventh field.
  java->answers["enableSDK"] = true;
  Run("sdk:PayWithEvtName(Lib.PayFunction.Kovipay, 3, 4, 'pid', 'o', 600, 'EUR', 'a;b', 'c;', 2, noting('paid'), "
      "'e;f')");
  EXPECT_EQ(TakeCalls(), "Pay('3;4;pid;o;600;EUR;a,b;c,;2;1;e;f')");
  // A failure does not use up the callback: a success that follows is reported too.
  CallBack("payFail");
  CallBack("paySuccess");
  EXPECT_EQ(TakeNotes(), "paid false, paid true");
}

TEST_F(Payment, AfterAServerOrderHasTwelveFieldsUnlessRefused) {
  java->answers["enableSDK"] = java->answers["needCheckPay"] = true;
  TakeOrderResp refusal;
  refusal.set_status(1);
  // The refusal answers the first order only. That order must never reach Java, while the second
  // goes on with the server's signature as its tenth field.
  server.Game().Script("takeOrder", ReplyWith(refusal));
  Run("buy('GM', 'refused'); buy('GM', 'o')");
  EXPECT_EQ(Settle(), "");
  EXPECT_EQ(TakeCalls(), "Pay('3;4;pid;o;600;EUR;;;1;signed-o;0;')");
  EXPECT_EQ(ParseMessage<TakeOrderReq>(server.Game().Requests("takeOrder").at(1).bytes)->ShortDebugString(),
            R"(order_no: "o" pay_id: 4 pay_type: "" device_id: "1" body: "Gem" activityId: 3)");
}

TEST_F(Payment, InTheStoreIsReportedOnlyWhenTheServerAcceptsTheReceipt) {
  // Being logged in makes the receipt go to the server at once; the next test shows that otherwise
  // it waits.
  Run("Lib.AppData.instance.IsLogined = true");
  BuyInStore("good", "paySuccess", "receipt-1");
  EXPECT_EQ(TakeCalls(), "Pay('3;4;pid;good;600;EUR;;;1;')");
  EXPECT_EQ(Settle(), "good true");

  AppleIAPResp refusal;
  refusal.set_result(1);
  server.Game().Script("checkGoogleOrder", ReplyWith(refusal));
  BuyInStore("bad", "paySuccess", "receipt-2");
  EXPECT_EQ(Settle(), "");
  // A receipt that the server has refused is settled. Asking for open orders must not send it
  // again, so the list below has two entries.
  Run("Lib.IAPWrapper.Instance:CheckFailedOrder()");
  Settle();
  EXPECT_EQ(CheckedReceipts(), "good receipt-1 3 4, bad receipt-2 3 4");
  EXPECT_THAT(TakeLog() + TakeWarnings(), testing::Not(HasSubstr("receipt-")));
}

TEST_F(Payment, ReceiptsWaitOnDiskUntilTheirOwnReply) {
  BuyInStore("first", "paySuccess", "r1");
  BuyInStore("failed", "payFail", "reason");
  BuyInStore("second", "paySuccess", "r2");
  BuyInStore("third", "paySuccess", "r3");
  // Nobody is logged in, so nothing is sent. The oldest receipt is kept under the plain keys, and
  // the failed purchase leaves none.
  EXPECT_TRUE(posts.empty());
  EXPECT_EQ(SavedPreferences().GetString("GooglePay_OrderID") + SavedPreferences().GetString("GooglePay_Receipt"),
            "firstr1");

  // The first receipt is accepted, the second meets an error, and the third gets the server's
  // normal answer. An error is no verdict on the receipt, so "second" stays stored and is sent
  // again by the next check, while "third" is not held up by it.
  server.Game().Script("checkGoogleOrder", ReplyWith(AppleIAPResp()));
  server.Game().Script("checkGoogleOrder", ErrorReply(950));
  Run("sdk:CheckFailedOrder()");
  Settle();
  EXPECT_EQ(SavedPreferences().GetString("GooglePay_OrderID"), "second");
  Run("sdk:CheckFailedOrder()");
  Settle();
  EXPECT_EQ(CheckedReceipts(), "first r1 3 4, second r2 3 4, third r3 3 4, second r2 3 4");
  EXPECT_FALSE(SavedPreferences().HasKey("GooglePay_PID") || SavedPreferences().HasKey("GooglePay_Queue"));
}

TEST_F(Payment, OnTheWebOpensOnlyWebAddressesAndEndsWhenTheFocusReturns) {
  // Plays a player who picks the second payment type; the order sent to the server must carry it
  // as "2".
  Upcalls::Current().openPaymentView = [](const ActionIntDelegate& onChoice) { onChoice(2); };
  Device::Current().openUrl = [this](const std::string& url) { Note(url); };
  // Leaving for the browser reports nothing; it is the return of the focus that ends a payment.
  const auto leaveAndReturn = [this] {
    Application::Current().SetFocused(false);
    EXPECT_EQ(TakeNotes(), "");
    Application::Current().SetFocused(true);
    return TakeNotes();
  };
  // Neither an empty address nor a file address may be opened. No payment has begun then, so the
  // return of the focus must not report one.
  for (const char* url : {"", "file:///etc/passwd"}) {
    KovipayOrderResp reply;
    reply.set_pay_url(url);
    server.Game().Script("upOrderToKovi", ReplyWith(reply));
    Run("buy('Kovipay', 'never')");
    EXPECT_EQ(Settle(), "");
    EXPECT_EQ(leaveAndReturn(), "");
  }
  EXPECT_THAT(TakeErrors(), HasSubstr("not opened"));

  Run("buy('Kovipay', 'o')");
  EXPECT_EQ(Settle(), server.Url() + "pay");
  EXPECT_EQ(ParseMessage<KovipayOrderReq>(server.Game().Requests().back().bytes)->pay_type(), "2");
  EXPECT_EQ(leaveAndReturn(), "o true");
  // The payment ended with the first return, so a second one has nothing left to report.
  EXPECT_EQ(leaveAndReturn(), "");
}

using Desktop = NetTest;

TEST_F(Desktop, AnswersEveryCallAndSimulatesLoginAndPayment) {
  Connect();
  // The properties are compared with nil because false and empty text are proper answers. Every
  // operation is called once, so one that cannot do without Java would stop the script, and the
  // subscriptions show which messages are answered.
  Run(R"(
    local sdk = Lib.SDKHelper.instance
    sdk:init()
    for _, name in ipairs({ "zoneTag", "channel", "subChannel", "imei", "androidid", "loginUrl", "payCheckUrl",
                            "needCheckPay", "enableSDK", "SDKQuit", "PushOpened", "GoogleADs", "deviceType" }) do
      assert(sdk[name] ~= nil, name)
    end
    for _, id in ipairs({ 2100, 2025, 10002, 10005, 10008, 10011, 10013, 10014, 10016 }) do
      Lib.MsgCenter.Subscribe(id, function() note(id) end)
    end
    sdk:login()
    for _, id in ipairs({ 2024, 2031, 2032, 2033, 10001, 10004, 10007, 100010, 10012 }) do Lib.MsgCenter.Broadcast(id, "9") end
    sdk.PushOpened = true
    assert(sdk.PushOpened)
    sdk:createRole("z", "u", "n"); sdk:enterGame("z", "u", "n", 1, 0); sdk:newGuide(1); sdk:LogEventBySDK("e")
    sdk:OnRegister("a"); sdk:OnLogin("a"); sdk:OnCharging("t", "c", 1); sdk:OnChargeFinished("t", "p", "c", 1)
    sdk:OnSetFloatingWindowVisible(true); sdk:ShowLoading(); sdk:gameUpdate("https://store.example/", false)
    sdk:Pay(Lib.PayFunction.AppleIAP, 1, 2, "pid", "order", 1, "EUR", "t", "d", noting("paid"))
  )");
  EXPECT_EQ(Settle(), "2100, 2025, 10002, 10005, 10008, 10011, 10013, 10014, 10016, show, paid true, hide");
  EXPECT_THAT(TakeLog(), testing::AllOf(HasSubstr("login is simulated"), HasSubstr("payment is simulated")));
}

TEST_F(Desktop, HasRealHelpersAndConfirmsAnUnseenWarningAfterASecond) {
  // 1 << 62 bytes is more than a disk can offer, so the space check has to give a real answer
  // here. The package counts as replaced until its update time has been recorded.
  Run(R"(
    local Bridge = Lib.NativeBridge
    assert(Bridge.CheckSpaceIsAvailable(1) and not Bridge.CheckSpaceIsAvailable(1 << 62))
    assert(Bridge.CheckPackageHasReplaced())
    Bridge.RecordPackageUpdateTime()
    assert(not Bridge.CheckPackageHasReplaced())
    Bridge.LaunchCustomHeadIcon("7")
    Bridge.Relaunch()
    Lib.SDKHelper.instance:init()
    Lib.SDKHelper.instance:ShowWarning("Title", "Text", "OK", noting("confirmed"))
  )");
  // Three frames make 0.75 seconds, too early for the confirmation, so the one note is the
  // relaunch message. Two more make 1.25 seconds and pass the second after which the warning
  // confirms itself.
  RunFramesOf(3, 0.25);
  EXPECT_EQ(TakeNotes(), "message 23");
  RunFramesOf(2, 0.25);
  EXPECT_EQ(TakeNotes(), "confirmed");
  EXPECT_THAT(TakeWarnings(), HasSubstr("Title: Text [OK]"));
}

}  // namespace
}  // namespace brenix
