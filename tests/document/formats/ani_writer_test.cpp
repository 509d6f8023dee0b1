// Animated cursors: no Debian tool reads them, so a small RIFF walker of the
// test's own checks sizes, padding and header fields, and every frame is
// handed to icotool as a cursor file.
#include <gtest/gtest.h>

#include <map>

#include "document/file_bytes.h"
#include "document/icon_fixtures.h"
#include "support/recording_view.h"
#include "glimworth/document/formats/ani_writer.h"
#include "support/peer_tools.h"
#include "support/temp_folder.h"

using namespace glimworth;
using namespace glimworth::test;

namespace {

// A parsed chunk. For RIFF and LIST, Data holds the bytes after the list type, and those same
// bytes are also parsed into Children.
struct Chunk {
    std::string Id;
    std::string ListType;          // for "RIFF" and "LIST"
    std::vector<uint8_t> Data;     // the data without the list type
    std::vector<Chunk> Children;   // for "RIFF" and "LIST"
};

// Walks the chunks of bytes [begin, end): every header and every chunk must
// fit, odd chunks carry a zero pad byte, and the walk ends exactly at end.
void WalkChunks(const std::vector<uint8_t>& bytes, std::size_t begin, std::size_t end, std::vector<Chunk>& chunks)
{
    std::size_t at = begin;
    while (at < end) {
        ASSERT_LE(at + 8, end) << "chunk header at " << at << " passes its parent's end";
        Chunk chunk;
        chunk.Id.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + 4));
        // The size field is little-endian and counts neither the 8-byte header nor the pad byte.
        const std::size_t size = U32At(bytes, at + 4);
        const std::size_t dataStart = at + 8;
        ASSERT_LE(dataStart + size, end) << chunk.Id << " at " << at << " passes its parent's end";
        // A list must hold at least its 4-byte type. Its children are walked over [dataStart + 4,
        // dataStart + size), and that walk must end exactly there, so a wrong list size fails.
        if (chunk.Id == "RIFF" || chunk.Id == "LIST") {
            ASSERT_GE(size, 4u) << chunk.Id;
            chunk.ListType.assign(bytes.begin() + static_cast<std::ptrdiff_t>(dataStart),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(dataStart + 4));
            WalkChunks(bytes, dataStart + 4, dataStart + size, chunk.Children);
        }
        chunk.Data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(dataStart + (chunk.ListType.empty() ? 0 : 4)),
                          bytes.begin() + static_cast<std::ptrdiff_t>(dataStart + size));
        at = dataStart + size;
        // For example, the three-byte chunk abc ends at offset 11 from its start, and the pad byte
        // moves the next chunk to 12.
        if (size % 2 != 0) {
            ASSERT_LT(at, end) << chunk.Id << " lacks its pad byte";
            EXPECT_EQ(bytes[at], 0) << chunk.Id << " pad byte";
            ++at;
        }
        chunks.push_back(std::move(chunk));
    }
    ASSERT_EQ(at, end);
}

// The file's one RIFF chunk, checked; its children in file order.
std::vector<Chunk> WalkAni(const std::vector<uint8_t>& bytes)
{
    std::vector<Chunk> top;
    WalkChunks(bytes, 0, bytes.size(), top);
    if (top.size() != 1 || top[0].Id != "RIFF" || top[0].ListType != "ACON") {
        ADD_FAILURE() << "not one RIFF ACON chunk";
        return {};
    }
    // The RIFF size field must count every byte after the first 8.
    EXPECT_EQ(U32At(bytes, 4), bytes.size() - 8);
    return top[0].Children;
}

std::vector<std::string> Ids(const std::vector<Chunk>& chunks)
{
    std::vector<std::string> ids;
    for (const Chunk& chunk : chunks)
        ids.push_back(chunk.ListType.empty() ? chunk.Id : chunk.Id + ":" + chunk.ListType);
    return ids;
}

// Matches a tag or a list type and returns the first match in file order. With no match it records
// a failure and returns a shared empty chunk, so the caller can carry on.
const Chunk& Find(const std::vector<Chunk>& chunks, const std::string& id)
{
    for (const Chunk& chunk : chunks)
        if (chunk.Id == id || chunk.ListType == id)
            return chunk;
    static const Chunk none;
    ADD_FAILURE() << "no chunk " << id;
    return none;
}

// Splits data into little-endian 32-bit words and drops any trailing bytes short of four.
std::vector<uint32_t> Words(const std::vector<uint8_t>& data)
{
    std::vector<uint32_t> words;
    for (std::size_t at = 0; at + 4 <= data.size(); at += 4)
        words.push_back(U32At(data, at));
    return words;
}

class AniWriter : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.Document.ClearImages();
    }
    void AddFrames(std::vector<int16_t> rates)
    {
        for (const int16_t rate : rates) {
            // The seed is the image count plus one before each add, so seeds run 1, 2, 3.
            AddPatternImage(state.Document, 32, 32, 32, 0, static_cast<unsigned>(state.Document.ImageCount() + 1));
            state.Document.Info(state.Document.LastIcon).Rate = rate;
        }
    }
    // Always writes the same file and keeps its bytes in the bytes field for later offset checks.
    std::vector<Chunk> WriteAndWalk()
    {
        const std::string path = dir.File("out.ani");
        EXPECT_TRUE(WriteANIFile(state, view, path).Ok());
        bytes = ReadBytes(path);
        return WalkAni(bytes);
    }

    TempFolder dir;
    EditorState state;
    RecordingView view;
    std::vector<uint8_t> bytes;
};

} // namespace

TEST_F(AniWriter, EqualRatesWithoutSequenceOrTexts)
{
    AddFrames({6, 6, 6});
    const std::vector<Chunk> chunks = WriteAndWalk();
    EXPECT_EQ(Ids(chunks), (std::vector<std::string>{"anih", "LIST:fram"}));
    // The words are the header size 36, 3 frames, 3 steps, four zero fields, default rate 6 and
    // flags 1. Equal rates leave no rate chunk.
    EXPECT_EQ(Words(Find(chunks, "anih").Data), (std::vector<uint32_t>{36, 3, 3, 0, 0, 0, 0, 6, 1}));
    EXPECT_EQ(Ids(Find(chunks, "fram").Children), (std::vector<std::string>{"icon", "icon", "icon"}));
    EXPECT_TRUE(state.Document.ANIMode);
    EXPECT_FALSE(state.Document.CURMode);
}

TEST_F(AniWriter, UnequalRatesAndTextsOfOddAndEvenLength)
{
    AddFrames({10, 10, 20});
    state.Document.DocProps.Title = "abc";
    state.Document.DocProps.Author = "ab";
    const std::vector<Chunk> chunks = WriteAndWalk();
    EXPECT_EQ(Ids(chunks), (std::vector<std::string>{"LIST:INFO", "anih", "rate", "LIST:fram"}));
    const Chunk& info = Find(chunks, "INFO");
    // Four bytes for the INFO type, INAM with 8 header bytes, 3 text bytes and a pad, and IART
    // with 8 and 2 give 26.
    EXPECT_EQ(info.Data.size() + 4, 4u + (8 + 3 + 1) + (8 + 2));
    EXPECT_EQ(Ids(info.Children), (std::vector<std::string>{"INAM", "IART"}));
    EXPECT_EQ(std::string(info.Children[0].Data.begin(), info.Children[0].Data.end()), "abc");
    EXPECT_EQ(std::string(info.Children[1].Data.begin(), info.Children[1].Data.end()), "ab");
    EXPECT_EQ(Words(Find(chunks, "rate").Data), (std::vector<uint32_t>{10, 10, 20}));
    EXPECT_EQ(Words(Find(chunks, "anih").Data)[7], 10u) << "display rate of frame 0";
}

TEST_F(AniWriter, SequenceGivesOneRatePerStepAndTheSequenceFlag)
{
    AddFrames({10, 20, 30});
    state.Document.HasSequence = true;
    state.Document.DocProps.Sequence = "0,1,0,2,";
    const std::vector<Chunk> chunks = WriteAndWalk();
    EXPECT_EQ(Ids(chunks), (std::vector<std::string>{"anih", "rate", "seq ", "LIST:fram"}));
    // The sequence makes the step count 4 and the flags 3. The rate chunk has one word per step,
    // so steps 0,1,0,2 give 10,20,10,30.
    EXPECT_EQ(Words(Find(chunks, "anih").Data), (std::vector<uint32_t>{36, 3, 4, 0, 0, 0, 0, 10, 3}));
    EXPECT_EQ(Words(Find(chunks, "rate").Data), (std::vector<uint32_t>{10, 20, 10, 30}));
    EXPECT_EQ(Words(Find(chunks, "seq ").Data), (std::vector<uint32_t>{0, 1, 0, 2}));

    // Once every frame has rate 5, the rate chunk is dropped even with a sequence, while seq
    // stays.
    for (const int16_t rate : {0, 1, 2})
        state.Document.Info(rate).Rate = 5;
    EXPECT_EQ(Ids(WriteAndWalk()), (std::vector<std::string>{"anih", "seq ", "LIST:fram"}));
}

TEST_F(AniWriter, EveryFrameIsACursorThatIcotoolLists)
{
    GLIMWORTH_REQUIRE_PEER(PeerInstalled(IcoTool), "icotool");
    // Each pair is a bit depth and a compressed flag; only the 32-bit frame is flagged.
    const std::vector<std::pair<int16_t, int16_t>> frames{{1, 0}, {4, 0}, {8, 0}, {24, 0}, {32, 1}};
    for (const auto& [depth, compressed] : frames)
        AddPatternImage(state.Document, 32, 32, depth, compressed, static_cast<unsigned>(depth));
    state.Document.DocProps.HotspotX = 4;
    state.Document.DocProps.HotspotY = 30;
    const std::vector<Chunk> icons = Find(WriteAndWalk(), "fram").Children;
    ASSERT_EQ(icons.size(), frames.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const std::string path = dir.File("frame" + std::to_string(i) + ".cur");
        WriteBytes(path, icons[i].Data);
        // Offset 6 + 8 is the image-size field of the first directory entry. It must equal the
        // data left after the 6-byte header and one 16-byte entry.
        EXPECT_EQ(U32At(icons[i].Data, 6 + 8), icons[i].Data.size() - 22) << "bitmap form, also when PNG-flagged";
        const PeerResult run = RunPeer(IcoTool, {"-l", path});
        ASSERT_TRUE(run.Succeeded()) << run.Errors;
        // The palette size is 2 to the power of the depth up to 8 bits and 0 above, so depth 4
        // gives 16. The document hotspot must appear in every frame.
        EXPECT_EQ(run.Output, "--cursor --index=1 --width=32 --height=32 --bit-depth=" +
                                  std::to_string(frames[i].first) + " --palette-size=" +
                                  std::to_string(frames[i].first <= 8 ? 1 << frames[i].first : 0) +
                                  " --hotspot-x=4 --hotspot-y=30\n");
    }
}

TEST_F(AniWriter, SequenceNamingAMissingFrameIsRefusedAndTheOldFileKept)
{
    AddFrames({6, 6});
    const std::string path = dir.File("kept.ani");
    WriteBytes(path, {7, 7});
    state.Document.HasSequence = true;
    // Each sequence must be refused: one names frame 2 of only two frames, one holds a non-number,
    // and one is empty while HasSequence is set.
    for (const std::string sequence : {"0,2,", "0,x,", ""}) {
        state.Document.DocProps.Sequence = sequence;
        EXPECT_EQ(WriteANIFile(state, view, path).Error, WriteError::InvalidSequence) << sequence;
    }
    // The refused writes leave the file's earlier two bytes and ANIMode as they were.
    EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{7, 7}));
    EXPECT_FALSE(state.Document.ANIMode);
}
