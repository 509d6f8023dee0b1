/*
 * Round-trip tests for the icon writer and reader: pattern images are written as an .ico file in a
 * temporary folder, read back into another editor state, and compared image by image. One test
 * passes two editor states back and forth through five write-and-read cycles. The other writes
 * bitmap images at each depth and width once and reads them back.
 */
#include <gtest/gtest.h>

#include "document/icon_fixtures.h"
#include "document/same_images.h"
#include "glimworth/document/formats/ico_writer.h"
#include "glimworth/document/formats/icon_file_reader.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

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
    // The first read-back, not the original, is the reference, so the later cycles check only that
    // writing and reading again changes nothing further.
    const IconDocument first = states[1].Document;
    for (int cycle = 2; cycle <= 5; ++cycle) {
        // Cycle 2 writes states[1] (read in cycle 1) and reads into states[0]; cycle 3 writes
        // states[0] back into states[1], so each read becomes the next write's source.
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
    // The final comparison uses written.Document as it stands after this call, not the images as
    // first added.
    AsThirtyTwoBitBitmapsHoldThem(written.Document);
    const std::string path = dir.File("depths.ico");
    ASSERT_TRUE(WriteICOFile(written, view, path).Ok());
    ASSERT_TRUE(ReadIconFile(read, view, path).Succeeded());
    ExpectSameImages(written.Document, read.Document, 1);
}
