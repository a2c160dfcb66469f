// Any text as the private key that unwraps the content key.
#include "fuzz/target.h"
#include "net/http/rsa.h"

namespace brenix {

void Fuzz(std::string_view input) { RsaDecrypt(input, "wrapped"); }

}  // namespace brenix
