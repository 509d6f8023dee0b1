// Animated cursors written by our writer and read back by our reader: every
// frame's pixels, the rates, the step order, the hotspot and the texts.
#include <gtest/gtest.h>

#include "document/icon_fixtures.h"
#include "document/same_images.h"
#include "glimworth/document/formats/ani_writer.h"
#include "glimworth/document/formats/icon_file_reader.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// One frame: the side of a square image, its bit depth and its display rate.
struct Frame {
    int Side;
    int16_t Depth;
    int16_t Rate;
};

// One document to write: its frames, sequence string, hotspot and the two texts expected back
// after reading.
struct AniCase {
    const char* Name;
    std::vector<Frame> Frames;
    std::string Sequence; // empty: the frames in order
    int16_t HotspotX, HotspotY;
    std::string Title, Author;
};

// The cases cover every depth, rates up to 32767, texts of odd and even length, a text with a
// stored zero, a non-ASCII title and 256-pixel frames.
const AniCase Cases[] = {
    {"EveryDepthAtOneRate", {{32, 1, 6}, {32, 4, 6}, {32, 8, 6}, {32, 24, 6}, {32, 32, 6}}, "", 0, 0, "", ""},
    {"EveryDepthAtItsOwnRateWithOddTitleAndEvenArtist",
     {{32, 32, 1}, {32, 24, 2}, {32, 8, 3}, {32, 4, 60}, {32, 1, 32767}},
     "",
     31,
     31,
     "abc",
     "Me"},
    {"RepeatedStepsWithTheirFramesRates",
     {{48, 32, 10}, {48, 8, 20}, {48, 24, 30}},
     "0,1,0,2,",
     4,
     30,
     "Hourglass",
     ""},
    {"RepeatedStepsAtOneRateAndAnArtistAlone",
     {{16, 4, 5}, {16, 1, 5}},
     "1,1,0,",
     15,
     0,
     "",
     std::string("Tarn\0", 5)},
    {"LargeFramesAndATitleBeyondASCII", {{256, 32, 8}, {256, 24, 9}}, "1,0,", 128, 255, "Größe", "Wide"},
};

class AniRoundTrip : public ::testing::TestWithParam<AniCase> {};

TEST_P(AniRoundTrip, ReadsBackWhatItWrote)
{
    const AniCase& c = GetParam();
    TempFolder dir;
    EditorState written;
    DocumentView view;
    IconDocument& document = written.Document;
    document.ClearImages();
    // Each frame gets its own pattern seed, counting up from 1.
    unsigned seed = 1;
    for (const Frame& frame : c.Frames) {
        AddPatternImage(document, frame.Side, frame.Side, frame.Depth, 0, seed++);
        document.Info(document.LastIcon).Rate = frame.Rate;
    }
    // HasSequence is set only when a sequence string is given, so an empty string means the frames
    // play in order.
    document.HasSequence = !c.Sequence.empty();
    document.DocProps = {c.Title, c.Author, c.HotspotX, c.HotspotY, c.Sequence};
    const std::string path = dir.File("round.ani");
    ASSERT_TRUE(WriteANIFile(written, view, path).Ok());

    EditorState read;
    ASSERT_TRUE(ReadIconFile(read, view, path).Succeeded());
    AsThirtyTwoBitBitmapsHoldThem(document);
    ExpectSameImages(document, read.Document, 1);
    const DocumentProperties& props = read.Document.DocProps;
    EXPECT_EQ(props.Title, c.Title);
    EXPECT_EQ(props.Author, c.Author);
    EXPECT_EQ(props.HotspotX, c.HotspotX);
    EXPECT_EQ(props.HotspotY, c.HotspotY);
    EXPECT_EQ(props.Sequence, c.Sequence);
    EXPECT_EQ(read.Document.HasSequence, document.HasSequence);
    // Reading must also switch the read document into animated-cursor mode.
    EXPECT_TRUE(read.Document.ANIMode);
}

// Each instance is named after its case's Name, so a failure points to its case.
INSTANTIATE_TEST_SUITE_P(Cases, AniRoundTrip, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<AniCase>& info) { return info.param.Name; });

} // namespace
