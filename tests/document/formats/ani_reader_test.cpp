// Animated cursors built chunk by chunk: no Debian tool reads or writes them.
#include <gtest/gtest.h>

#include "glimworth/document/formats/ani_reader.h"
#include "glimworth/document/formats/scanned_file_reader.h"
#include "document/hand_built_icons.h"
#include "support/recording_view.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// Wraps sub-chunks in a LIST chunk of type INFO, the list from which the reader takes the title
// and artist.
std::vector<uint8_t> InfoList(const std::vector<uint8_t>& subChunks)
{
    ByteWriter list;
    list.text("INFO").bytes(subChunks);
    return Chunk("LIST", list.Bytes);
}

// Copies the string's bytes with no terminator added. std::string("Me\0", 3) keeps its zero as a
// third byte.
std::vector<uint8_t> Text(const std::string& s) { return {s.begin(), s.end()}; }

// Concatenates byte vectors in argument order by folding them through ByteWriter::bytes.
template <typename... Parts>
std::vector<uint8_t> Join(const Parts&... parts)
{
    ByteWriter w;
    (w.bytes(parts), ...);
    return w.Bytes;
}

class AniReading : public ::testing::Test {
protected:
    // Every read is fixed to the animated-cursor kind, so format detection is not what these tests
    // exercise.
    IconReadResult Read(const std::vector<uint8_t>& bytes)
    {
        return ReadScannedBytes(state, view, bytes, IconFileKind::AnimatedCursor);
    }
    // Collects each image's Rate in document order, which gives the per-frame rates.
    std::vector<int16_t> Rates() const
    {
        std::vector<int16_t> rates;
        for (int i = 0; i < state.Document.ImageCount(); ++i)
            rates.push_back(state.Document.Info(i).Rate);
        return rates;
    }

    EditorState state;
    RecordingView view;
};

TEST_F(AniReading, InfoListWithOddLengthTextAndPadByte)
{
    AniParts parts;
    // The five-byte title has an odd length, so a pad byte follows it. The artist ends in a stored
    // zero.
    parts.Info = InfoList(Join(Chunk("INAM", Text("Title")), Chunk("IART", Text(std::string("Me\0", 3)))));
    ASSERT_TRUE(Read(AniFile(parts)).Succeeded());
    const IconDocument& document = state.Document;
    EXPECT_EQ(document.DocProps.Title, "Title");
    EXPECT_EQ(document.DocProps.Author, std::string("Me\0", 3)) << "a stored terminating zero stays";
    EXPECT_TRUE(document.ANIMode);
    EXPECT_FALSE(document.CURMode);
    EXPECT_FALSE(document.HasSequence);
    EXPECT_EQ(document.DocProps.HotspotX, 2);
    EXPECT_EQ(document.DocProps.HotspotY, 3);
    ASSERT_EQ(document.ImageCount(), 3);
    EXPECT_EQ(document.Info(2), (IconImageInfo{5, 5, 32, 10, 0})) << "no rate chunk: the anih rate";
    EXPECT_EQ(document.Pixel(2, 5, 5, 0), 3);
}

TEST_F(AniReading, WithASequenceAFrameTakesTheRateOfItsFirstStep)
{
    AniParts parts;
    parts.Steps = 5;
    // The five steps show frames 0, 1, 0, 2, 1 at rates 5 to 9. A frame keeps the rate of the
    // first step that shows it: frame 0 gets 5, frame 1 gets 6 and frame 2 gets 8.
    parts.BetweenAnihAndFrames = Join(Chunk("rate", Words({5, 6, 7, 8, 9})), Chunk("seq ", Words({0, 1, 0, 2, 1})));
    ASSERT_TRUE(Read(AniFile(parts)).Succeeded());
    EXPECT_TRUE(state.Document.HasSequence);
    // The sequence is read back as comma-terminated frame indices.
    EXPECT_EQ(state.Document.DocProps.Sequence, "0,1,0,2,1,");
    EXPECT_EQ(Rates(), (std::vector<int16_t>{5, 6, 8}));
    EXPECT_TRUE(state.Document.DocProps.Title.empty());
}

TEST_F(AniReading, ChunkPlacementRules)
{
    struct Case {
        const char* Name;
        std::vector<uint8_t> Between;
        std::vector<int16_t> Rates;
        std::string Sequence;
        bool HasSequence;
    };
    // Each case puts chunks between anih and the frame list. The three-byte junk chunk needs a pad
    // byte that must be skipped. A rate chunk after seq is ignored, so every frame keeps the anih
    // rate of 10.
    const std::vector<Case> cases = {
        {"rate per frame", Chunk("rate", Words({4, 5, 6})), {4, 5, 6}, "", false},
        {"unknown odd-sized chunk", Join(Chunk("rate", Words({4, 5, 6})), Chunk("junk", Text("abc"))), {4, 5, 6}, "", false},
        {"rate after seq is passed over", Join(Chunk("seq ", Words({2, 1, 0})), Chunk("rate", Words({4, 5, 6}))),
         {10, 10, 10}, "2,1,0,", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        AniParts parts;
        parts.BetweenAnihAndFrames = c.Between;
        ASSERT_TRUE(Read(AniFile(parts)).Succeeded());
        EXPECT_EQ(Rates(), c.Rates);
        EXPECT_EQ(state.Document.DocProps.Sequence, c.Sequence);
        EXPECT_EQ(state.Document.HasSequence, c.HasSequence);
    }
}

TEST_F(AniReading, EmptySequenceStillCounts)
{
    AniParts parts;
    parts.Steps = 0;
    // A seq chunk with no entries, together with zero steps, still sets HasSequence and gives an
    // empty sequence string.
    parts.BetweenAnihAndFrames = Chunk("seq ", {});
    ASSERT_TRUE(Read(AniFile(parts)).Succeeded());
    EXPECT_TRUE(state.Document.HasSequence);
    EXPECT_EQ(state.Document.DocProps.Sequence, "");
}

TEST_F(AniReading, BrokenChunksFailCleanly)
{
    // Overwrites four bytes at offset with value, least significant byte first, to corrupt one
    // length or tag in an otherwise valid file.
    const auto withDword = [](std::vector<uint8_t> bytes, std::size_t offset, uint32_t value) {
        for (int i = 0; i < 4; ++i)
            bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
        return bytes;
    };
    AniParts fewerFrames;
    // The frame list holds two frames while the header still counts the default three.
    fewerFrames.FramesInList = 2;
    AniParts shortRate;
    shortRate.BetweenAnihAndFrames = Chunk("rate", Words({4, 5}));
    AniParts shortSeq;
    shortSeq.BetweenAnihAndFrames = Chunk("seq ", Words({0, 1}));
    AniParts seqBeyondFrames;
    seqBeyondFrames.BetweenAnihAndFrames = Chunk("seq ", Words({0, 1, 3}));
    AniParts hugeRate;
    hugeRate.DefaultRate = 40000;
    AniParts nameBeyondList;
    // Offset 4 of the INAM chunk is its size field, here raised to 40, more than the enclosing
    // list holds.
    nameBeyondList.Info = InfoList(withDword(Chunk("INAM", Text("Title")), 4, 40));
    AniParts tooManyFrames;
    tooManyFrames.Frames = 1000;
    const std::vector<uint8_t> good = AniFile(AniParts{});
    AniParts listed;
    listed.Info = InfoList(Chunk("INAM", Text("T")));
    const std::vector<uint8_t> withList = AniFile(listed);

    // Offset 16 is the size field of the first chunk after the RIFF header and form type. Offset
    // 56 is the tag of the chunk that follows a 36-byte anih.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> cases = {
        {"fewer frames than anih claims", AniFile(fewerFrames)},
        {"rate chunk shorter than the frames", AniFile(shortRate)},
        {"seq chunk shorter than the steps", AniFile(shortSeq)},
        {"step showing a frame that does not exist", AniFile(seqBeyondFrames)},
        {"rate above 32767", AniFile(hugeRate)},
        {"title longer than its LIST", AniFile(nameBeyondList)},
        {"more frames than a document holds", AniFile(tooManyFrames)},
        {"LIST length beyond the file", withDword(withList, 16, 0x7FFFFFF0)},
        {"anih size below its header", withDword(good, 16, 20)},
        {"anih size beyond the file", withDword(good, 16, 0x10000)},
        {"walk past the end without a frame LIST", withDword(good, 56, 0x5853494C)}, // "LISX"
        {"chunk size that jumps past the end", AniFile(AniParts{{}, 3, 3, 10, withDword(Chunk("junk", {}), 4, 0x7FFFFFFF)})},
        {"neither RIFF nor ACON", withDword(withDword(good, 0, 0x46464952 + 1), 8, 0)},
    };
    // Each corrupt file must fail as CorruptFile, with LastIcon -1, ANIMode off and the title set
    // before the read still in place.
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        state.Document.DocProps.Title = "kept";
        EXPECT_EQ(Read(bytes).Status, IconReadStatus::CorruptFile);
        EXPECT_EQ(state.Document.LastIcon, -1);
        EXPECT_FALSE(state.Document.ANIMode);
        EXPECT_EQ(state.Document.DocProps.Title, "kept");
    }
}

// Damaging only the tag at byte 0, or only the form type at byte 8, still parses. The last corrupt
// case above changes both.
TEST(AniTags, EitherFormTagIsEnough)
{
    std::vector<uint8_t> bytes = AniFile(AniParts{});
    bytes[0] = 'X';
    EXPECT_TRUE(ParseAniInfo(ByteView(bytes)));
    bytes = AniFile(AniParts{});
    bytes[8] = 'X';
    EXPECT_TRUE(ParseAniInfo(ByteView(bytes)));
}

} // namespace
