/*
 * Turns four configured texts, a device identifier and two small numbers into the key and IV of a
 * session, then packs both into the connect request so that a holder of the same texts can recover
 * them.
 */
#include "net/http/handshake.h"

#include "core/settings/config.h"
#include "engine/base/error.h"
#include "engine/base/md5.h"
#include "engine/base/xxtea.h"
#include "net/http/messages.h"
#include "proto/session.pb.h"

namespace brenix {

HandshakeSettings HandshakeSettings::From(const Config& config) {
  const auto text = [&config](const char* key) {
    const std::optional<std::string> value = config.Text(key);
    if (!value) Fail("The built-in \"config\" lacks the text \"{}\", which the handshake needs", key);
    return *value;
  };
  return {text("keyPrefix"), text("ivPrefix"), text("passPhrase"), text("certificateSalt")};
}

std::string HandshakeSettings::RequestKey() const { return Md5(passPhrase); }

std::string HandshakeSettings::Certificate(std::string_view identifier, std::string_view iv) const {
  return Md5(fmt::format("{}{}{}", identifier, certificateSalt, iv));
}

// The numbers go in as decimal text between prefix and identifier: prefix "K", number 7 and
// identifier "ab" give the MD5 of "K7ab".
SessionSecrets DeriveSessionSecrets(const HandshakeSettings& settings, std::string_view identifier, int keyNumber,
                                    int ivNumber) {
  return {.symKey = Md5(fmt::format("{}{}{}", settings.keyPrefix, keyNumber, identifier)),
          .symIV = Md5(fmt::format("{}{}{}", settings.ivPrefix, ivNumber, identifier))};
}

void SignConnectRequest(ConnectReq& request, const HandshakeSettings& settings, const SessionSecrets& secrets) {
  ConnnectReqEncode proof;
  // The certificate is also the key of the encryption below. A holder of the salt can rebuild it
  // from the identifier and the IV, which both travel in the request itself.
  proof.set_certificate(settings.Certificate(request.uniqueidentifier(), secrets.symIV));
  proof.set_randombytes(secrets.symKey);
  request.set_randombytes(secrets.symIV);
  request.set_encodebytes(XxteaEncrypt(SerializeMessage(proof), proof.certificate()));
}

}  // namespace brenix
