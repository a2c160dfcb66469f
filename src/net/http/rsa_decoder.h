// Fetches the content key from the login server, and fills the application's ContentKey with it.
#pragma once

#include <optional>
#include <string>

#include "core/callbacks.h"
#include "core/singleton.h"

namespace brenix {

class RSADecoder : public SingletonBehaviour<RSADecoder> {
 public:
  // Asks at least once, and again and again until a key arrives.
  void CheckRSAKey(ActionDelegate onFinished);
  // Takes the key from a reply's two texts. False, with the old key kept, when they do not give one.
  bool ResetXxKey(const std::string& privateKey, const std::string& decryptKey);

  // Nothing when the data were not encrypted with the content key.
  std::optional<std::string> Decode(const std::string& data) const;

 private:
  Routine FetchKey(ActionDelegate onFinished);
};

}  // namespace brenix
