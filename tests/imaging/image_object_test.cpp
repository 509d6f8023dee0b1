/*
 * Checks the image object's pixel storage and lifetime, the whole-file read and replace helpers,
 * and the environment switches that turn the zlib and bridge helpers off. Pixels are written with
 * SetPixel and read back with GetPixel, and BitsPointer shows the stored bytes.
 * EnvironmentOverride scopes each variable so that the switch tests leave the environment as they
 * found it.
 */
#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/imaging/file_access.h"
#include "png_test_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace glimworth {
namespace {

TEST(ImageObjectPixels, SetThenGetIsExactWithStraightStorage)
{
    c32bppDIB image;
    ASSERT_TRUE(image.InitializeDIB(2, 2));
    // Each case gives the input colour, its alpha and whether it is premultiplied, then the plain
    // colour, alpha and premultiplied colour expected back. For example, red 100 at alpha 100
    // premultiplies to 100 × 100 / 255, kept as 39, and premultiplied 80 at alpha 100 reads back
    // plain as 80 × 255 / 100 = 204.
    const struct {
        int32_t colour, alpha;
        bool premultiplied;
        int32_t plain, alphaBack, premultipliedBack;
    } cases[] = {
        {0x123456, 0, false, 0, 0, 0},                 // alpha 0 clears the pixel
        {0x0000FF, 128, false, 0x0000FF, 128, 128},    // red 255 at 128
        {100, 100, false, 100, 100, 39},               // no loss: red 100 stays 100
        {200, 100, true, 199, 100, 78},                // premultiplied above alpha counts as plain
        {80, 100, true, 204, 100, 80},                 // premultiplied comes back as given
        {0xABCDEF, 255, false, 0xABCDEF, 255, 0xABCDEF},
    };
    for (const auto& c : cases) {
        // Every case writes the same pixel, so each read sees only that case's value.
        ASSERT_TRUE(image.SetPixel(1, 0, c.colour, c.alpha, c.premultiplied));
        int32_t alpha;
        EXPECT_EQ(image.GetPixel(1, 0, alpha), c.plain) << std::hex << c.colour;
        EXPECT_EQ(alpha, c.alphaBack);
        EXPECT_EQ(image.GetPixel(1, 0, alpha, true), c.premultipliedBack) << std::hex << c.colour;
    }
    // Rows are stored top first at 4 bytes per pixel, so offset 4 is the second pixel. 0xABCDEF
    // puts EF in the red byte, which comes third.
    const uint8_t* pixel = image.BitsPointer() + 4; // top row, second column: B, G, R, A
    EXPECT_EQ(std::vector<uint8_t>(pixel, pixel + 4), (std::vector<uint8_t>{0xAB, 0xCD, 0xEF, 255}));
}

TEST(ImageObjectPixels, RefusalsOutsideTheImageOrTheAlphaRange)
{
    c32bppDIB image;
    int32_t alpha = 7;
    EXPECT_FALSE(image.SetPixel(0, 0, 1, 255)) << "no image";
    ASSERT_TRUE(image.InitializeDIB(3, 2));
    // Alpha must lie in 0 to 255, and x and y inside the 3 x 2 image.
    for (auto [x, y, a] : {std::tuple{0, 0, 256}, {0, 0, -1}, {3, 0, 255}, {0, 2, 255}, {-1, 0, 255}})
        EXPECT_FALSE(image.SetPixel(x, y, 0xFFFFFF, a));
    // A read outside the image gives -1 and sets alpha to 0.
    EXPECT_EQ(image.GetPixel(3, 0, alpha), -1);
    EXPECT_EQ(alpha, 0);
    // A fresh pixel reads as colour 0.
    EXPECT_EQ(image.GetPixel(0, 0, alpha), 0);
}

TEST(ImageObjectPixels, CreationAndRelease)
{
    c32bppDIB image;
    EXPECT_FALSE(image.HasImage());
    // A negative height is taken by its size.
    ASSERT_TRUE(image.InitializeDIB(16, -16));
    EXPECT_EQ(image.Height(), 16);
    // 16 pixels at 4 bytes each, with no padding.
    EXPECT_EQ(image.scanWidth(), 64);
    EXPECT_TRUE(std::all_of(image.BitsPointer(), image.BitsPointer() + 16 * 64, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(image.Alpha());
    EXPECT_EQ(image.ImageType(), c32bppDIB::BlankImage);
    // A failed InitializeDIB leaves no image, even right after the successful one above.
    for (auto [w, h] : {std::pair{-1, 16}, {16, 0}, {0, 5}, {65536, 65536}}) {
        EXPECT_FALSE(image.InitializeDIB(w, h));
        EXPECT_FALSE(image.HasImage());
        EXPECT_EQ(image.Width(), 0);
    }
    EXPECT_EQ(image.ImageType(), c32bppDIB::NoImage);
}

TEST(FileAccess, ReadsWholeFilesAndReplacesThemWhole)
{
    TempFolder dir;
    const std::string file = dir.File("data.bin");
    EXPECT_FALSE(ReadFileBytes(file).has_value());
    ASSERT_TRUE(WriteFileReplacing(file, {1, 2, 3}));
    ASSERT_TRUE(WriteFileReplacing(file, {4, 5}));
    EXPECT_EQ(ReadFileBytes(file), (std::vector<uint8_t>{4, 5}));
    EXPECT_FALSE(WriteFileReplacing(dir.File("no/such/folder/data.bin"), {1}));
    // Replacing the file left nothing but the data file in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1) << "no temporary file left";
}

// Sets an environment variable for one scope and puts the old value back.
class EnvironmentOverride {
public:
    EnvironmentOverride(const char* name, const char* value) : name_(name)
    {
        // The old value is copied now, since a later setenv may overwrite what getenv pointed to.
        if (const char* old = std::getenv(name))
            old_ = old;
        ::setenv(name, value, 1);
    }
    ~EnvironmentOverride()
    {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }
    // Copying is refused so that the old value is put back only once.
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

private:
    // Points at the caller's string, which must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(CodecSwitches, TheEnvironmentTurnsEachHelperOff)
{
    {
        const EnvironmentOverride noZlib("GLIMWORTH_NO_ZLIB", "1"), noBridge("GLIMWORTH_NO_GDIPLUS", "1");
        const CodecOptions options = CodecOptions::FromEnvironment();
        EXPECT_FALSE(options.useZlib);
        EXPECT_FALSE(options.useBridge);
        EXPECT_FALSE(c32bppDIB::isZlibEnabled());
        EXPECT_FALSE(c32bppDIB().isGDIplusEnabled());
    }
    const EnvironmentOverride other("GLIMWORTH_NO_ZLIB", "0");
    EXPECT_TRUE(CodecOptions::FromEnvironment().useZlib) << "only 1 switches off";
    EXPECT_TRUE(c32bppDIB::isZlibEnabled());
}

} // namespace
} // namespace glimworth
