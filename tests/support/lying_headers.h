#pragma once
// Files whose headers promise far more than the file holds: the largest
// image or count a reader allows, and no data (or data past the end). Every
// reader of outside files must refuse its row cheaply. The tests check the
// refusal and its message; the benchmark program times each row and counts
// the memory it takes.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/zlib_library.h"

namespace glimworth::test {

// Which road a file takes: opened as a document, imported into the selection
// buffer, or read as a request file; or read by the registry store as a
// hive, by the folder-icon removal as the folder's desktop.ini, by Sortlink
// as its list, or drawn by GlimworthIcons from a stored "file,0" location.
enum class LyingReader { Open, Import, Request, Hive, DesktopIni, SortlinkList, IconLocation };

struct LyingFile {
    std::string Lie;      // what the header promises
    LyingReader Reader;
    std::string FileName; // its extension picks the reader
    std::vector<uint8_t> Bytes;
    bool MessageNamesFile = true; // the refusal shows the path before the text
};

namespace lying {

struct Bytes {
    std::vector<uint8_t> Data;
    Bytes& u8(uint32_t v) { Data.push_back(static_cast<uint8_t>(v)); return *this; }
    Bytes& le16(uint32_t v) { return u8(v).u8(v >> 8); }
    Bytes& le32(uint32_t v) { return le16(v).le16(v >> 16); }
    Bytes& be16(uint32_t v) { return u8(v >> 8).u8(v); }
    Bytes& be32(uint32_t v) { return be16(v >> 16).be16(v); }
    Bytes& text(const std::string& s) { Data.insert(Data.end(), s.begin(), s.end()); return *this; }
    Bytes& bytes(const std::vector<uint8_t>& b) { Data.insert(Data.end(), b.begin(), b.end()); return *this; }
    Bytes& zeros(std::size_t n) { Data.insert(Data.end(), n, 0); return *this; }
};

inline void PngChunk(Bytes& out, const std::string& type, const std::vector<uint8_t>& data)
{
    Bytes body;
    body.text(type).bytes(data);
    out.be32(static_cast<uint32_t>(data.size())).bytes(body.Data).be32(platform::ZlibLibrary::Open().Crc32(body.Data));
}

// A PNG of the given size and 16-bit RGBA whose image data is one short
// stored deflate block of a few bytes.
inline std::vector<uint8_t> PngPromising(uint32_t width, uint32_t height)
{
    Bytes png;
    png.u8(137).text("PNG\r\n").u8(26).u8(10);
    PngChunk(png, "IHDR", Bytes().be32(width).be32(height).u8(16).u8(6).u8(0).u8(0).u8(0).Data);
    PngChunk(png, "IDAT", {0x78, 0x01, 0x01, 0x01, 0x00, 0xFE, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x01});
    PngChunk(png, "IEND", {});
    return png.Data;
}

// An icon directory of `count` entries of 256 x 256 at 32 bits, all at
// offset with the size given.
inline Bytes IconDirectory(uint32_t count, uint32_t offset, uint32_t size)
{
    Bytes icon;
    icon.le16(0).le16(1).le16(count);
    for (uint32_t k = 0; k < count; ++k)
        icon.u8(0).u8(0).u8(0).u8(0).le16(1).le16(32).le32(size).le32(offset);
    return icon;
}

inline Bytes BitmapHeader(uint32_t width, uint32_t doubledHeight, uint32_t bitCount)
{
    Bytes header;
    header.le32(40).le32(width).le32(doubledHeight).le16(1).le16(bitCount).zeros(24);
    return header;
}

// A Photoshop header of 3-channel 8-bit RGB.
inline Bytes PsdHeader(uint32_t width, uint32_t height)
{
    Bytes psd;
    psd.text("8BPS").be16(1).zeros(6).be16(3).be32(height).be32(width).be16(8).be16(3);
    psd.be32(0).be32(0); // colour mode data, image resources
    return psd;
}

// A layer section of one layer with three raw channels of the lengths given.
inline std::vector<uint8_t> PsdWithLayer(int32_t top, int32_t left, int32_t bottom, int32_t right,
                                         uint32_t channelLength, std::size_t channelBytesStored)
{
    Bytes info;
    info.be16(1).be32(static_cast<uint32_t>(top)).be32(static_cast<uint32_t>(left));
    info.be32(static_cast<uint32_t>(bottom)).be32(static_cast<uint32_t>(right)).be16(3);
    for (uint32_t id = 0; id < 3; ++id)
        info.be16(id).be32(channelLength);
    info.text("8BIMnorm").u8(255).u8(0).u8(0).u8(0).be32(0);
    for (int channel = 0; channel < 3; ++channel)
        info.zeros(channelBytesStored);
    Bytes psd = PsdHeader(1, 1);
    psd.be32(static_cast<uint32_t>(info.Data.size() + 8)).be32(static_cast<uint32_t>(info.Data.size()));
    return psd.bytes(info.Data).be32(0).Data;
}

inline std::vector<uint8_t> OneFrameCursor()
{
    Bytes cursor;
    cursor.le16(0).le16(2).le16(1).u8(1).u8(1).u8(0).u8(0).le16(0).le16(0).le32(56).le32(22);
    cursor.bytes(BitmapHeader(1, 2, 1).Data).zeros(8).zeros(4).zeros(4); // palette, colour row, mask row
    return cursor.Data;
}

inline void RiffChunk(Bytes& out, const std::string& tag, const std::vector<uint8_t>& data)
{
    out.text(tag).le32(static_cast<uint32_t>(data.size())).bytes(data);
    if (data.size() % 2)
        out.u8(0);
}

inline std::vector<uint8_t> JpegPromising(uint32_t width, uint32_t height)
{
    Bytes jpeg;
    jpeg.be16(0xFFD8);
    jpeg.be16(0xFFDB).be16(67).u8(0);
    for (int i = 0; i < 64; ++i)
        jpeg.u8(1);
    jpeg.be16(0xFFC0).be16(11).u8(8).be16(height).be16(width).u8(1).u8(1).u8(0x11).u8(0);
    for (int table : {0x00, 0x10}) { // one code of one bit, for the symbol 0
        jpeg.be16(0xFFC4).be16(20).u8(table).u8(1).zeros(15).u8(0);
    }
    jpeg.be16(0xFFDA).be16(8).u8(1).u8(1).u8(0x00).u8(0).u8(63).u8(0);
    jpeg.be16(0xFFD9);
    return jpeg.Data;
}

} // namespace lying

inline std::vector<LyingFile> LyingFiles()
{
    using namespace lying;
    std::vector<LyingFile> files;
    constexpr uint32_t Entries = 175;
    const uint32_t directoryEnd = 6 + 16 * Entries;

    files.push_back({"icon directory: 65535 entries, nothing after", LyingReader::Open, "count.ico",
                     Bytes().le16(0).le16(1).le16(0xFFFF).Data});
    {
        const std::vector<uint8_t> png = PngPromising(256, 256);
        files.push_back({"icon directory: 175 PNG entries of 256 x 256 running 2 GiB past the end", LyingReader::Open,
                         "past.ico", IconDirectory(Entries, directoryEnd, 0x7FFFFFFF).bytes(png).Data});
        files.push_back({"PNG entry: 175 entries of 256 x 256 sharing 12 bytes of image data", LyingReader::Open,
                         "png.ico", IconDirectory(Entries, directoryEnd, static_cast<uint32_t>(png.size())).bytes(png).Data});
    }
    files.push_back({"bitmap header: 2147483647 x 1073741823", LyingReader::Open, "bitmap.ico",
                     IconDirectory(1, 22, 40).bytes(BitmapHeader(0x7FFFFFFF, 0x7FFFFFFE, 32).Data).Data});
    {
        Bytes cursor;
        cursor.le16(0).le16(2).le16(1).zeros(8).le32(40).le32(22).bytes(BitmapHeader(100000, 200000, 32).Data).zeros(4);
        files.push_back({"embedded scan: a header of 100000 x 100000", LyingReader::Open, "scan.cur", cursor.Data});
    }
    {
        Bytes frames;
        frames.text("fram");
        RiffChunk(frames, "icon", OneFrameCursor());
        Bytes chunks;
        chunks.text("ACON");
        RiffChunk(chunks, "anih", Bytes().le32(36).le32(0xFFFFFFFF).le32(0xFFFFFFFF).zeros(16).le32(6).le32(1).Data);
        RiffChunk(chunks, "LIST", frames.Data);
        Bytes ani;
        RiffChunk(ani, "RIFF", chunks.Data);
        files.push_back({"animated-cursor chunks: 4294967295 frames and steps", LyingReader::Open, "chunks.ani",
                         ani.Data});
    }
    files.push_back({"Photoshop: 8192 x 4096, 3 channels, no data (40 bytes)", LyingReader::Import, "flat.psd",
                     PsdHeader(8192, 4096).be32(0).be16(0).Data});
    files.push_back({"Photoshop: a layer of 8192 x 4096 whose channels lie past the end", LyingReader::Import,
                     "layer.psd", PsdWithLayer(0, 0, 4096, 8192, 8192 * 4096 + 2, 0)});
    files.push_back({"Photoshop: a 1 x 1 layer at 8191, 4095", LyingReader::Import, "corner.psd",
                     PsdWithLayer(4095, 8191, 4096, 8192, 3, 3)});
    files.push_back({"PNG file: 32767 x 2048 at 64 bits, 12 bytes of image data", LyingReader::Import, "big.png",
                     PngPromising(32767, 2048), false});
    files.push_back({"icon import: a header of 65537 x 65537", LyingReader::Import, "wide.ico",
                     IconDirectory(1, 22, 40).bytes(BitmapHeader(65537, 131074, 8).Data).zeros(64).Data});
    {
        Bytes bmp;
        bmp.text("BM").le32(54).le32(0).le32(54).le32(40).le32(8192).le32(4096).le16(1).le16(32).zeros(24);
        files.push_back({"BMP: 8192 x 4096 at 32 bits, header only", LyingReader::Import, "big.bmp", bmp.Data, false});
    }
    {
        Bytes gif;
        gif.text("GIF89a").le16(8192).le16(4096).u8(0x80).u8(0).u8(0).zeros(6);
        gif.text(",").le16(0).le16(0).le16(8192).le16(4096).u8(0).u8(2).u8(1).u8(0x2C).u8(0).text(";"); // clear code, end code
        files.push_back({"GIF: 8192 x 4096 screen and image, one byte of data", LyingReader::Import, "big.gif",
                         gif.Data, false});
    }
    files.push_back({"JPEG: a frame of 8192 x 4096 and no scan data", LyingReader::Import, "big.jpg",
                     JpegPromising(8192, 4096), false});
    {
        Bytes request;
        request.text("<XML><Format>GWAPI</Format><Version>1</Version><Request><Request>Icon</Request>"
                     "<Filename>/tmp/x.ico</Filename></Request></XML>");
        request.Data.resize(2 << 20, ' ');
        files.push_back({"request file: 2 MiB", LyingReader::Request, "request.xml", request.Data, false});
    }
    {
        const std::string header = "Glimworth registry hive 1\nkey \"\"\n";
        Bytes big;
        big.text(header + "value \"\" string \"").Data.resize(2 << 20, 'x');
        files.push_back({"registry hive: 2 MiB", LyingReader::Hive, "big.hive", big.text("\"\n").Data});
        std::string deep = header + "key \"k";
        for (int level = 1; level < 100000; ++level)
            deep += "\\\\k";
        files.push_back({"registry hive: one key line 100000 levels deep", LyingReader::Hive, "deep.hive",
                         Bytes().text(deep + "\"\n").Data});
    }
    {
        Bytes ini;
        ini.text("[.ShellClassInfo]\r\nIconFile=folder.ico\r\nIconIndex=0\r\n").Data.resize(2 << 20, '\n');
        files.push_back({"desktop.ini: 2 MiB", LyingReader::DesktopIni, "desktop.ini", ini.Data});
        Bytes list;
        list.text("<XML>\r\n<Sortlink>\r\n<Param Name=\"command\" Value=\"1\"/>\r\n").Data.resize(2 << 20, ' ');
        files.push_back({"sortlink.xml: 2 MiB", LyingReader::SortlinkList, "sortlink.xml", list.Data});
    }
    files.push_back({"stored icon location: an icon directory of 65535 entries, nothing after",
                     LyingReader::IconLocation, "location.ico", Bytes().le16(0).le16(1).le16(0xFFFF).Data});
    return files;
}

} // namespace glimworth::test
