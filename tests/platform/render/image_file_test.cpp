/*
 * Encodes pictures, decodes them again and compares the pixels, then feeds broken input to the
 * decoders, which must return nothing rather than fail otherwise.
 */
#include "platform/render/image_file.h"

#include <gtest/gtest.h>

#include "platform/runtime/random.h"

namespace brawnik {
namespace {

Texture Noise() {
  Texture noise(61, 47);
  // The fixed seed gives the same noise on each call.
  Random random{1};
  for (Pixel& pixel : noise.Pixels()) {
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b, &pixel.a}) *channel = random.Next(0, 256);
  }
  return noise;
}

TEST(ImageFiles, PngKeepsEveryPixelAndJpegTheLook) {
  const Texture noise = Noise();
  EXPECT_TRUE(std::ranges::equal(DecodeImage(EncodePng(noise)).value().Pixels(), noise.Pixels()));
  // JPEG loses detail, so for noise only the size is compared; a flat colour may be off by 2.
  EXPECT_EQ(DecodeImage(EncodeJpeg(noise, 100)).value().Area(), noise.Area());

  const Pixel orange = DecodeImage(EncodeJpeg(Texture(16, 16, {250, 120, 10}), 100)).value().At(8, 8);
  EXPECT_NEAR(orange.r, 250, 2);
  EXPECT_NEAR(orange.b, 10, 2);
}

TEST(ImageFiles, DamagedBytesGiveNothing) {
  // The cut files begin correctly, so a valid start alone must not be enough.
  for (const std::string& bytes : {std::string{}, std::string{"not a picture"}, EncodePng(Noise()).substr(0, 200),
                                   EncodeJpeg(Noise(), 100).substr(0, 40)}) {
    EXPECT_FALSE(DecodeImage(bytes));
    EXPECT_FALSE(DrawSvg(bytes, 10));
  }
}

}  // namespace
}  // namespace brawnik
