/*
 * Tests Inflate three ways. It decodes streams a peer script compressed with zlib, its output is
 * compared with zlib's own Uncompress, and it decodes streams built bit by bit with DeflateWriter
 * to reach stored, fixed and dynamic blocks and their errors. Inflate writes into a caller-sized
 * output and returns the number of bytes produced, with 0 on failure, so the output size also acts
 * as a bound. PeerStreams reads the script's file as pairs of length-prefixed raw and compressed
 * blocks.
 */
#include "glimworth/imaging/inflater.h"
#include "png_test_files.h"
#include "platform/zlib_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>

namespace glimworth {
namespace {

struct Stream {
    std::vector<uint8_t> raw;
    std::vector<uint8_t> compressed;
};

// Each stream is a 4-byte length in host byte order followed by the raw bytes, then the same for
// the compressed bytes. The pairs repeat until the end of the file.
std::vector<Stream> PeerStreams()
{
    TempFolder dir;
    const std::string file = dir.File("streams.bin");
    EXPECT_TRUE(test::RunPngPeerScript("deflate_streams.py", {file}));
    const std::vector<uint8_t> bytes = test::ReadBytes(file);
    std::vector<Stream> streams;
    std::size_t at = 0;
    auto block = [&](std::vector<uint8_t>& into) {
        uint32_t length;
        std::memcpy(&length, bytes.data() + at, 4);
        into.assign(bytes.begin() + static_cast<long>(at) + 4, bytes.begin() + static_cast<long>(at + 4 + length));
        at += 4 + length;
    };
    while (at < bytes.size()) {
        Stream stream;
        block(stream.raw);
        block(stream.compressed);
        streams.push_back(std::move(stream));
    }
    return streams;
}

TEST(Inflate, AgreesWithZlibOnEveryLevelAndStrategy)
{
    const platform::ZlibLibrary zlib = platform::ZlibLibrary::Open();
    ASSERT_TRUE(zlib.Loaded());
    const std::vector<Stream> streams = PeerStreams();
    ASSERT_EQ(streams.size(), 4u * 10 * 5);
    for (std::size_t i = 0; i < streams.size(); ++i) {
        const Stream& s = streams[i];
        // Both outputs are sized exactly to the raw data, so neither decoder has room for extra
        // bytes.
        std::vector<uint8_t> ours(s.raw.size()), theirs(s.raw.size());
        ASSERT_EQ(Inflate(s.compressed, ours), s.raw.size()) << "stream " << i;
        EXPECT_EQ(ours, s.raw) << "stream " << i;
        ASSERT_EQ(zlib.Uncompress(s.compressed, theirs), s.raw.size()) << "stream " << i;
        EXPECT_EQ(theirs, ours) << "stream " << i;
    }
}

TEST(Inflate, EndsCleanlyOnTruncatedOrCorruptedStreams)
{
    for (const Stream& s : PeerStreams()) {
        // An empty raw stream has nothing to cut and no output to guard.
        if (s.raw.empty())
            continue;
        std::vector<uint8_t> out(s.raw.size());
        // Cut inside the deflate data: the final block is never reached.
        const std::vector<uint8_t> cut(s.compressed.begin(), s.compressed.begin() + static_cast<long>(s.compressed.size() / 2));
        EXPECT_FALSE(Inflate(cut, out));
        // Flipped bytes: any answer, but no crash and no write past the output.
        std::vector<uint8_t> broken = s.compressed;
        // Every 97th byte from offset 3 on is changed, which leaves the two-byte zlib header
        // intact.
        for (std::size_t at = 3; at < broken.size(); at += 97)
            broken[at] ^= 0x5A;
        // Sixteen guard bytes follow the span handed to Inflate, and any write past the span would
        // change them.
        std::vector<uint8_t> guarded(s.raw.size() + 16, 0xEE);
        (void)Inflate(broken, std::span(guarded).first(s.raw.size()));
        for (std::size_t at = s.raw.size(); at < guarded.size(); ++at)
            ASSERT_EQ(guarded[at], 0xEE);
    }
}

// Hand-made streams: bits least significant first, Huffman codes most
// significant bit first, as RFC 1951 lays them out.
class DeflateWriter {
public:
    // The stream starts with the zlib header. A used_ value of 8 marks the last byte as full, so
    // the first bit opens a new byte.
    DeflateWriter() : bytes_{0x78, 0x01} {}
    // Sends value least significant bit first, as header fields and extra bits are laid out.
    void Bits(uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i)
            Bit((value >> i) & 1);
    }
    void Code(uint32_t code, int length)
    {
        for (int i = length - 1; i >= 0; --i)
            Bit((code >> i) & 1);
    }
    // Setting used_ to 8 pads the partial byte with zero bits, so the bytes start on a byte
    // boundary, as stored blocks need.
    void AlignedBytes(std::initializer_list<uint8_t> bytes)
    {
        used_ = 8;
        bytes_.insert(bytes_.end(), bytes);
    }
    std::vector<uint8_t> Finish() const { return bytes_; }

    // Fixed-code symbols (RFC 1951, 3.2.6).
    void FixedSymbol(int symbol)
    {
        // For example, 'a' is 97, below 144, so it goes out as 0x30 + 97 = 0x91 in 8 bits;
        // end-of-block 256 is 7 zero bits.
        if (symbol < 144)
            Code(0x30 + symbol, 8);
        else if (symbol < 256)
            Code(0x190 + symbol - 144, 9);
        else if (symbol < 280)
            Code(symbol - 256, 7);
        else
            Code(0xC0 + symbol - 280, 8);
    }

    // A dynamic block header for the given code lengths, each sent literally
    // through a code-length code of sixteen 4-bit codes; returns the codes.
    std::map<int, std::pair<uint32_t, int>> DynamicHeader(const std::map<int, int>& literalLengths, const std::map<int, int>& distanceLengths, int distanceCount)
    {
        // HLIT never drops below 257, so end-of-block always fits. literalLengths must not be
        // empty, because its last key sets the count.
        const int literalCount = std::max(257, literalLengths.rbegin()->first + 1);
        Bits(literalCount - 257, 5);
        Bits(distanceCount - 1, 5);
        // 15 + 4 gives 19 code-length lengths.
        Bits(15, 4); // all 19 code-length lengths follow
        const int order[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};
        for (int symbol : order)
            Bits(symbol >= 16 ? 0 : 4, 3);
        std::vector<int> lengths(literalCount + distanceCount, 0);
        for (auto [symbol, length] : literalLengths)
            lengths[symbol] = length;
        for (auto [symbol, length] : distanceLengths)
            lengths[literalCount + symbol] = length;
        // Every length is sent literally, zeros included, without the repeat symbols.
        for (int length : lengths)
            Code(length, 4);
        std::map<int, std::pair<uint32_t, int>> codes;
        Canonical(literalLengths, 0, codes);
        // Distance codes are stored under 1000 + symbol to keep them apart from the literals.
        Canonical(distanceLengths, 1000, codes);
        return codes;
    }

private:
    // Within each length, symbols in ascending order take consecutive values, and each longer
    // length starts from the doubled value. For 'A' at length 1 and 256, 257 at length 2, 'A' gets
    // 0, 256 gets 10 and 257 gets 11.
    static void Canonical(const std::map<int, int>& lengths, int keyOffset, std::map<int, std::pair<uint32_t, int>>& codes)
    {
        uint32_t code = 0;
        for (int length = 1; length <= 15; ++length) {
            for (auto [symbol, l] : lengths)
                if (l == length)
                    codes[keyOffset + symbol] = {code++, length};
            code <<= 1;
        }
    }
    void Bit(uint32_t bit)
    {
        if (used_ == 8) {
            bytes_.push_back(0);
            used_ = 0;
        }
        // Fills the current byte from its low bit upward.
        bytes_.back() |= static_cast<uint8_t>(bit << used_++);
    }
    std::vector<uint8_t> bytes_;
    int used_ = 8;
};

std::vector<uint8_t> StoredStream(std::initializer_list<uint8_t> data, uint16_t complement)
{
    DeflateWriter w;
    // BFINAL 1 and block type 00, stored.
    w.Bits(1, 1);
    w.Bits(0, 2);
    const auto length = static_cast<uint16_t>(data.size());
    // LEN and NLEN follow in little-endian order. The caller chooses NLEN so that a test can make
    // it wrong.
    w.AlignedBytes({static_cast<uint8_t>(length), static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(complement), static_cast<uint8_t>(complement >> 8)});
    w.AlignedBytes(data);
    // The test expects Inflate to accept this wrong trailer.
    w.AlignedBytes({0xDE, 0xAD, 0xBE, 0xEF}); // not the Adler-32 of the data
    return w.Finish();
}

// Two fixed blocks: "ab", then a copy of length 4 at distance 2 and the end.
std::vector<uint8_t> TwoFixedBlocks(int distanceSymbol = 1, int lengthSymbol = 258)
{
    DeflateWriter w;
    // First block: BFINAL 0 and type 01, fixed codes.
    w.Bits(0, 1);
    w.Bits(1, 2);
    w.FixedSymbol('a');
    w.FixedSymbol('b');
    w.FixedSymbol(256);
    w.Bits(1, 1);
    w.Bits(1, 2);
    // Length symbol 258 means length 4. Distance symbol 1, sent as a plain 5-bit code, means
    // distance 2.
    w.FixedSymbol(lengthSymbol);
    w.Code(distanceSymbol, 5);
    w.FixedSymbol(256);
    return w.Finish();
}

TEST(Inflate, StoredBlocksAndTheOutputBound)
{
    std::vector<uint8_t> out(3, 0);
    // 0xFFFC is the complement of length 3.
    EXPECT_EQ(Inflate(StoredStream({1, 2, 3}, 0xFFFC), out), 3u) << "unchecked header and trailer";
    EXPECT_EQ(out, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(Inflate(StoredStream({1, 2, 3}, 0xFFFD), out)) << "NLEN not the complement";
    std::vector<uint8_t> small(2);
    EXPECT_FALSE(Inflate(StoredStream({1, 2, 3}, 0xFFFC), small)) << "stored data must fit";
    std::vector<uint8_t> none;
    // An empty block returns 0, the same value as a failure.
    EXPECT_EQ(Inflate(StoredStream({}, 0xFFFF), none), 0u) << "an empty block into an empty output";
    std::vector<uint8_t> large(5, 0);
    EXPECT_EQ(Inflate(StoredStream({1, 2, 3}, 0xFFFC), large), 3u) << "short data leaves the rest";
    EXPECT_EQ(large, (std::vector<uint8_t>{1, 2, 3, 0, 0}));
}

TEST(Inflate, FixedBlocksReuseTheirCodesAndStopAtAFullOutput)
{
    std::vector<uint8_t> out(6);
    ASSERT_EQ(Inflate(TwoFixedBlocks(), out), 6u);
    // The copy of 4 at distance 2 repeats "ab" twice after the first "ab".
    EXPECT_EQ(std::string(out.begin(), out.end()), "ababab");
    std::vector<uint8_t> shorter(4);
    ASSERT_EQ(Inflate(TwoFixedBlocks(), shorter), 4u) << "the surplus is dropped";
    EXPECT_EQ(std::string(shorter.begin(), shorter.end()), "abab");
}

TEST(Inflate, RefusesSymbolsAndDistancesOutsideTheData)
{
    std::vector<uint8_t> out(6);
    // Distance symbol 2 means distance 3, but only two bytes exist when the copy starts.
    EXPECT_FALSE(Inflate(TwoFixedBlocks(2), out)) << "distance 3 before the start";
    // Distance symbols 30 and 31 and length symbols 286 and 287 have fixed codes but no meaning in
    // RFC 1951.
    EXPECT_FALSE(Inflate(TwoFixedBlocks(30), out));
    EXPECT_FALSE(Inflate(TwoFixedBlocks(31), out));
    EXPECT_FALSE(Inflate(TwoFixedBlocks(1, 286), out));
    EXPECT_FALSE(Inflate(TwoFixedBlocks(1, 287), out));
    DeflateWriter reserved;
    reserved.Bits(1, 1);
    reserved.Bits(3, 2);
    EXPECT_FALSE(Inflate(reserved.Finish(), out)) << "block type 3";
}

TEST(Inflate, AcceptsTheDistanceCodesRfc1951Allows)
{
    const std::map<int, int> literals{{'A', 1}, {256, 2}, {257, 2}};
    // First a single one-bit distance code, which RFC 1951 allows to be incomplete, then no
    // distance codes at all, sent as one zero length.
    for (const std::map<int, int>& distances : {std::map<int, int>{{0, 1}}, std::map<int, int>{}}) {
        DeflateWriter w;
        w.Bits(1, 1);
        w.Bits(2, 2);
        auto codes = w.DynamicHeader(literals, distances, 1);
        w.Code(codes['A'].first, codes['A'].second);
        if (!distances.empty()) { // copy 3 at distance 1 through the one-bit code
            // Length symbol 257 copies 3 bytes and distance symbol 0 means distance 1, so the 'A'
            // repeats three times.
            w.Code(codes[257].first, codes[257].second);
            w.Code(codes[1000].first, codes[1000].second);
        }
        w.Code(codes[256].first, codes[256].second);
        std::vector<uint8_t> out(distances.empty() ? 1 : 4, 0);
        ASSERT_EQ(Inflate(w.Finish(), out), out.size());
        EXPECT_EQ(std::string(out.begin(), out.end()), distances.empty() ? "A" : "AAAA");
    }
}

TEST(Inflate, RefusesMalformedDynamicHeaders)
{
    // Code lengths that start with a repeat of the previous one.
    DeflateWriter repeatFirst;
    repeatFirst.Bits(1, 1);
    repeatFirst.Bits(2, 2);
    repeatFirst.Bits(0, 5);
    repeatFirst.Bits(0, 5);
    repeatFirst.Bits(15, 4);
    // Positions 0, 3 and 4 of the RFC order hold symbols 16, 0 and 8, so canonically 16 gets code
    // 0.
    for (int i = 0; i < 19; ++i) // 16: one bit; 0 and 8: two bits
        repeatFirst.Bits(i == 0 ? 1 : (i == 3 || i == 4) ? 2 : 0, 3);
    repeatFirst.Code(0, 1); // symbol 16 first
    std::vector<uint8_t> out(4);
    // The repeat has no earlier length to repeat.
    EXPECT_FALSE(Inflate(repeatFirst.Finish(), out));

    // A literal code that is incomplete.
    DeflateWriter incomplete;
    incomplete.Bits(1, 1);
    incomplete.Bits(2, 2);
    (void)incomplete.DynamicHeader({{'A', 2}, {256, 2}}, {{0, 1}, {1, 1}}, 2);
    EXPECT_FALSE(Inflate(incomplete.Finish(), out));

    // Two distance codes where only one bit's worth is allowed incomplete.
    DeflateWriter twoLong;
    twoLong.Bits(1, 1);
    twoLong.Bits(2, 2);
    (void)twoLong.DynamicHeader({{'A', 1}, {256, 1}}, {{0, 2}, {1, 2}}, 2);
    EXPECT_FALSE(Inflate(twoLong.Finish(), out));
}

} // namespace
} // namespace glimworth
