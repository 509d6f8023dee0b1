/*
 * Runs the tests' peer programs through QProcess without a shell, and uses Pillow to decode
 * pictures to RGBA and to write RGBA as PNG. Run is the single runner: it feeds optional standard
 * input, waits for the start and for the end, and captures both output streams. Pixels cross
 * between processes as lowercase hex text, written by Hex and read by FromHex.
 */
#include "support/peer_tools.h"

#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#include <sstream>

namespace glimworth::test {

namespace {

// Bounds the wait for the start and the wait for the end separately.
constexpr int PeerTimeoutMs = 120000;

// Prints, per image, "width height" on a line and then the RGBA bytes in hex.
constexpr const char* DecodeScript = R"(
import struct, sys
from PIL import Image
path = sys.argv[1]
im = Image.open(path)
frames = []
if im.format == "ICO":
    data = open(path, "rb").read()
    count = struct.unpack_from("<H", data, 4)[0]
    entries = im.ico.entry
    for k in range(count):
        offset = struct.unpack_from("<I", data, 6 + 16 * k + 12)[0]
        index = next(i for i, e in enumerate(entries) if e["offset"] == offset)
        frames.append(im.ico.frame(index))
else:
    frames.append(im)
for frame in frames:
    rgba = frame.convert("RGBA")
    print(rgba.width, rgba.height)
    print(rgba.tobytes().hex())
)";

// Width times height times four bytes must arrive on standard input, or Pillow refuses to build
// the image.
constexpr const char* WriteScript = R"(
import sys
from PIL import Image
width, height = int(sys.argv[2]), int(sys.argv[3])
Image.frombytes("RGBA", (width, height), bytes.fromhex(sys.stdin.read().strip())).save(sys.argv[1], "PNG")
)";

QStringList ToQt(const std::vector<std::string>& arguments)
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    return list;
}

PeerResult Run(const std::string& program, const std::vector<std::string>& arguments, const std::string& input)
{
    QProcess process;
    process.start(QString::fromStdString(program), ToQt(arguments));
    PeerResult result;
    if (!process.waitForStarted(PeerTimeoutMs))
        return result;
    // The input is written whole before the write channel closes, so the peer reads it up to end
    // of file; an empty input just closes the channel.
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(PeerTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.Output = process.readAllStandardOutput().toStdString();
    result.Errors = process.readAllStandardError().toStdString();
    // ExitCode stays -1 when the start or the wait fails or the peer crashes.
    if (process.exitStatus() == QProcess::NormalExit)
        result.ExitCode = process.exitCode();
    return result;
}

std::string Hex(const std::vector<uint8_t>& bytes)
{
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) {
        // High nibble first, in lowercase, so 0xA5 becomes "a5".
        text += Digits[byte >> 4];
        text += Digits[byte & 15];
    }
    return text;
}

std::vector<uint8_t> FromHex(const std::string& text)
{
    std::vector<uint8_t> bytes;
    bytes.reserve(text.size() / 2);
    // An odd trailing digit is dropped, so "a5f" gives the single byte 0xA5.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(text.substr(i, 2), nullptr, 16)));
    return bytes;
}

} // namespace

PeerResult RunPeer(const std::string& program, const std::vector<std::string>& arguments)
{
    return Run(program, arguments, {});
}

bool PeerInstalled(const std::string& program)
{
    // Checks the path as given, without searching PATH.
    return QFileInfo(QString::fromStdString(program)).isExecutable();
}

PeerResult RunPython(const std::string& script, const std::vector<std::string>& arguments)
{
    std::vector<std::string> all{"-c", script};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return RunPeer(PythonWithPillow, all);
}

std::vector<RgbaImage> DecodeWithPillow(const std::string& path)
{
    // For an icon, the script reads the count and each entry's data offset from the file's own
    // directory and picks Pillow's entry with that offset, so frames come in directory order. It
    // prints the size on one line and the hex on the next; >> skips line ends, so each image reads
    // as one triple.
    const PeerResult result = RunPython(DecodeScript, {path});
    std::vector<RgbaImage> images;
    if (!result.Succeeded())
        return images;
    std::istringstream lines(result.Output);
    RgbaImage image;
    std::string hex;
    while (lines >> image.Width >> image.Height >> hex) {
        image.Pixels = FromHex(hex);
        images.push_back(image);
    }
    return images;
}

bool WritePNGWithPillow(const RgbaImage& image, const std::string& path)
{
    // Built here rather than through RunPython, because the pixels go as hex on standard input.
    std::vector<std::string> all{"-c", WriteScript, path, std::to_string(image.Width), std::to_string(image.Height)};
    return Run(PythonWithPillow, all, Hex(image.Pixels)).Succeeded();
}

bool PillowInstalled()
{
    // Worked out once, on the first call.
    static const bool installed = PeerInstalled(PythonWithPillow) && RunPython("import PIL", {}).Succeeded();
    return installed;
}

} // namespace glimworth::test
