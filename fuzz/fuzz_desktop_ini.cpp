// Feeds arbitrary bytes to the folder-icon code as a folder's desktop.ini,
// the first byte choosing the icon path that is set. The file rewritten
// unchanged, and the file once the icon is set, read back as the same lines
// whatever their encoding; removing the icon then leaves every line that is
// not an icon entry, a blank or the section's header, and where the file had
// icon entries in the section, the same lines that removing alone leaves.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <QString>
#include <QStringDecoder>

#include "glimworth/wizards/desktop_ini.h"

using namespace glimworth;

namespace {

// ASCII, Latin-1, beyond Latin-1, Latin-1 that reads as UTF-8, beyond the
// Basic Multilingual Plane, and texts the file's own syntax uses.
const char* const IconPaths[] = {"/home/user/Icons/a.ico", "/f/caf\xC3\xA9.ico", "/f/\xE2\x82\xAC.ico",
                                 "/f/\xC3\x83\xC2\xA9.ico", "/f/\xF0\x9F\x98\x80.ico", "/f/[x]=IconFile=.ico"};

bool IsIconEntry(const QString& text)
{
    for (const char* key : {"IconFile", "IconIndex"})
        if (text.startsWith(QLatin1String(key), Qt::CaseInsensitive) &&
            text.mid(static_cast<qsizetype>(std::char_traits<char>::length(key))).trimmed().startsWith('='))
            return true;
    return false;
}

// Lines with a visible ASCII character and neither "=" nor "[" are other
// lines without a look at their text.
bool IsOtherLine(const std::string& line)
{
    const bool visible = std::any_of(line.begin(), line.end(), [](char c) { return c > ' ' && c < 0x7F; });
    if (visible && line.find_first_of("=[") == std::string::npos)
        return true;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom); // U+FEFF is text here
    const QString text = QString(utf8(QByteArrayView(line.data(), line.size()))).trimmed();
    return !text.isEmpty() && !IsIconEntry(text) &&
           text.compare(QLatin1String("[.ShellClassInfo]"), Qt::CaseInsensitive) != 0;
}

std::vector<std::string> OtherLines(const DesktopIni& ini)
{
    std::vector<std::string> other;
    std::copy_if(ini.Lines().begin(), ini.Lines().end(), std::back_inserter(other), IsOtherLine);
    return other;
}

DesktopIni ReadBack(const DesktopIni& ini)
{
    DesktopIni read = DesktopIni::Decode(ini.Encode());
    if (read.Lines() != ini.Lines())
        __builtin_trap();
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string path = IconPaths[data[0] % std::size(IconPaths)];
    const DesktopIni original =
        ReadBack(DesktopIni::Decode(std::string(reinterpret_cast<const char*>(data) + 1, size - 1)));

    DesktopIni removed = original;
    const bool hadEntries = removed.RemoveIcon();

    DesktopIni set = original;
    set.SetIcon(path, data[0] & 0x80 ? path : "folder.ico");
    DesktopIni setAndRemoved = ReadBack(set);
    if (!setAndRemoved.RemoveIcon())
        __builtin_trap();

    if (OtherLines(setAndRemoved) != OtherLines(original) || (hadEntries && setAndRemoved.Lines() != removed.Lines()))
        __builtin_trap();
    return 0;
}
