// The store receipts that the game server has not yet answered for, kept in the preference store across restarts. The
// oldest is under four keys of its own, and the others queue under a fifth. Each change is one save.
#pragma once

#include <vector>

#include "proto/payment.pb.h"

namespace brenix::PendingReceipts {

// Oldest first.
std::vector<AppleIAPReq> All();
void Add(const AppleIAPReq& check);
// The check with that order and receipt, and no other.
void Remove(const AppleIAPReq& check);

}  // namespace brenix::PendingReceipts
