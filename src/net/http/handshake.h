// How the keys of a session are derived, and how the client proves itself in "firstConnect".
#pragma once

#include <string>
#include <string_view>

namespace brenix {

class Config;
class ConnectReq;

// The texts that the login server must hold too. They come from the built-in "config", under these names.
struct HandshakeSettings {
  std::string keyPrefix;
  std::string ivPrefix;
  std::string passPhrase;
  std::string certificateSalt;

  // Fails when one of the four is missing.
  static HandshakeSettings From(const Config& config);

  // The key of the request body of "firstConnect", which is sent before there is a session key.
  std::string RequestKey() const;
  std::string Certificate(std::string_view identifier, std::string_view iv) const;
};

struct SessionSecrets {
  std::string symKey;
  std::string symIV;
};

// Each of the two numbers is drawn from 0 up to, but without, this bound.
inline constexpr int kSessionNumberBound = 1000;

SessionSecrets DeriveSessionSecrets(const HandshakeSettings& settings, std::string_view identifier, int keyNumber,
                                    int ivNumber);

// Fills in the proof of a request whose `uniqueIdentifier` is set.
void SignConnectRequest(ConnectReq& request, const HandshakeSettings& settings, const SessionSecrets& secrets);

}  // namespace brenix
