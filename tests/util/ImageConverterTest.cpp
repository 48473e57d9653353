/*
 * Converts generated BMP files to JPEG and decodes the result to compare it with the source
 * pixels. The pictures come from painted(), become files through bmpOf() and pass through the
 * fixture's jpegOf() and errorOf(). Other tests compare header bytes directly, or damage one BMP
 * field at a time and expect a refusal.
 */
#include "util/ImageConverter.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/io/Files.h"
#include "support/TempFolder.h"
#include "util/TestBmp.h"

using namespace engine;
using namespace std::string_literals;

namespace {

Bitmap painted(int width, int height, auto colourAt) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.at(x, y) = colourAt(x, y);
    }
    return picture;
}

/// The largest difference in any channel of any pixel.
int worstError(const Bitmap& one, const Bitmap& other) {
    // A wrong size gives INT_MAX, which fails any bound the tests set. Alpha is not compared.
    if (one.size() != other.size()) return INT_MAX;
    int worst = 0;
    for (int i = 0; i < one.width() * one.height(); ++i) {
        const Color4B a = one.data()[i], b = other.data()[i];
        worst = std::max({worst, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    }
    return worst;
}

class ImageConverterTest : public testing::Test {
protected:
    std::string jpegOf(const Bitmap& picture) {
        EXPECT_TRUE(ImageConverter::Bmp2Jpeg(bmpOf(picture), path));
        return files::read(path).value_or("");
    }
    int errorOf(const Bitmap& picture) { return worstError(Bitmap::decode(jpegOf(picture)), picture); }

    // Must stay above path, whose initializer uses it.
    const TempFolder folder;
    const std::string path = folder.path() + "picture";
};

TEST_F(ImageConverterTest, PicturesOfAnySizeDecodeToWhatWentIn) {
    const auto redCorner = [](int x, int y) { return x < 8 && y < 8 ? Color4B{255, 0, 0} : Color4B{}; };
    // Both slopes stay within a byte: red falls from 200 at x = 0 to 0 at x = 100 and climbs
    // again, and green reaches 228 at y = 99.
    const auto slopes = [](int x, int y) {
        return Color4B{uint8_t(std::abs(x % 200 - 100) * 2), uint8_t(30 + y * 2), 200};
    };
    // Only 16 x 16 fills its 8 x 8 units exactly; the others end inside one. Widths such as 7 also
    // need padded BMP rows, 21 bytes becoming 24.
    for (const auto& [width, height] : {std::pair{16, 16}, {1, 1}, {7, 9}, {34, 17}, {99, 100}, {1300, 3}}) {
        EXPECT_LE(errorOf(painted(width, height, redCorner)), 3) << width << " x " << height;
        EXPECT_LE(errorOf(painted(width, height, slopes)), 6) << width << " x " << height;
    }
}

// A unit that is one strong cosine has one coefficient, after a run of up to 62 zeros.
TEST_F(ImageConverterTest, EveryFrequencyKeepsItsPlaceAndStrength) {
    // The unit's index picks the frequency and the place within it the sample: at = 10 is sample 2
    // of frequency 1. The 64 units of the picture thus cover all pairs of frequencies.
    const auto wave = [](int at) { return std::cos((2 * (at % 8) + 1) * (at / 8) * std::numbers::pi / 16); };
    const Bitmap cosines = painted(64, 64, [&](int x, int y) {
        const auto grey = static_cast<uint8_t>(128 + 120 * wave(x) * wave(y));
        return Color4B{grey, grey, grey};
    });
    EXPECT_LE(errorOf(cosines), 8);
}

TEST_F(ImageConverterTest, NoiseSurvivesWithItsLongCodesAndStuffedBytes) {
    // The fixed seed gives the same noise on each run.
    std::mt19937 random(1);
    const Bitmap noise = painted(64, 64, [&](int, int) {
        return Color4B{uint8_t(random()), uint8_t(random()), uint8_t(random())};
    });
    // In the coded data an FF byte is followed by a zero, so that it is not taken for a marker.
    EXPECT_THAT(jpegOf(noise), testing::HasSubstr("\xFF\0"s));
    EXPECT_LE(errorOf(noise), 128) << "a decoder that loses step is off by nearly 255";
}

TEST_F(ImageConverterTest, TheFileIsABaselineJfif) {
    // A width of 300 needs two bytes, 01 2C, so a swapped byte order would show.
    const std::string file = jpegOf(Bitmap(300, 8, Color4B{}));
    EXPECT_THAT(file, testing::StartsWith("\xFF\xD8\xFF\xE0\0\x10JFIF\0\1\1\0\0\1\0\1\0\0"
                                          "\xFF\xDB\0\x84\0\x08\x06\x06\x07\x06\x05"s));
    EXPECT_THAT(file, testing::HasSubstr("\xFF\xC0\0\x11\x08\0\x08\1\x2C\3\1\x11\0\2\x11\1\3\x11\1"
                                         "\xFF\xC4\1\xA2\0"s));
    EXPECT_THAT(file, testing::HasSubstr("\xFF\xDA\0\x0C\3\1\0\2\x11\3\x11\0\x3F\0"s));
    EXPECT_THAT(file, testing::EndsWith("\xFF\xD9"));

    files::write(path, bmpOf(Bitmap(300, 8, Color4B{})));
    EXPECT_TRUE(ImageConverter::Bmp2Jpeg(path));
    EXPECT_EQ(files::read(path + ".jpg"), file);
}

TEST_F(ImageConverterTest, OtherKindsOfBmpAndLyingHeadersAreRefused) {
    std::string sound = bmpOf(Bitmap(5, 4));
    setBmpField(sound, 2, 0);  // as some writers leave it, so only the pixel count tells of a cut
    const struct {
        const char* what;
        int offset;
        uint32_t value;
    } cases[] = {
        {"longer file", 2, 1000}, {"palette", 10, 58},      {"newer header", 14, 108}, {"no width", 18, 0},
        {"wider", 18, 6},         {"vast", 18, 0x55555556}, {"higher", 22, 5},         {"top-down", 22, -4u},
        {"32 bits", 28, 32},      {"compressed", 30, 1},    {"more pixels", 34, 1000},
    };
    // Each case spoils one field of a fresh copy. The vast width times three wraps to 2 in 32
    // bits, so a row would seem to fit into the file.
    for (const auto& [what, offset, value] : cases) {
        std::string file = sound;
        setBmpField(file, offset, value);
        EXPECT_FALSE(ImageConverter::Bmp2Jpeg(file, path)) << what;
    }
    for (std::size_t size = 0; size < sound.size(); ++size)
        EXPECT_FALSE(ImageConverter::Bmp2Jpeg(sound.substr(0, size), path)) << size;
    EXPECT_FALSE(files::exists(path));

    EXPECT_FALSE(ImageConverter::Bmp2Jpeg(sound, path + "/no/folder"));
    // The unspoiled file passes, so its zero size field was not what caused the refusals above.
    EXPECT_TRUE(ImageConverter::Bmp2Jpeg(sound, path));
}

}  // namespace
