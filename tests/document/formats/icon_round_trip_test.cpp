#include <gtest/gtest.h>

#include "document/icon_fixtures.h"
#include "glimworth/document/formats/ico_writer.h"
#include "glimworth/document/formats/icon_file_reader.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// Both planes of every image inside its size, with the image records.
void ExpectSameImages(const IconDocument& expected, const IconDocument& actual, int cycle)
{
    ASSERT_EQ(actual.ImageCount(), expected.ImageCount()) << cycle;
    for (int i = 0; i < expected.ImageCount(); ++i) {
        ASSERT_EQ(actual.Info(i), expected.Info(i)) << "cycle " << cycle << " image " << i;
        for (int y = 0; y < expected.Info(i).Height(); ++y)
            for (int x = 0; x < expected.Info(i).Width(); ++x)
                for (int plane : {0, 1})
                    ASSERT_EQ(actual.Pixel(i, x, y, plane), expected.Pixel(i, x, y, plane))
                        << "cycle " << cycle << " image " << i << " pixel " << x << "," << y << " plane " << plane;
    }
}

} // namespace

TEST(IconRoundTrip, PngCompressedIconKeepsItsPixelsOverFiveCycles)
{
    TempFolder dir;
    EditorState states[2];
    DocumentView view;
    IconDocument& original = states[0].Document;
    original.ClearImages();
    AddPatternImage(original, 256, 256, 32, 1, 1);
    AddPatternImage(original, 48, 32, 32, 1, 2);
    AddPatternImage(original, 16, 16, 8, 1, 3);
    AddPatternImage(original, 1, 1, 32, 1, 4);

    const std::string path = dir.File("cycle.ico");
    ASSERT_TRUE(WriteICOFile(states[0], view, path).Ok());
    ASSERT_TRUE(ReadIconFile(states[1], view, path).Succeeded());
    const IconDocument first = states[1].Document;
    for (int cycle = 2; cycle <= 5; ++cycle) {
        EditorState& from = states[(cycle + 1) % 2];
        EditorState& to = states[cycle % 2];
        ASSERT_TRUE(WriteICOFile(from, view, path).Ok()) << cycle;
        ASSERT_TRUE(ReadIconFile(to, view, path).Succeeded()) << cycle;
        ExpectSameImages(first, to.Document, cycle);
    }
}

TEST(IconRoundTrip, BitmapImagesOfEveryDepthReadBackAsWritten)
{
    TempFolder dir;
    EditorState written;
    EditorState read;
    DocumentView view;
    written.Document.ClearImages();
    unsigned seed = 10;
    for (const int16_t depth : {1, 4, 8, 24, 32})
        for (const int width : {1, 5, 33, 256})
            AddPatternImage(written.Document, width, width == 256 ? 256 : 7, depth, 0, seed++);
    // A 32-bit image takes its transparency from alpha: transparent pixels
    // come back with alpha 0, and screen-inverse pixels, which it cannot
    // hold, are written fully transparent and come back as transparent black.
    for (int i = 0; i <= written.Document.LastIcon; ++i)
        for (int y = 0; y < written.Document.Info(i).Height(); ++y)
            for (int x = 0; x < written.Document.Info(i).Width(); ++x) {
                int32_t& colour = written.Document.Pixel(i, x, y, 0);
                if (written.Document.Info(i).BitDepth != 32 || !IsSpecialColor(colour))
                    continue;
                if (colour == InverseColor)
                    colour = 0;
                written.Document.Pixel(i, x, y, 1) = 255;
            }
    const std::string path = dir.File("depths.ico");
    ASSERT_TRUE(WriteICOFile(written, view, path).Ok());
    ASSERT_TRUE(ReadIconFile(read, view, path).Succeeded());
    ExpectSameImages(written.Document, read.Document, 1);
}
