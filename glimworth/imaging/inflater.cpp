/*
 * Decodes a zlib stream into an output buffer the caller sizes in advance. Inflate drops the
 * two-byte header and hands the rest to an Inflater, which reads each block header through a
 * BitReader. For each block it then either copies stored bytes or selects HuffmanCode tables (the
 * fixed ones built once, the dynamic ones rebuilt per block) and decodes literals and
 * back-references into the output. The reader pads past the end with zero bits and counts how many
 * it invented, so each step checks Truncated after consuming bits.
 */
#include "glimworth/imaging/inflater.h"

#include <array>
#include <cstring>

namespace glimworth {

namespace {

// The longest code deflate allows; code lengths index counts_ directly and must not exceed it.
constexpr int MaxCodeLength = 15;
// Codes up to this length are found with one lookup in a 1024-entry table; longer ones take the
// canonical walk in Decode.
constexpr int FastBits = 10;

// Base lengths and extra-bit counts for length symbols 257 to 285, indexed by symbol minus 257;
// symbol 285 means 258 with no extra bits.
constexpr std::array<uint16_t, 29> LengthBase{3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<uint8_t, 29> LengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Base distances and extra-bit counts for distance symbols 0 to 29.
constexpr std::array<uint16_t, 30> DistanceBase{1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<uint8_t, 30> DistanceExtra{0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists the lengths of the code-length code.
constexpr std::array<uint8_t, 19> CodeLengthOrder{16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Bits least significant first. Reading past the input yields zero bits so
// that a peek near the end is harmless; consuming such a bit marks the stream
// as truncated.
class BitReader {
public:
    explicit BitReader(std::span<const uint8_t> input) : next_(input.data()), end_(input.data() + input.size()) {}

    void Refill()
    {
        // Fast path: load eight bytes at once but advance only by the whole bytes that fit above
        // count_, so count_ ends between 56 and 63 with its low three bits kept; with count_ 9,
        // six bytes are taken and count_ becomes 57. Bits above count_ are either zero or already
        // the next bytes, so OR-ing those bytes in again later changes nothing.
        if (end_ - next_ >= 8) {
            uint64_t word;
            std::memcpy(&word, next_, 8); // little-endian host
            buffer_ |= word << count_;
            next_ += (63 - count_) >> 3;
            count_ |= 56;
            return;
        }
        // Near the end bytes are added one at a time; each one past the input is a zero byte
        // counted in padding_.
        while (count_ <= 56) {
            uint64_t byte = 0;
            if (next_ < end_)
                byte = *next_++;
            else
                ++padding_;
            buffer_ |= byte << count_;
            count_ += 8;
        }
    }
    // Meaningful only after Refill; Decode needs at most the low 15 bits.
    [[nodiscard]] uint32_t Peek() const { return static_cast<uint32_t>(buffer_); }
    void Drop(int bits)
    {
        buffer_ >>= bits;
        count_ -= bits;
    }
    uint32_t Take(int bits)
    {
        // Take(0) yields 0 and consumes nothing, which the zero-extra-bit table entries depend on.
        if (count_ < bits)
            Refill();
        const uint32_t value = static_cast<uint32_t>(buffer_) & ((1u << bits) - 1);
        Drop(bits);
        return value;
    }
    // Padding bytes sit at the top of the buffer, so a padding bit has been consumed once fewer
    // bits remain than were invented: 2 padding bytes and 15 bits left means one was.
    [[nodiscard]] bool Truncated() const { return padding_ * 8 > static_cast<std::size_t>(count_); }

    // Goes to the next byte boundary and hands out whole bytes.
    void AlignToByte()
    {
        Drop(count_ & 7);
        // Give back whole bytes read ahead into the buffer.
        while (count_ >= 8) {
            // Padding bytes were never real input, so they are handed back first; only real bytes
            // move next_ back.
            if (padding_ > 0)
                --padding_;
            else
                --next_;
            count_ -= 8;
        }
        buffer_ = 0;
        count_ = 0;
    }
    [[nodiscard]] std::size_t BytesLeft() const { return static_cast<std::size_t>(end_ - next_); }
    const uint8_t* Bytes() const { return next_; }
    // Does not check bounds; StoredBlock compares against BytesLeft before skipping.
    void Skip(std::size_t bytes) { next_ += bytes; }

private:
    const uint8_t* next_;
    const uint8_t* end_;
    uint64_t buffer_ = 0;
    int count_ = 0;
    std::size_t padding_ = 0;
};

// A canonical Huffman code: a direct table for codes up to FastBits long and
// the canonical counting walk for longer ones.
class HuffmanCode {
public:
    enum class Build { Complete, Incomplete, Invalid };

    // Builds the code from one length per symbol, 0 meaning unused. left counts the codes still
    // free at each length: it starts at 1 and doubles per length minus the codes taken, so a
    // negative value means too many codes (Invalid) and a positive end means codes left over
    // (Incomplete). Lengths {1, 1} end at 0, Complete; {1, 2} leave codes over, Incomplete.
    Build Assign(const uint8_t* lengths, int symbols)
    {
        counts_.fill(0);
        for (int s = 0; s < symbols; ++s)
            ++counts_[lengths[s]];
        // Unused symbols take no code.
        counts_[0] = 0;
        int left = 1;
        for (int len = 1; len <= MaxCodeLength; ++len) {
            left = left * 2 - counts_[len];
            if (left < 0)
                return Build::Invalid;
        }
        // Sorts symbols by length, and by symbol within a length, which is the order canonical
        // codes are handed out in.
        std::array<uint16_t, MaxCodeLength + 2> offsets{};
        for (int len = 1; len <= MaxCodeLength; ++len)
            offsets[len + 1] = static_cast<uint16_t>(offsets[len] + counts_[len]);
        used_ = 0;
        for (int s = 0; s < symbols; ++s)
            if (lengths[s] != 0) {
                symbols_[offsets[lengths[s]]++] = static_cast<uint16_t>(s);
                ++used_;
            }
        fast_.fill(0);
        uint32_t code = 0;
        int index = 0;
        // Canonical codes rise by one within a length and shift left at each new length. Code bits
        // arrive most significant first in a least-significant-first stream, so the table is
        // indexed by the bit-reversed code, and a code of length len fills every slot whose low
        // len bits match it, one every 1 << len slots; a 3-bit code fills 128 slots.
        for (int len = 1; len <= FastBits; ++len) {
            for (int i = 0; i < counts_[len]; ++i, ++index, ++code) {
                uint32_t reversed = 0;
                for (int b = 0; b < len; ++b)
                    reversed |= ((code >> b) & 1u) << (len - 1 - b);
                // Symbol above, length in the low four bits; since a length is at least 1, an
                // entry of 0 means no short code matches.
                const uint16_t entry = static_cast<uint16_t>((symbols_[index] << 4) | len);
                for (uint32_t slot = reversed; slot < fast_.size(); slot += 1u << len)
                    fast_[slot] = entry;
            }
            code <<= 1;
        }
        return left == 0 ? Build::Complete : Build::Incomplete;
    }
    [[nodiscard]] int Used() const { return used_; }
    [[nodiscard]] int CountOfLength(int len) const { return counts_[len]; }

    // The next symbol, or -1 when the bits form no code.
    int Decode(BitReader& bits) const
    {
        bits.Refill();
        const uint32_t peek = bits.Peek();
        const uint16_t entry = fast_[peek & ((1u << FastBits) - 1)];
        if (entry != 0) {
            bits.Drop(entry & 15);
            return entry >> 4;
        }
        // Slow walk for codes longer than FastBits: code gathers stream bits most significant
        // first, first is the first code of the current length, and a code less than count above
        // it selects a symbol; index skips the symbols of shorter lengths.
        int code = 0, first = 0, index = 0;
        for (int len = 1; len <= MaxCodeLength; ++len) {
            code |= static_cast<int>((peek >> (len - 1)) & 1u);
            const int count = counts_[len];
            if (code - first < count) {
                bits.Drop(len);
                return symbols_[index + code - first];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        // Fifteen bits matched no code, which can happen only with an incomplete code.
        return -1;
    }

private:
    std::array<uint16_t, MaxCodeLength + 1> counts_{};
    std::array<uint16_t, 320> symbols_{};
    std::array<uint16_t, 1u << FastBits> fast_{};
    int used_ = 0;
};

class Inflater {
public:
    Inflater(std::span<const uint8_t> input, std::span<uint8_t> output) : bits_(input), out_(output) {}

    std::optional<std::size_t> Run()
    {
        for (;;) {
            // Each block starts with the final-block bit, then a two-bit type; type 3 leaves step
            // as Failed.
            const uint32_t last = bits_.Take(1);
            const uint32_t type = bits_.Take(2);
            if (bits_.Truncated())
                return std::nullopt;
            Step step = Step::Failed;
            if (type == 0)
                step = StoredBlock();
            else if (type == 1)
                step = FixedCodes() ? CodedBlock() : Step::Failed;
            else if (type == 2)
                step = DynamicCodes() ? CodedBlock() : Step::Failed;
            if (step == Step::Failed)
                return std::nullopt;
            // OutputFull stops decoding even when more blocks remain.
            if (step == Step::OutputFull || last)
                return pos_;
        }
    }

private:
    enum class Step { BlockEnded, OutputFull, Failed };

    Step StoredBlock()
    {
        bits_.AlignToByte();
        if (bits_.BytesLeft() < 4)
            return Step::Failed;
        const uint8_t* header = bits_.Bytes();
        // LEN and its ones' complement NLEN, little-endian; a length of 5 must come with 0xFFFA.
        const unsigned length = header[0] | (header[1] << 8);
        const unsigned complement = header[2] | (header[3] << 8);
        bits_.Skip(4);
        // The whole block must fit in both the remaining input and the remaining output; a stored
        // block is not cut to fit.
        if ((length ^ 0xFFFFu) != complement || length > bits_.BytesLeft() || length > out_.size() - pos_)
            return Step::Failed;
        if (length > 0) // an empty output has no address to copy to
            std::memcpy(out_.data() + pos_, bits_.Bytes(), length);
        bits_.Skip(length);
        pos_ += length;
        return Step::BlockEnded;
    }

    // The fixed codes are built at the first fixed block and kept for later ones.
    bool FixedCodes()
    {
        if (!fixedBuilt_) {
            std::array<uint8_t, 320> lengths{};
            // Fixed literal lengths: 8 bits for 0 to 143, 9 for 144 to 255, 7 for 256 to 279, 8
            // for 280 to 287; all 30 distances take 5 bits.
            for (int s = 0; s < 288; ++s)
                lengths[s] = s < 144 ? 8 : s < 256 ? 9 : s < 280 ? 7 : 8;
            for (int s = 0; s < 30; ++s)
                lengths[288 + s] = 5;
            // Symbols 286, 287 and distances 30, 31 never occur in valid data:
            // the first are refused when decoded, the second have no code here.
            (void)fixedLiterals_.Assign(lengths.data(), 288);
            (void)fixedDistances_.Assign(lengths.data() + 288, 30);
            fixedBuilt_ = true;
        }
        literals_ = &fixedLiterals_;
        distances_ = &fixedDistances_;
        return true;
    }

    bool DynamicCodes()
    {
        // Counts of literal/length codes, distance codes and code-length codes, each read as an
        // offset from its minimum.
        const int literals = static_cast<int>(bits_.Take(5)) + 257;
        const int distances = static_cast<int>(bits_.Take(5)) + 1;
        const int codeLengthCount = static_cast<int>(bits_.Take(4)) + 4;
        if (literals > 286 || distances > 30)
            return false;
        std::array<uint8_t, 19> codeLengthLengths{};
        for (int i = 0; i < codeLengthCount; ++i)
            codeLengthLengths[CodeLengthOrder[i]] = static_cast<uint8_t>(bits_.Take(3));
        HuffmanCode codeLengthCode;
        // The code-length code must be complete; an incomplete or oversubscribed one fails.
        if (codeLengthCode.Assign(codeLengthLengths.data(), 19) != HuffmanCode::Build::Complete)
            return false;
        std::array<uint8_t, 320> lengths{};
        const int total = literals + distances;
        // Literal and distance lengths are read as one sequence, so a repeat may run from one into
        // the other.
        for (int i = 0; i < total;) {
            const int symbol = codeLengthCode.Decode(bits_);
            if (symbol < 0 || bits_.Truncated())
                return false;
            if (symbol < 16) {
                lengths[i++] = static_cast<uint8_t>(symbol);
                continue;
            }
            uint8_t value = 0;
            int repeat;
            // 16 repeats the previous length 3 to 6 times, 17 writes 3 to 10 zeros, 18 writes 11
            // to 138 zeros; a repeat past total fails.
            if (symbol == 16) {
                if (i == 0)
                    return false;
                value = lengths[i - 1];
                repeat = 3 + static_cast<int>(bits_.Take(2));
            } else if (symbol == 17) {
                repeat = 3 + static_cast<int>(bits_.Take(3));
            } else {
                repeat = 11 + static_cast<int>(bits_.Take(7));
            }
            if (i + repeat > total)
                return false;
            while (repeat-- > 0)
                lengths[i++] = value;
        }
        // Without a length for symbol 256 the block could never end.
        if (lengths[256] == 0 || bits_.Truncated())
            return false;
        if (dynamicLiterals_.Assign(lengths.data(), literals) != HuffmanCode::Build::Complete)
            return false;
        // A distance code may be incomplete only as RFC 1951 allows it: one
        // code of one bit, or none at all for a block of literals only.
        const HuffmanCode::Build distanceBuild = dynamicDistances_.Assign(lengths.data() + literals, distances);
        if (distanceBuild == HuffmanCode::Build::Invalid)
            return false;
        if (distanceBuild == HuffmanCode::Build::Incomplete && dynamicDistances_.Used() > 1)
            return false;
        if (distanceBuild == HuffmanCode::Build::Incomplete && dynamicDistances_.Used() == 1 && dynamicDistances_.CountOfLength(1) != 1)
            return false;
        // The dynamic tables are rebuilt in place by each dynamic block.
        literals_ = &dynamicLiterals_;
        distances_ = &dynamicDistances_;
        return true;
    }

    Step CodedBlock()
    {
        for (;;) {
            const int symbol = literals_->Decode(bits_);
            if (symbol < 0 || bits_.Truncated())
                return Step::Failed;
            if (symbol < 256) {
                // A literal with no room left ends decoding with what has been written.
                if (pos_ == out_.size())
                    return Step::OutputFull;
                out_[pos_++] = static_cast<uint8_t>(symbol);
                continue;
            }
            if (symbol == 256)
                return Step::BlockEnded;
            const int lengthIndex = symbol - 257;
            // Symbols 286 and 287 fall outside the table and fail here.
            if (lengthIndex >= static_cast<int>(LengthBase.size()))
                return Step::Failed;
            std::size_t length = LengthBase[lengthIndex] + bits_.Take(LengthExtra[lengthIndex]);
            const int distanceSymbol = distances_->Decode(bits_);
            if (distanceSymbol < 0 || distanceSymbol >= static_cast<int>(DistanceBase.size()))
                return Step::Failed;
            const std::size_t distance = DistanceBase[distanceSymbol] + bits_.Take(DistanceExtra[distanceSymbol]);
            // A distance reaching before the first output byte fails.
            if (bits_.Truncated() || distance > pos_)
                return Step::Failed;
            // A match longer than the space left is cut to fit, and decoding then stops.
            const bool fits = length <= out_.size() - pos_;
            if (!fits)
                length = out_.size() - pos_;
            uint8_t* target = out_.data() + pos_;
            const uint8_t* source = target - distance;
            // Overlapping copies go byte by byte so copied bytes repeat: distance 2, length 5
            // after "ab" gives "ababa"; distance 1 repeats one byte, as memset does.
            // Non-overlapping copies use memcpy.
            if (distance >= length)
                std::memcpy(target, source, length);
            else if (distance == 1)
                std::memset(target, *source, length);
            else
                for (std::size_t i = 0; i < length; ++i)
                    target[i] = source[i];
            pos_ += length;
            if (!fits)
                return Step::OutputFull;
        }
    }

    BitReader bits_;
    std::span<uint8_t> out_;
    std::size_t pos_ = 0;
    bool fixedBuilt_ = false;
    HuffmanCode fixedLiterals_, fixedDistances_, dynamicLiterals_, dynamicDistances_;
    const HuffmanCode* literals_ = nullptr;
    const HuffmanCode* distances_ = nullptr;
};

} // namespace

std::optional<std::size_t> Inflate(std::span<const uint8_t> input, std::span<uint8_t> output)
{
    // Input too short for the header fails.
    if (input.size() < 2)
        return std::nullopt;
    Inflater inflater(input.subspan(2), output);
    return inflater.Run();
}

} // namespace glimworth
