/*
 * Checks XXTEA, MD5 and Base64 against fixed answers, and expects the two reversible ones to
 * return no value for damaged input.
 */
#include <gtest/gtest.h>

#include "engine/base/base64.h"
#include "engine/base/md5.h"
#include "engine/base/xxtea.h"

namespace brenix {
namespace {

TEST(Xxtea, GivesTheKnownAnswersAndUndoesThem) {
  // Data is padded to a multiple of 4 bytes and grows by one more word: 14 bytes become 16 + 4 =
  // 20. Keys shorter and longer than 16 bytes are accepted.
  const struct {
    const char *data, *key, *hex;
  } cases[] = {
      {"a", "k", "2191c93c339a202e"},
      {"Hello, heroes!", "0123456789abcdef", "219e3347cb6c2485c91249e4d9da728e211a79bd"},
      {"twelve bytes", "a key longer than sixteen bytes", "2d7cc99e84e3b04be74ecf80ca984241"},
      {"", "k", ""},
  };
  for (const auto& [data, key, hex] : cases) {
    const std::string encrypted = XxteaEncrypt(data, key);
    EXPECT_EQ(ToHex(encrypted), hex);
    EXPECT_EQ(XxteaDecrypt(encrypted, key), data);
  }
}

TEST(Xxtea, RefusesAWrongKeyAndCutData) {
  const std::string encrypted = XxteaEncrypt("Hello, heroes!", "right");
  EXPECT_FALSE(XxteaDecrypt(encrypted, "wrong"));
  // Tries 1 to 19 of the 20 bytes, including cuts at a whole word such as 16.
  for (size_t length = 1; length < encrypted.size(); ++length) {
    EXPECT_FALSE(XxteaDecrypt(encrypted.substr(0, length), "right")) << length;
  }
}

TEST(Md5, GivesTheKnownAnswers) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Base64, KeepsEveryLengthOfPadding) {
  const std::pair<std::string, const char*> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {{"\xff\xfe\0\0", 4}, "//4AAA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text), bytes);
  }
  EXPECT_EQ(Base64Decode(" Zm9v\r\nZg==\n"), "foof");
}

TEST(Base64, RefusesOtherText) {
  // Covers missing padding, too few digits, data after padding, and characters outside the
  // alphabet.
  for (const char* text : {"Zg", "Z===", "Zg=A", "Zg==Zg==", "Zm9*", "Zm9v----"}) {
    EXPECT_FALSE(Base64Decode(text)) << text;
  }
}

}  // namespace
}  // namespace brenix
