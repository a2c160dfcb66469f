/*
 * Turns bytes into 32-bit words, runs the cipher's rounds over them in place and turns them back
 * into bytes. Encryption appends the byte length as a last word, and decryption uses it to cut off
 * the padding and to check the result. Both sides share Mix and must visit the words in exactly
 * opposite orders.
 */
#include "engine/base/xxtea.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace brenix {
namespace {

static_assert(std::endian::native == std::endian::little, "Words are copied straight from and to the bytes");

using Words = std::vector<uint32_t>;

constexpr size_t kWordSize = sizeof(uint32_t);
constexpr uint32_t kDelta = 0x9E3779B9;

size_t WordsFor(size_t byteCount) { return (byteCount + kWordSize - 1) / kWordSize; }

// Words start as zero, which pads whatever the bytes do not fill; bytes beyond the last word are
// left out.
Words ToWords(std::string_view bytes, size_t wordCount) {
  Words words(wordCount);
  bytes.copy(reinterpret_cast<char*>(words.data()), wordCount * kWordSize);
  return words;
}

std::string ToBytes(const Words& words, size_t byteCount) {
  return {reinterpret_cast<const char*>(words.data()), byteCount};
}

// Short data get more rounds: 2 words take 32, 10 take 11, and from 53 on it stays at 6. An empty
// list would divide by zero, so callers deal with empty data first.
uint32_t RoundsFor(size_t wordCount) { return static_cast<uint32_t>(6 + 52 / wordCount); }

// What one round adds to the word at `index`, made from its two neighbours in the ring.
uint32_t Mix(const Words& words, size_t index, uint32_t sum, const Words& key) {
  const uint32_t before = words[index == 0 ? words.size() - 1 : index - 1];
  const uint32_t after = words[index + 1 == words.size() ? 0 : index + 1];
  const uint32_t shifted = ((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4));
  return shifted ^ ((sum ^ after) + (key[(index ^ (sum >> 2)) & 3] ^ before));
}

}  // namespace

std::string XxteaEncrypt(std::string_view data, std::string_view key) {
  if (data.empty()) return {};
  const Words keyWords = ToWords(key, WordsFor(kXxteaKeySize));
  // One word more than the data need, for the length: 5 bytes take 2 + 1 words and come out as 12
  // bytes.
  Words words = ToWords(data, WordsFor(data.size()) + 1);
  words.back() = static_cast<uint32_t>(data.size());
  for (uint32_t round = 1; round <= RoundsFor(words.size()); ++round) {
    for (size_t i = 0; i < words.size(); ++i) words[i] += Mix(words, i, round * kDelta, keyWords);
  }
  return ToBytes(words, words.size() * kWordSize);
}

std::optional<std::string> XxteaDecrypt(std::string_view data, std::string_view key) {
  if (data.empty()) return std::string();
  if (data.size() % kWordSize != 0 || data.size() < 2 * kWordSize) return std::nullopt;
  const Words keyWords = ToWords(key, WordsFor(kXxteaKeySize));
  Words words = ToWords(data, WordsFor(data.size()));
  for (uint32_t round = RoundsFor(words.size()); round > 0; --round) {
    // Last word first, so that each word's neighbours hold the values they had when encryption
    // changed it.
    for (size_t i = words.size(); i-- > 0;) words[i] -= Mix(words, i, round * kDelta, keyWords);
  }
  const size_t length = words.back();
  // With 3 words the length must lie between 5 and 8, so the cut below stays inside the data.
  if (WordsFor(length) != words.size() - 1) return std::nullopt;
  return ToBytes(words, length);
}

}  // namespace brenix
