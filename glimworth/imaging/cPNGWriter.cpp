/*
 * Encodes an image object's pixels as PNG bytes and keeps the properties written alongside them.
 * SetPngProperty converts each value to the kind its identifier takes, stores it and sets that
 * identifier's bit in flags_; RemovePngProperty clears the bit, and SavePNG writes only properties
 * whose bit is set. SavePNG prepares the pixels, filters each row by the filter mode and deflates
 * all rows through zlib. It then writes the chunks through ChunkWriter in a fixed order: IHDR, the
 * first two texts, PLTE, bKGD, tRNS, IDAT, tIME, the remaining texts, the custom texts and IEND.
 */
#include "glimworth/imaging/cPNGWriter.h"

#include <QString>

#include <algorithm>
#include <array>
#include <bit>

#include "glimworth/imaging/c32bppDIB.h"
#include "glimworth/imaging/png_color_analysis.h"
#include "glimworth/imaging/png_format.h"
#include "glimworth/imaging/png_row_filters.h"
#include "glimworth/imaging/zlib_binding.h"

namespace glimworth {

namespace {

// Text positions below this one are written right after IHDR; positions from here on follow IDAT
// and tIME.
constexpr int FirstAfterImageData = 2; // "Title" and "Author" go before PLTE
// The length is measured after conversion to Latin-1, and a text of exactly this length stays in
// tEXt.
constexpr std::size_t LongTextLength = 1024; // longer custom texts are deflated

// A predefined text identifier is a single bit from 1 to 512: id & (id - 1) clears the lowest set
// bit, so it is zero only for a power of two; 64 gives 0 and is accepted, 48 gives 32 and is
// refused.
bool IsTextId(int id) { return id >= 1 && id <= 512 && (id & (id - 1)) == 0; }
// The keyword's position is the index of the bit: 1 is position 0 and 64 is position 6.
int TextPosition(int id) { return std::countr_zero(static_cast<unsigned>(id)); }
// Combinations of bits are refused, so each successful call adds at most one bit to flags_.
bool IsKnownId(int id) { return IsTextId(id) || id == cPNGWriter::CustomText || id == cPNGWriter::DateTime || id == cPNGWriter::BackgroundColor || id == cPNGWriter::FilterMode; }

// A number is returned as it is; a text counts only when, after trimming, it parses whole as a
// decimal integer (" 42 " gives 42). A date gives nothing.
std::optional<int64_t> AsNumber(const PngPropertyValue& value)
{
    if (const auto* number = std::get_if<int64_t>(&value))
        return *number;
    if (const auto* text = std::get_if<std::string>(&value)) {
        bool ok = false;
        const qlonglong number = QString::fromStdString(*text).trimmed().toLongLong(&ok);
        if (ok)
            return number;
    }
    return std::nullopt;
}

// Every kind converts to text except an invalid date; a valid date becomes its ISO 8601 form.
std::optional<std::string> AsText(const PngPropertyValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value))
        return *text;
    if (const auto* number = std::get_if<int64_t>(&value))
        return std::to_string(*number);
    // Only the date alternative remains here, because the text and number alternatives returned
    // above.
    const auto& date = std::get<QDateTime>(value);
    if (!date.isValid())
        return std::nullopt;
    return date.toString(Qt::ISODate).toStdString();
}

// Accepts a valid date, or a text holding a valid ISO 8601 date; numbers give nothing.
std::optional<QDateTime> AsDate(const PngPropertyValue& value)
{
    if (const auto* date = std::get_if<QDateTime>(&value))
        return date->isValid() ? std::optional(*date) : std::nullopt;
    if (const auto* text = std::get_if<std::string>(&value)) {
        const QDateTime parsed = QDateTime::fromString(QString::fromStdString(*text), Qt::ISODate);
        if (parsed.isValid())
            return parsed;
    }
    return std::nullopt;
}

// Converts UTF-8 into the Latin-1 bytes that the tEXt and zTXt chunks store.
std::vector<uint8_t> Latin1(const std::string& utf8)
{
    const QByteArray bytes = QString::fromStdString(utf8).toLatin1();
    return {bytes.begin(), bytes.end()};
}

// Appends whole chunks to a single output vector: length, type, data, then a CRC-32 over the type
// and data.
class ChunkWriter {
public:
    ChunkWriter(std::vector<uint8_t>& out, const platform::ZlibLibrary& zlib) : out_(out), zlib_(zlib) {}

    // The type is a string literal with its terminator; only its four letters are copied.
    void Add(const char (&type)[5], const std::vector<uint8_t>& data)
    {
        AppendBigEndian32(out_, static_cast<uint32_t>(data.size()));
        const std::size_t typeAt = out_.size();
        out_.insert(out_.end(), type, type + 4);
        out_.insert(out_.end(), data.begin(), data.end());
        // The CRC must be taken after the type and data are appended, because the span runs from
        // the type to the current end of the output.
        AppendBigEndian32(out_, zlib_.Crc32(std::span(out_).subspan(typeAt)));
    }
    void Text(const std::string& keyword, const std::string& text)
    {
        // tEXt layout: the keyword, one zero byte, then the text with no terminator.
        std::vector<uint8_t> data = Latin1(keyword);
        data.push_back(0);
        const std::vector<uint8_t> body = Latin1(text);
        data.insert(data.end(), body.begin(), body.end());
        Add("tEXt", data);
    }
    // A long custom text goes deflated into zTXt when zlib manages it.
    void CustomText(const std::string& keyword, const std::string& text)
    {
        const std::vector<uint8_t> body = Latin1(text);
        // The zTXt form is used only when the text is longer than LongTextLength and Compress
        // succeeds; in every other case the text falls through to a plain tEXt chunk.
        if (body.size() > LongTextLength)
            if (const auto packed = zlib_.Compress(body)) {
                std::vector<uint8_t> data = Latin1(keyword);
                // The keyword's zero separator, followed by compression method 0.
                data.insert(data.end(), {0, 0});
                data.insert(data.end(), packed->begin(), packed->end());
                Add("zTXt", data);
                return;
            }
        Text(keyword, text);
    }

private:
    std::vector<uint8_t>& out_;
    const platform::ZlibLibrary& zlib_;
};

// Modes 1 to 5 map to the filter one lower, which relies on RowFilter's order None, Sub, Up,
// Average, Paeth; mode 3, for example, gives Up. Any other mode gives None for grey (0) and
// palette (3) images and Paeth for the rest.
RowFilter FixedFilterFor(int64_t mode, uint8_t colorType)
{
    if (mode >= 1 && mode <= 5)
        return static_cast<RowFilter>(mode - 1);
    return colorType == 0 || colorType == 3 ? RowFilter::None : RowFilter::Paeth;
}

// The filter whose predictions lie closest to the row's bytes; later
// candidates win ties. Rows without a row above try None and Sub only.
RowFilter BestFilter(const uint8_t* row, const uint8_t* prior, std::size_t length, int distance)
{
    RowFilter best = RowFilter::None;
    // The inner loop stops as soon as a sum exceeds the best so far, and that candidate is then
    // rejected. A candidate with an equal or smaller sum replaces the current best.
    uint64_t bestSum = uint64_t{length} * 254;
    for (RowFilter candidate : {RowFilter::None, RowFilter::Sub, RowFilter::Up, RowFilter::Average, RowFilter::Paeth}) {
        // On the first row prior is null; Up, Average and Paeth follow Sub in the list, so the
        // loop ends there.
        if (!prior && candidate > RowFilter::Sub)
            break;
        uint64_t sum = 0;
        for (std::size_t i = 0; i < length && sum <= bestSum; ++i)
            sum += static_cast<uint64_t>(std::abs(int{row[i]} - int{FilterPrediction(candidate, row, prior, i, distance)}));
        if (sum <= bestSum) {
            best = candidate;
            // The best sum is stored as at least 1, so after a perfect prediction a later
            // candidate scoring 0 or 1 still takes over.
            bestSum = std::max<uint64_t>(sum, 1);
        }
    }
    return best;
}

std::vector<uint8_t> FilteredRows(const PreparedImage& image, uint32_t height, int64_t mode)
{
    const std::size_t rowBytes = image.rowBytes;
    // Each output row is a filter-type byte followed by the filtered bytes, so 3 rows of 10 bytes
    // need 33 bytes.
    std::vector<uint8_t> filtered(std::size_t{height} * (rowBytes + 1));
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* row = image.rows.data() + std::size_t{y} * rowBytes;
        // The row above is read from the unfiltered prepared rows, not from the output, because
        // filtering predicts from the original bytes.
        const uint8_t* prior = y == 0 ? nullptr : row - rowBytes;
        const RowFilter filter = mode == 6 ? BestFilter(row, prior, rowBytes, image.bytesPerPixel) : FixedFilterFor(mode, image.colorType);
        uint8_t* out = filtered.data() + std::size_t{y} * (rowBytes + 1);
        out[0] = static_cast<uint8_t>(filter);
        FilterRow(filter, row, prior, rowBytes, image.bytesPerPixel, out + 1);
    }
    return filtered;
}

// The bKGD data for the colour type. A palette image names the colour's
// entry, appended (opaque, past tRNS) when missing; a full palette without
// it gets no bKGD.
std::optional<std::vector<uint8_t>> BackgroundData(int32_t colour, uint8_t colorType, std::vector<uint8_t>& palette)
{
    // The colour keeps red in its low byte, so 0x0000FF is pure red.
    const auto red = static_cast<uint8_t>(colour), green = static_cast<uint8_t>(colour >> 8), blue = static_cast<uint8_t>(colour >> 16);
    // A grey image takes the red byte as its grey level. Samples are 16 bits with a zero high byte
    // because the depth is always 8.
    if (colorType == 0)
        return std::vector<uint8_t>{0, red};
    if (colorType != 3)
        return std::vector<uint8_t>{0, red, 0, green, 0, blue};
    std::size_t entry = 0;
    const std::size_t entries = palette.size() / 3;
    while (entry < entries && !(palette[entry * 3] == red && palette[entry * 3 + 1] == green && palette[entry * 3 + 2] == blue))
        ++entry;
    // When the colour is missing it is appended as the next entry: with 5 entries it becomes entry
    // 5 and the bKGD data is {5}. With 256 entries entry stays 256, and no bKGD is written.
    if (entry == entries && entries < 256)
        palette.insert(palette.end(), {red, green, blue});
    if (entry < 256)
        return std::vector<uint8_t>{static_cast<uint8_t>(entry)};
    return std::nullopt;
}

} // namespace

// Converts the value to the kind the identifier needs; on any refusal nothing is stored and false
// is returned.
bool cPNGWriter::SetPngProperty(int propertyId, const PngPropertyValue& value, const std::string& keyword)
{
    if (!IsKnownId(propertyId))
        return false;
    if (IsTextId(propertyId)) {
        const auto text = AsText(value);
        if (!text)
            return false;
        texts_.SetText(TextPosition(propertyId), *text);
    } else if (propertyId == CustomText) {
        const std::string cleaned = PngTextProperties::CleanKeyword(keyword);
        if (cleaned.empty())
            return false;
        // A custom keyword equal to a predefined one is stored under that predefined identifier
        // rather than among the custom texts.
        if (const auto position = PngTextProperties::PredefinedPosition(cleaned))
            return SetPngProperty(1 << *position, value);
        const auto text = AsText(value);
        if (!text)
            return false;
        texts_.SetCustom(cleaned, *text);
    } else if (propertyId == DateTime) {
        const auto date = AsDate(value);
        if (!date)
            return false;
        texts_.SetDate(*date);
    } else {
        const auto number = AsNumber(value);
        if (!number)
            return false;
        if (propertyId == BackgroundColor)
            backgroundColor_ = static_cast<int32_t>(*number & 0xFFFFFF);
        else
            filterMode_ = *number;
    }
    // For CustomText the bit means at least one custom entry exists.
    flags_ |= static_cast<uint32_t>(propertyId);
    return true;
}

bool cPNGWriter::RemovePngProperty(int propertyId, const std::string& keyword)
{
    // Has tests only the identifier's bit. A custom keyword that redirects to a predefined text is
    // checked against CustomText here, and against the predefined bit in the recursive call.
    if (!IsKnownId(propertyId) || !Has(propertyId))
        return false;
    if (IsTextId(propertyId)) {
        texts_.SetText(TextPosition(propertyId), {});
    } else if (propertyId == CustomText) {
        const std::string cleaned = PngTextProperties::CleanKeyword(keyword);
        if (cleaned.empty())
            return false;
        if (const auto position = PngTextProperties::PredefinedPosition(cleaned))
            return RemovePngProperty(1 << *position);
        if (!texts_.RemoveCustom(cleaned))
            return false;
        // The CustomText bit stays set while other custom entries remain, and is cleared together
        // with the last one.
        if (texts_.HasCustom())
            return true;
    } else if (propertyId == DateTime) {
        texts_.ClearDate();
    } else if (propertyId == FilterMode) {
        filterMode_ = 0;
    }
    // BackgroundColor needs only its bit cleared, because GetPngProperty and SavePNG both test the
    // bit before using the stored colour.
    flags_ &= ~static_cast<uint32_t>(propertyId);
    return true;
}

PngPropertyValue cPNGWriter::GetPngProperty(int propertyId, const std::string& keyword) const
{
    if (propertyId == BackgroundColor)
        return int64_t{Has(BackgroundColor) ? backgroundColor_ : -1};
    if (propertyId == FilterMode)
        return filterMode_;
    if (propertyId == DateTime)
        return texts_.Date();
    if (IsTextId(propertyId))
        return texts_.Text(TextPosition(propertyId));
    if (propertyId == CustomText)
        return texts_.Custom(keyword);
    // Unknown identifiers give an empty text.
    return std::string();
}

bool cPNGWriter::SavePNG(const c32bppDIB& image, std::vector<uint8_t>& bytes, const CodecOptions& options) const
{
    // Clearing first means every failure leaves bytes empty; on success the bytes are replaced in
    // a single step at the end.
    bytes.clear();
    if (!image.HasImage())
        return false;
    const platform::ZlibLibrary zlib = FindZlib(options);
    // zlib is required: both the compressed rows and every chunk CRC come from it.
    if (!zlib.Loaded())
        return false;
    const auto width = static_cast<uint32_t>(image.Width());
    const auto height = static_cast<uint32_t>(image.Height());
    PreparedImage prepared = PrepareForPng(image.BitsPointer(), image.Width(), image.Height(), image.Alpha());
    const auto compressed = zlib.Compress(FilteredRows(prepared, height, filterMode_));
    if (!compressed)
        return false;

    std::vector<uint8_t> out(PngSignature.begin(), PngSignature.end());
    ChunkWriter chunks(out, zlib);
    std::vector<uint8_t> header;
    AppendBigEndian32(header, width);
    AppendBigEndian32(header, height);
    // Bit depth 8, the chosen colour type, then compression, filter and interlace methods of 0,
    // completing IHDR's 13 bytes.
    header.insert(header.end(), {8, prepared.colorType, 0, 0, 0});
    chunks.Add("IHDR", header);
    for (int position = 0; position < FirstAfterImageData; ++position)
        if (Has(1 << position))
            chunks.Text(PngTextProperties::Keywords[position], texts_.Text(position));
    // Computed before PLTE is written, because for a palette image this call may extend the
    // palette with the background colour.
    const std::optional<std::vector<uint8_t>> background =
        Has(BackgroundColor) ? BackgroundData(backgroundColor_, prepared.colorType, prepared.palette) : std::nullopt;
    // PLTE goes out only for colour type 3, but tRNS is written for any colour type that prepared
    // transparency data.
    if (prepared.colorType == 3)
        chunks.Add("PLTE", prepared.palette);
    if (background)
        chunks.Add("bKGD", *background);
    if (!prepared.transparency.empty())
        chunks.Add("tRNS", prepared.transparency);
    chunks.Add("IDAT", *compressed);
    if (Has(DateTime)) {
        const QDateTime& date = texts_.Date();
        const int year = date.date().year();
        // tIME holds a two-byte big-endian year, then month, day, hour, minute and second in one
        // byte each; the year 1000 becomes 0x03 0xE8.
        chunks.Add("tIME", {static_cast<uint8_t>(year >> 8), static_cast<uint8_t>(year), static_cast<uint8_t>(date.date().month()), static_cast<uint8_t>(date.date().day()),
                            static_cast<uint8_t>(date.time().hour()), static_cast<uint8_t>(date.time().minute()), static_cast<uint8_t>(date.time().second())});
    }
    for (int position = FirstAfterImageData; position < static_cast<int>(PngTextProperties::Keywords.size()); ++position)
        if (Has(1 << position))
            chunks.Text(PngTextProperties::Keywords[position], texts_.Text(position));
    for (const auto& [keyword, text] : texts_.CustomEntries())
        chunks.CustomText(keyword, text);
    // IEND has no data, so its CRC covers the type alone.
    chunks.Add("IEND", {});
    bytes = std::move(out);
    return true;
}

} // namespace glimworth
