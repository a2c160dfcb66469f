// The server's half of "getRSAKey".
#pragma once

#include <string_view>

#include "proto/session.pb.h"

namespace brenix {

// Makes a fresh RSA key, and encrypts the content key for it.
GetRSAKeyResp WrapContentKey(std::string_view contentKey);

}  // namespace brenix
