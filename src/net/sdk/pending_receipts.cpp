/*
 * Keeps a list of receipt checks in the preference store by reading the whole list, changing it in
 * memory and writing it back. All and Store must agree on the layout: a front check with a
 * positive pay id lies in separate keys, and the rest are serialised into one text.
 */
#include "net/sdk/pending_receipts.h"

#include "engine/base/base64.h"
#include "engine/base/strings.h"
#include "engine/platform/preferences.h"
#include "net/http/messages.h"

namespace brenix::PendingReceipts {
namespace {

constexpr const char* kActivityKey = "GooglePay_ActivityID";
constexpr const char* kOrderKey = "GooglePay_OrderID";
constexpr const char* kReceiptKey = "GooglePay_Receipt";
// Above 0 while the four keys hold a check.
constexpr const char* kPayIdKey = "GooglePay_PID";
// Each request in Base64, with commas between.
constexpr const char* kQueueKey = "GooglePay_Queue";

void Store(const std::vector<AppleIAPReq>& checks) {
  Preferences& preferences = Preferences::Current();
  // Every key goes first, so that no field of an old check survives when the list gets shorter or
  // its front changes.
  for (const char* key : {kActivityKey, kOrderKey, kReceiptKey, kPayIdKey, kQueueKey}) preferences.DeleteKey(key);
  std::vector<std::string> queued;
  for (const AppleIAPReq& check : checks) {
    // Under the four keys, a check without a pay id would read as none.
    if (&check == &checks.front() && check.payid() > 0) {
      preferences.SetInt(kActivityKey, check.activityid());
      preferences.SetString(kOrderKey, check.orderid());
      preferences.SetString(kReceiptKey, check.receipt());
      preferences.SetInt(kPayIdKey, check.payid());
    } else {
      // Pay ids 5 and 7 put the first check under the four keys and the second here. With 0 and 7
      // both come here, and All still returns them in order.
      queued.push_back(Base64Encode(SerializeMessage(check)));
    }
  }
  // Base64 has no comma in its alphabet, so Split undoes this Join exactly.
  if (!queued.empty()) preferences.SetString(kQueueKey, Join(queued, ","));
  preferences.Save();
}

}  // namespace

std::vector<AppleIAPReq> All() {
  const Preferences& preferences = Preferences::Current();
  std::vector<AppleIAPReq> checks;
  if (preferences.GetInt(kPayIdKey) > 0) {
    AppleIAPReq& oldest = checks.emplace_back();
    oldest.set_activityid(preferences.GetInt(kActivityKey));
    oldest.set_orderid(preferences.GetString(kOrderKey));
    oldest.set_receipt(preferences.GetString(kReceiptKey));
    oldest.set_payid(preferences.GetInt(kPayIdKey));
  }
  for (const std::string& text : Split(preferences.GetString(kQueueKey), ",")) {
    // Text that does not decode is parsed as empty bytes. Such a message has no receipt, so the
    // test below drops it.
    std::optional<AppleIAPReq> check = ParseMessage<AppleIAPReq>(Base64Decode(text).value_or(""));
    if (check && check->has_receipt()) checks.push_back(std::move(*check));
  }
  return checks;
}

void Add(const AppleIAPReq& check) {
  std::vector<AppleIAPReq> checks = All();
  checks.push_back(check);
  Store(checks);
}

void Remove(const AppleIAPReq& check) {
  std::vector<AppleIAPReq> checks = All();
  const auto isSame = [&check](const AppleIAPReq& stored) {
    return stored.orderid() == check.orderid() && stored.receipt() == check.receipt();
  };
  // A reply for a check that is already gone changes nothing and costs no save.
  if (std::erase_if(checks, isSame) > 0) Store(checks);
}

}  // namespace brenix::PendingReceipts
