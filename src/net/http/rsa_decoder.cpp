/*
 * Asks the login server for the content key until one can be decrypted, then stores it in the
 * shared ContentKey that Decode reads. CheckRSAKey starts a routine that sends a request, waits
 * frame by frame for the reply and repeats after a failure. Its callback runs only once a key is
 * in place.
 */
#include "net/http/rsa_decoder.h"

#include "core/content_key.h"
#include "engine/base/base64.h"
#include "net/http/http_behaviour.h"
#include "net/http/rsa.h"

namespace brenix {

const RegisterComponent<RSADecoder> kRegistered;

void RSADecoder::CheckRSAKey(ActionDelegate onFinished) { StartRoutine(FetchKey(std::move(onFinished))); }

Routine RSADecoder::FetchKey(ActionDelegate onFinished) {
  // Empty while a reply is awaited, false after a failed try, true once the key is set. The reply
  // callback shares ownership of it with the routine.
  const auto gotKey = std::make_shared<std::optional<bool>>();
  const MsgAction takeReply = WhileAlive(this, [this, gotKey](const Value& reply) {
    *gotKey = !reply.IsNothing() &&
              ResetXxKey(reply.AsMap().at("privateKey").AsText(), reply.AsMap().at("decryptKey").AsText());
  });
  while (*gotKey != true) {
    // Cleared before the request goes out, because an answer given within the call would otherwise
    // be wiped.
    gotKey->reset();
    HttpBehaviour::instance().CheckRASKey(takeReply);
    // A frame passes even when the request fails at once.
    do {
      co_await NextFrame();
    } while (!gotKey->has_value());
  }
  onFinished();
}

bool RSADecoder::ResetXxKey(const std::string& privateKey, const std::string& decryptKey) {
  const std::optional<std::string> encrypted = Base64Decode(decryptKey);
  std::optional<std::string> key = encrypted ? RsaDecrypt(privateKey, *encrypted) : std::nullopt;
  if (!key) {
    Log::Error("The content key that the server sent cannot be decrypted");
    return false;
  }
  Shared<ContentKey>().Set(std::move(*key));
  return true;
}

std::optional<std::string> RSADecoder::Decode(const std::string& data) const {
  return Shared<ContentKey>().Decode(data);
}

}  // namespace brenix
