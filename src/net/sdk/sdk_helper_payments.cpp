// SDKHelper's purchases: through the platform SDK, through the store with a receipt check, or on a web page.
#include "core/app/app_data.h"
#include "core/upcalls.h"
#include "engine/base/strings.h"
#include "net/http/http_behaviour.h"
#include "net/http/request_names.h"
#include "net/sdk/pending_receipts.h"
#include "net/sdk/sdk_helper.h"
#include "net/sdk/web_viewer.h"
#include "proto/payment.pb.h"

namespace brenix {
namespace {

constexpr int kDefaultTableType = 1;
constexpr int kAccepted = 0;

// Callers name Reply themselves, since the compiler cannot deduce it from a lambda passed as
// onReply.
template <class Reply>
void AskGameServer(std::string name, const google::protobuf::Message& request, Delegate<void(const Reply&)> onReply) {
  HttpBehaviour::instance().GameHttpRequest<Reply>(std::move(name), request, std::move(onReply), /*showLoading=*/true,
                                                   /*retry=*/true);
}

// Any reply settles the check; a failed request leaves it stored.
void SendReceiptCheck(const AppleIAPReq& check, ActionDelegate onAccepted) {
  // The check is captured by value, because the reply comes after the caller's own copy may be
  // gone, and Remove needs its order and receipt.
  AskGameServer<AppleIAPResp>(RequestName::kCheckReceipt, check, [check, onAccepted](const AppleIAPResp& reply) {
    PendingReceipts::Remove(check);
    if (reply.result() == kAccepted) onAccepted();
  });
}

}  // namespace

// One purchase, with absent texts already turned into empty ones. The callbacks below hold copies
// of it, since they run after the paying method has returned.
struct SDKHelper::Purchase {
  // The argument of "Pay". Each way of paying has its own fields between the table type and the event name.
  std::string PayText(const std::vector<std::string>& extraFields) const {
    // A separator in the two free texts would shift every field after it.
    std::string text = fmt::format("{};{};{};{};{};{};{};{};{};", activityId, payId, pid, orderId, money, currency,
                                   ReplaceAll(title, ";", ","), ReplaceAll(desp, ";", ","), tblTypeId);
    // Activity 3, pay id 12, pid "gem", order "A7", money 499, "USD", title "Gems; big", no
    // description, table type 1, the extra field "1" and no event name give
    // "3;12;gem;A7;499;USD;Gems, big;;1;1;".
    for (const std::string& field : extraFields) text += field + ';';
    return text + eventName;
  }

  // GM is sent as 0, Kovipay as 1 and AppleIAP as 2, so reordering the enumerators changes what
  // the Java side receives.
  std::string FunctionField() const { return std::to_string(static_cast<int>(payFunction)); }

  template <class Request>
  Request Order(const std::string& payType) const {
    Request order;
    order.set_order_no(orderId);
    order.set_pay_id(payId);
    order.set_pay_type(payType);
    order.set_device_id("1");
    // The substitute is for the server order alone; PayText sends an empty title as it is.
    order.set_body(title.empty() ? "Gem" : title);
    order.set_activityid(activityId);
    return order;
  }

  // PayWithEvtName fills these by position. Several neighbours have the same type, so a changed
  // order could compile and still mix up the values.
  PayFunction payFunction;
  int activityId;
  int payId;
  std::string pid;
  std::string orderId;
  int money;
  std::string currency;
  std::string title;
  std::string desp;
  int tblTypeId;
  ActionBoolDelegate onFinished;
  std::string eventName;
};

void SDKHelper::Pay(PayFunction payFunction, int activityId, int payId, MaybeText pid, MaybeText orderId, int money,
                    MaybeText currency, MaybeText title, MaybeText desp, ActionBoolDelegate onFinished) {
  PayByType(payFunction, activityId, payId, pid, orderId, money, currency, title, desp, kDefaultTableType, onFinished);
}

void SDKHelper::PayByType(PayFunction payFunction, int activityId, int payId, MaybeText pid, MaybeText orderId,
                          int money, MaybeText currency, MaybeText title, MaybeText desp, int tblTypeId,
                          ActionBoolDelegate onFinished) {
  PayWithEvtName(payFunction, activityId, payId, pid, orderId, money, currency, title, desp, tblTypeId, onFinished, "");
}

void SDKHelper::PayWithEvtName(PayFunction payFunction, int activityId, int payId, MaybeText pid, MaybeText orderId,
                               int money, MaybeText currency, MaybeText title, MaybeText desp, int tblTypeId,
                               ActionBoolDelegate onFinished, MaybeText eventName) {
  DoPay({payFunction, activityId, payId, pid.value_or(""), orderId.value_or(""), money, currency.value_or(""),
         title.value_or(""), desp.value_or(""), tblTypeId, std::move(onFinished), eventName.value_or("")});
}

void SDKHelper::DoPay(const Purchase& purchase) {
  // With the SDK on, payFunction only travels along as a field. With it off, it chooses the way to
  // pay, and GM does nothing, so onFinished is not called.
  if (enableSDK()) {
    payCallBack_ = purchase.onFinished;
    if (needCheckPay()) return PayAfterServerOrder(purchase);
    Call("Pay", {purchase.PayText({purchase.FunctionField()})});
  } else if (purchase.payFunction == PayFunction::AppleIAP) {
    PayInStore(purchase);
  } else if (purchase.payFunction == PayFunction::Kovipay) {
    PayOnWeb(purchase);
  }
}

void SDKHelper::PayAfterServerOrder(const Purchase& purchase) {
  const auto pay = WhileAlive(this, [this, purchase](const TakeOrderResp& reply) {
    // A refused order ends here: no payment starts and onFinished is not called. The server's
    // result goes in front of the function field.
    if (reply.status() == kAccepted) Call("Pay", {purchase.PayText({reply.result(), purchase.FunctionField()})});
  });
  AskGameServer<TakeOrderResp>(payCheckUrl(), purchase.Order<TakeOrderReq>(""), pay);
}

void SDKHelper::PayInStore(const Purchase& purchase) {
  // The caller's onFinished is held back here: it hears of the purchase once the game server
  // accepts the receipt, not when the store reports success.
  payCallBack_ = [this, purchase](bool succeeded) {
    // Taken, so that a receipt can never go out under a later order.
    const std::string receipt = std::exchange(googleData_, {});
    if (!succeeded || receipt.empty()) return;
    AppleIAPReq check;
    check.set_orderid(purchase.orderId);
    check.set_payid(purchase.payId);
    check.set_activityid(purchase.activityId);
    check.set_receipt(receipt);
    // Stored before it is sent, so that a failed request or a closed game leaves it for
    // CheckFailedOrder.
    PendingReceipts::Add(check);
    // Without a login the check only waits in the store, and this purchase's onFinished is not
    // called.
    if (AppData::instance().IsLogined)
      SendReceiptCheck(check, [onFinished = purchase.onFinished] { onFinished(true); });
  };
  // No extra field is passed, so the event name follows the table type directly, unlike in the two
  // SDK payments.
  Call("Pay", {purchase.PayText({})});
}

void SDKHelper::CheckFailedOrder() {
  // All returns a list of its own, so replies that remove stored checks cannot disturb this loop.
  // The purchase callbacks are not stored with the checks, hence the null one.
  for (const AppleIAPReq& check : PendingReceipts::All()) SendReceiptCheck(check, nullptr);
}

void SDKHelper::PayOnWeb(const Purchase& purchase) {
  const auto openPage = [onFinished = purchase.onFinished](const KovipayOrderResp& reply) {
    // Without an address no page opens and onFinished is not called.
    if (!reply.pay_url().empty()) BrenixWebViewer::OpenURL(reply.pay_url(), [onFinished] { onFinished(true); });
  };
  Upcalls::Current().openPaymentView([purchase, openPage](int choice) {
    // The choice made in the payment view becomes the pay type as decimal text, so 2 is sent as
    // "2".
    AskGameServer<KovipayOrderResp>(RequestName::kWebOrder, purchase.Order<KovipayOrderReq>(std::to_string(choice)),
                                    openPage);
  });
}

}  // namespace brenix
