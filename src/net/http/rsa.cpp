/*
 * Decrypts a short text with an RSA private key that arrives as XML. LoadKey collects the key's
 * numbers into an OpenSSL parameter list and builds the key from it, and Decrypt runs one PKCS#1
 * v1.5 decryption with that key. Both may return early with nothing and leave OpenSSL's error
 * queue as it is, because RsaDecrypt empties it once after either outcome.
 */
#include "net/http/rsa.h"

#include <vector>

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>
#include <pugixml.hpp>

#include "engine/base/base64.h"
#include "net/http/openssl_pointer.h"

namespace brenix {
namespace {

using Key = OpenSslPointer<EVP_PKEY, EVP_PKEY_free>;
using KeyContext = OpenSslPointer<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

const unsigned char* Unsigned(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

Key LoadKey(std::string_view xml) {
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return nullptr;

  const OpenSslPointer<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
  std::vector<OpenSslPointer<BIGNUM, BN_clear_free>> numbers;  // The builder only points at them.
  for (const auto& [element, openSslName] : kRsaKeyNumbers) {
    const std::optional<std::string> bytes = Base64Decode(document.child(kRsaKeyElement).child_value(element));
    // A missing child reads as empty text, so an absent number ends here just like one that is not
    // Base64.
    if (!bytes || bytes->empty()) return nullptr;
    numbers.emplace_back(BN_bin2bn(Unsigned(*bytes), static_cast<int>(bytes->size()), nullptr));
    if (!OSSL_PARAM_BLD_push_BN(builder.get(), openSslName, numbers.back().get())) return nullptr;
  }

  const OpenSslPointer<OSSL_PARAM, OSSL_PARAM_free> parameters(OSSL_PARAM_BLD_to_param(builder.get()));
  const KeyContext context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  // Stays null when either call below fails, and the caller takes a null key as a failed load.
  EVP_PKEY* key = nullptr;
  if (EVP_PKEY_fromdata_init(context.get()) > 0) {
    EVP_PKEY_fromdata(context.get(), &key, EVP_PKEY_KEYPAIR, parameters.get());
  }
  return Key(key);
}

std::optional<std::string> Decrypt(EVP_PKEY& key, std::string_view encrypted) {
  const KeyContext context(EVP_PKEY_CTX_new(&key, nullptr));
  // Goes in as the room in the buffer and comes out as the length of the text. A 2048-bit key
  // gives 256 bytes of room, of which the padding leaves at most 245 for text, so the string is
  // cut afterwards.
  auto length = static_cast<size_t>(EVP_PKEY_get_size(&key));
  std::string plain(length, '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  if (EVP_PKEY_decrypt_init(context.get()) <= 0 ||
      EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) <= 0 ||
      EVP_PKEY_decrypt(context.get(), out, &length, Unsigned(encrypted), encrypted.size()) <= 0) {
    return std::nullopt;
  }
  plain.resize(length);
  return plain;
}

}  // namespace

std::optional<std::string> RsaDecrypt(std::string_view privateKeyXml, std::string_view encrypted) {
  const Key key = LoadKey(privateKeyXml);
  std::optional<std::string> plain = key ? Decrypt(*key, encrypted) : std::nullopt;
  // An error left on this thread's queue would be blamed on the next secure transfer.
  ERR_clear_error();
  return plain;
}

}  // namespace brenix
