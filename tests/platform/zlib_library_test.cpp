/*
 * Tests ZlibLibrary, which binds the system zlib at run time through Open and offers Crc32,
 * Compress and Uncompress over byte vectors. A moved-from binding reports itself as not loaded and
 * refuses every call.
 */
#include "platform/zlib_library.h"

#include <gtest/gtest.h>

namespace glimworth::platform {
namespace {

TEST(ZlibLibrary, OpensTheSystemLibraryAndCallsIt)
{
    const ZlibLibrary zlib = ZlibLibrary::Open();
    ASSERT_TRUE(zlib.Loaded());
    EXPECT_TRUE(zlib.HasCompress2());
    const std::vector<uint8_t> iend{'I', 'E', 'N', 'D'};
    // A fixed check value for these four bytes, so a wrong polynomial or start value makes this
    // fail.
    EXPECT_EQ(zlib.Crc32(iend), 0xAE426082u);

    std::vector<uint8_t> data(100000);
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<uint8_t>(i * i >> 7);
    const auto packed = zlib.Compress(data);
    ASSERT_TRUE(packed.has_value());
    EXPECT_LT(packed->size(), data.size());
    std::vector<uint8_t> back(data.size());
    EXPECT_EQ(zlib.Uncompress(*packed, back), data.size());
    EXPECT_EQ(back, data);
    // A buffer one byte too small gives no value, not a partial count.
    std::vector<uint8_t> tooSmall(data.size() - 1);
    EXPECT_FALSE(zlib.Uncompress(*packed, tooSmall).has_value());
}

TEST(ZlibLibrary, AnEmptyBindingRefusesEveryCall)
{
    ZlibLibrary opened = ZlibLibrary::Open();
    const ZlibLibrary moved = std::move(opened);
    EXPECT_TRUE(moved.Loaded());
    EXPECT_FALSE(opened.Loaded()); // NOLINT(bugprone-use-after-move): the moved-from state is the point
    const std::vector<uint8_t> data{1, 2, 3};
    std::vector<uint8_t> out(3);
    // An unloaded binding returns 0 for the checksum and no value from both Compress and
    // Uncompress.
    EXPECT_EQ(opened.Crc32(data), 0u);
    EXPECT_FALSE(opened.Uncompress(data, out).has_value());
    EXPECT_FALSE(opened.Compress(data).has_value());
}

} // namespace
} // namespace glimworth::platform
