/*
 * Checks the text encodings, the hash and the random source against fixed values, and the LZF
 * packer both by round trips and by a hand-made packed string that is then cut short.
 */
#include "platform/storage/encoding.h"

#include <gtest/gtest.h>

#include "platform/storage/lzf.h"

namespace platform {
namespace {

using namespace std::string_literals;

TEST(Encoding, MatchesThePublishedExamples) {
  // The s suffix keeps the zero byte, so the last case encodes four bytes, not three.
  const std::pair<std::string, std::string> cases[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\0"s, "Zm9vAA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    EXPECT_EQ(Base64Decode(text + "\n"), bytes);
  }
  for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Z=g=", "Zm9-"}) EXPECT_EQ(Base64Decode(bad), std::nullopt) << bad;
  // Standard Base64 gives +/8= here; the URL form swaps both signs and drops the padding.
  EXPECT_EQ(Base64UrlEncode("\xfb\xff"), "-_8");
  EXPECT_EQ(HexEncode(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_NE(SecureRandomBytes(16), SecureRandomBytes(16));
}

TEST(Lzf, RestoresWhatShrinksAndWhatDoesNot) {
  // Random bytes hardly shrink, so they cover input that packing cannot make smaller.
  for (const std::string& bytes : {""s, "a"s, std::string(1'000'000, 'a'), SecureRandomBytes(100'000)}) {
    EXPECT_TRUE(LzfDecompress(LzfCompress(bytes)) == bytes) << bytes.size();
  }
}

TEST(Lzf, ReadsTheRawFormatAndRefusesDamageAndExcess) {
  const std::string packed = {0x01, 'a', 'b', 0x40, 0x01};  // Two literals, then four bytes from two back.
  EXPECT_EQ(LzfDecompress(packed, 6), "ababab");
  EXPECT_EQ(LzfDecompress(packed, 5), std::nullopt);
  // The cuts leave, in turn, one literal where two are announced, a back reference without its
  // distance, and a reference with no output before it.
  EXPECT_EQ(LzfDecompress(packed.substr(0, 2)), std::nullopt);
  EXPECT_EQ(LzfDecompress(packed.substr(0, 4)), std::nullopt);
  EXPECT_EQ(LzfDecompress(packed.substr(3)), std::nullopt);
}

}  // namespace
}  // namespace platform
