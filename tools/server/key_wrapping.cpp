/*
 * Each call makes a new RSA key, writes its numbers as Base64 inside XML elements, and encrypts
 * the start of the content key for it. Both go into one reply, which is therefore enough to get
 * the key back. An OpenSSL step that fails ends the call with an exception, so no half-filled
 * reply is returned.
 */
#include "tools/server/key_wrapping.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "engine/base/base64.h"
#include "engine/base/xxtea.h"
#include "net/http/openssl_pointer.h"
#include "net/http/rsa.h"

namespace brenix {
namespace {

// The private key travels in the same reply, so a longer one would hide nothing more and only start slower.
constexpr size_t kKeyBits = 1024;

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("OpenSSL could not wrap the content key");
}

std::string ToXml(const EVP_PKEY& key) {
  std::string numbers;
  for (const auto& [element, openSslName] : kRsaKeyNumbers) {
    BIGNUM* found = nullptr;
    // As `found` is null, OpenSSL allocates the number and the caller owns it; BN_clear_free also
    // wipes its digits.
    Require(EVP_PKEY_get_bn_param(&key, openSslName, &found));
    const OpenSslPointer<BIGNUM, BN_clear_free> number(found);
    std::string bytes(BN_num_bytes(found), '\0');
    BN_bn2bin(found, reinterpret_cast<unsigned char*>(bytes.data()));
    numbers += fmt::format("<{0}>{1}</{0}>", element, Base64Encode(bytes));
  }
  return fmt::format("<{0}>{1}</{0}>", kRsaKeyElement, numbers);
}

std::string Encrypt(EVP_PKEY& key, std::string_view plain) {
  const OpenSslPointer<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(EVP_PKEY_CTX_new(&key, nullptr));
  Require(EVP_PKEY_encrypt_init(context.get()) > 0);
  Require(EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0);
  // RSA output is as long as the modulus: 1024 bits give 128 bytes. The padding takes at least 11
  // of them, so `plain` may have 117 at most.
  std::string encrypted(EVP_PKEY_get_size(&key), '\0');
  size_t length = encrypted.size();
  Require(EVP_PKEY_encrypt(context.get(), reinterpret_cast<unsigned char*>(encrypted.data()), &length,
                           reinterpret_cast<const unsigned char*>(plain.data()), plain.size()) > 0);
  return encrypted;
}

}  // namespace

GetRSAKeyResp WrapContentKey(std::string_view contentKey) {
  // For RSA the size is read from the variable arguments as a size_t, so kKeyBits has to keep that
  // type.
  const OpenSslPointer<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", kKeyBits));
  Require(key != nullptr);
  GetRSAKeyResp reply;
  reply.set_privatekey(ToXml(*key));
  // The cipher ignores the rest, which might not fit into one RSA block.
  reply.set_decryptkey(Base64Encode(Encrypt(*key, contentKey.substr(0, kXxteaKeySize))));
  return reply;
}

}  // namespace brenix
