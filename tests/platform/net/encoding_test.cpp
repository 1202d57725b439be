/*
 * Compares digests and text encodings with fixed expected strings, and new ids with a pattern
 * since they differ on each call. The functions are called directly and need no fixture.
 */
#include "platform/net/encoding.h"

#include <gmock/gmock.h>

#include "platform/net/digest.h"
#include "platform/net/guid.h"

namespace brawnik {
namespace {

TEST(Digest, MatchesThePublishedVectors) {
  const struct {
    std::string key, message, digest;
  } cases[] = {
      // RFC 4231, cases 1, 2 and 6 (a key longer than a block), and the empty key.
      {std::string(20, '\x0b'), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
      {"Jefe", "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
      {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
       "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
      {"", "", "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad"},
  };
  for (const auto& [key, message, digest] : cases) EXPECT_EQ(ToHex(HmacSha256(key, message)), digest) << message;
  EXPECT_EQ(ToHex(Sha256("abc")), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Encoding, Base64PadsAndItsUrlFormDoesNot) {
  const struct {
    std::string bytes, standard, url;
  } cases[] = {{"", "", ""}, {"f", "Zg==", "Zg"}, {"foo", "Zm9v", "Zm9v"}, {"\xfb\xff", "+/8=", "-_8"}};
  // The last case splits into the six-bit values 62, 63 and 60. The first two are where the
  // alphabets differ: + and / in the standard form, - and _ in the one for URLs.
  for (const auto& [bytes, standard, url] : cases) {
    EXPECT_EQ(Base64(bytes), standard);
    EXPECT_EQ(Base64Url(bytes), url);
  }
}

TEST(Encoding, PercentEncodingLeavesOrdinaryIdsAlone) {
  EXPECT_EQ(PercentEncode("aZ09-._~"), "aZ09-._~");
  // Escapes work on bytes, so the two-byte é becomes two of them, in capital hex digits. A space
  // must become %20, not a plus sign.
  EXPECT_EQ(PercentEncode("a/b?c=d&e #\xc3\xa9"), "a%2Fb%3Fc%3Dd%26e%20%23%C3%A9");
  EXPECT_EQ(PercentEncode(""), "");
}

TEST(Guid, IsAFreshVersionFourId) {
  const std::string guid = NewGuid();
  // The 4 is the version; the digit from 8 to b carries the variant bits.
  EXPECT_THAT(guid, testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
  EXPECT_NE(NewGuid(), guid);
}

}  // namespace
}  // namespace brawnik
