/*
 * Pins down the byte formats of the network code: RSA decryption, the framing of requests and
 * replies, the keys of a session and the JSON frames of the bus. Most expectations are written out
 * as bytes or built from MD5 and XXTEA, so a change on either side of a format shows up here.
 * Broken input must lead to an error code or an empty result.
 */
#include <gtest/gtest.h>

#include "engine/base/base64.h"
#include "engine/base/md5.h"
#include "engine/base/strings.h"
#include "engine/base/xxtea.h"
#include "net/bus/bridge_msg.h"
#include "net/http/handshake.h"
#include "net/http/rsa.h"
#include "net/http/wire_format.h"
#include "proto/guide.pb.h"
#include "proto/session.pb.h"

namespace brenix {
namespace {

using namespace std::string_literals;

// Made for this test with `openssl genrsa 1024` and `openssl pkeyutl -encrypt -pkeyopt rsa_padding_mode:pkcs1`.
constexpr const char* kPrivateKey =
    "<RSAKeyValue><Modulus>tYSLld2e7pUv/mwUrhQDOeIwHOJDm8jsOOE6rZ2TpkqgjdcQVWcPOV+t1/WjXFHVPMTFAtxWucRq8+DPxHao1LRF"
    "CQUvhOG1hdfrxyWV2JXZTO/SSvKpndhPQ4oFu5csDCIcCaEnPSNW6fJHKPNLn+rq8GauLS13IJRxvuC43Tc=</Modulus><Exponent>AQAB</"
    "Exponent><P>3Y7HjEat5bvAK2NSKXTunCZRJzD5FoapHCqg2E3shXA8q6twHa6xyma8fpPtsJgMeLJJfY4AVxZ2yiInOXbtxw==</P><Q>0bx"
    "QrF904+ZDsRUSolFNySh4JFE/+I7qiMph6h7SuCksYuNdAgW+hsnoeWzpeJ9A1xoNwxoNkO5Y/90nViBVEQ==</Q><DP>dud9qIb2JOkSRTbUj"
    "XM3642U2BesVq6Ga5tlHzES0rpdlTQ4w3VR7XIdj0EMu02ew9fLIRroi9R+hBS4QFrXWQ==</DP><DQ>tkSLb2F9edjQlwITMZCqothSoG0jxO"
    "SemcYXlZi302ektUOVvn4zd3vcVjn6I+NyO/zeXOE1TPB109Xjq4tpoQ==</DQ><InverseQ>L/ZlaxoU0w1C7Uk8N36yLfzEfUV3gR6HZL8Uy"
    "BoDXZF1F7qIaHBAYt7PcCmslc2FNVmkqRYMWq56Kejk+4PLOw==</InverseQ><D>MXNAi71qlNiz0H4lTB9LmbNTJCtH++LK59wEHlQ1azIdd"
    "0bFvl5rOVglhhX3QSlSDFIW0eaxAb7O3E28jGs/Ju3OIZm3O7APcHPORVbuRkC7G43h+l2jcPv4dHlr5iOI3UBwU7F4UvBVWKlOCu4ghziXJ2X"
    "CeTZ0JCpi7tJLc0E=</D></RSAKeyValue>";
constexpr const char* kEncrypted =
    "gxw91G+xLid3opML5bINLS+DYNVjsayU0kV8hFP/5o/8IkBJ/RM4y05xQzcxIqAVPV2GHV8kYpeUa0MNkQbuR7kGZi45kbtQFsKVop23Vbzu4F"
    "XVnPKelUJsOrgZz38G48EcnIjXGid2WRI2jh5fcAOiu22BFm8ckvG9DWhSQ4U=";

TEST(Rsa, DecryptsWhatTheOpenSslCommandEncrypted) {
  EXPECT_EQ(RsaDecrypt(kPrivateKey, *Base64Decode(kEncrypted)), "the content key!");
}

TEST(Rsa, RefusesBrokenKeysAndData) {
  const std::string encrypted = *Base64Decode(kEncrypted);
  // In turn: nothing, XML without an end, a key without parts, one whose D element is renamed, and
  // a modulus that starts with a character outside Base64.
  for (const std::string& key : {""s, "<RSAKeyValue>"s, "<RSAKeyValue/>"s, ReplaceAll(kPrivateKey, "D>", "X>"),
                                 ReplaceAll(kPrivateKey, "<Modulus>", "<Modulus>*")}) {
    EXPECT_FALSE(RsaDecrypt(key, encrypted)) << key;
  }
  EXPECT_FALSE(RsaDecrypt(kPrivateKey, encrypted + encrypted));
  // Without its first byte the data is a different number. Refusing it and decrypting it to
  // something else are both accepted, so only the right text is ruled out.
  EXPECT_NE(RsaDecrypt(kPrivateKey, encrypted.substr(1)), "the content key!");
}

TEST(WireFormat, PutsAZeroBeforeARequestAndSendsAnEmptyOneInTheClear) {
  // The s suffix matters: without it the text would end at its first zero byte.
  EXPECT_EQ(XxteaDecrypt(EncodeRequest("abc", "key"), "key"), "\0abc"s);
  EXPECT_EQ(EncodeRequest("", "key"), "\0\0\0\0"s);
}

TEST(WireFormat, NamesWhatIsWrongWithAReply) {
  // A reply is one flag byte, 16 bytes of MD5 and the body. So 17 bytes leave no body (812), and
  // 18 have one whose digest is wrong (813). The framed cases pass the digest and fail later, in
  // decrypting or parsing, with 800.
  const std::pair<std::string, int> cases[] = {
      {"", 811},
      {std::string(17, 'x'), 812},
      {std::string(18, 'x'), 813},
      {FrameReply(1, "x"), 800},
      {FrameReply(1, "\xff\xff\xff"), 800},
      {FrameReply(0, "x"), 800},
      {FrameReply(0, XxteaEncrypt("\xff\xff\xff", "key")), 800},
      {EncodeReply(HttpResp(), "another key"), 800},
  };
  for (const auto& [body, code] : cases) EXPECT_EQ(std::get<int>(DecodeReply(body, "key")), code) << ToHex(body);
}

TEST(WireFormat, ReadsRepliesThatLackRequiredFields) {
  // The bytes are field 1 with a length of 2 and the text "hi"; no other field is present.
  const std::string success = XxteaEncrypt("\x0a\x02hi", "key");
  EXPECT_EQ(std::get<HttpResp>(DecodeReply('\0' + Md5(success) + success, "key")).resp(), "hi");
  // Field 1 holds the varint 85 07, which is 5 + 7 * 128 = 901. Unlike a successful reply, an
  // error is not encrypted, and its flag here is 0xff, not 1.
  const std::string error = "\x08\x85\x07";
  EXPECT_EQ(std::get<ExceptionDesp>(DecodeReply('\xff' + Md5(error) + error, "key")).code(), 901);
}

TEST(WireFormat, TakesTheFirstNumberOfAnErrorTextAsItsCode) {
  // A sign is ignored and digits end at the first other character. Zero and numbers too large for
  // an int fall back to 800, like a text without digits.
  const std::pair<const char*, int> cases[] = {
      {"HTTP502x 7", 502}, {"-17", 17}, {"no digits", 800}, {"error 0", 800}, {"99999999999", 800}};
  for (const auto& [text, code] : cases) EXPECT_EQ(CodeOfTransferError(text), code) << text;
}

TEST(WireFormat, WritesEveryRequiredFieldOfARequest) {
  // Fields that were never set are written with their zero values: 08 00 is field 1 with 0.
  EXPECT_EQ(ToHex(SerializeMessage(GetRSAKeyReq())), "0800");
  EXPECT_EQ(ToHex(SerializeMessage(GuideFinishedReq())), "0a04080010001000");
  GuideModulePB module;
  module.add_groups()->set_status(2);
  // Field 3 holds the group in 6 bytes: 08 00, then the status as 10 02, then 18 00.
  EXPECT_EQ(ToHex(SerializeMessage(module)), "080010001a06080010021800");
}

TEST(SessionKeys, AreDerivedFromTheTextsTheNumbersAndTheIdentifier) {
  const HandshakeSettings settings{"7kq#", "RM_2", "ropeKNot", "Zq7#sLt"};
  const SessionSecrets secrets = DeriveSessionSecrets(settings, "phone", 7, 999);
  // Text, number and identifier are joined without separators. The first number goes into the key,
  // the second into the IV.
  EXPECT_EQ(secrets.symKey, Md5("7kq#7phone"));
  EXPECT_EQ(secrets.symIV, Md5("RM_2999phone"));
  EXPECT_EQ(settings.RequestKey(), Md5("ropeKNot"));

  ConnectReq request;
  request.set_uniqueidentifier("phone");
  SignConnectRequest(request, settings, secrets);
  const std::string certificate = Md5("phoneZq7#sLt" + secrets.symIV);
  EXPECT_EQ(request.randombytes(), secrets.symIV);
  // The digest encrypts a message that contains the digest itself as field 1 and the session key
  // as field 2, each preceded by its length of 16 (0x10).
  EXPECT_EQ(XxteaDecrypt(request.encodebytes(), certificate), "\x0a\x10" + certificate + "\x12\x10" + secrets.symKey);
}

TEST(BridgeMsg, SurvivesFramesOfAnyShape) {
  // The last text opens 100,000 arrays; it must be refused without exhausting the stack.
  for (const std::string& text : {"[]"s, "7"s, "{"s, "\xff"s, std::string(100'000, '[')}) {
    EXPECT_FALSE(DecodeBridgeMsg(text));
  }
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  // Here the nesting is closed and the frame is valid, so only the unusable parts are lost: msg
  // stays empty, the header with an array is left out, and the number 2 becomes the text "2".
  const auto frame = DecodeBridgeMsg(R"({"type":1,"body":{"msg":)" + deep + R"(},"headers":{"a":2,"b":[]},"x":0})");
  ASSERT_TRUE(frame && frame->body);
  EXPECT_FALSE(frame->body->msg);
  EXPECT_EQ(frame->headers, (BusHeaders{{"a", "2"}}));
}

}  // namespace
}  // namespace brenix
