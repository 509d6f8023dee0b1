#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace glimworth {

// A folder's desktop.ini, where Windows finds the folder's icon: the entries
// "IconFile=" and "IconIndex=" of the section "[.ShellClassInfo]". The file
// is read and written in its own encoding; every line but the icon entries
// passes through unchanged.
class DesktopIni {
public:
    enum class Encoding { EightBit, Utf8, Utf8WithBom, Utf16LeWithBom, Utf16BeWithBom };

    // A desktop.ini longer than this is not read or rewritten: Windows writes
    // a few lines, and every line costs a string.
    static constexpr std::uintmax_t MaxFileSize = 1 << 20;

    DesktopIni() = default;
    // The lines of a file's bytes (line ends CR LF, LF or CR); the encoding
    // is taken from its byte-order mark, else UTF-8 when the bytes are valid
    // UTF-8, else 8-bit.
    static DesktopIni Decode(const std::string& bytes);
    // The lines in the file's encoding, each ended by CR LF. A new file (one
    // that was empty) is 8-bit when its text is ASCII, else UTF-16 LE with a
    // byte-order mark; a file without a byte-order mark whose text would not
    // read back as the same text (8-bit text that no longer fits 8 bits or
    // now happens to be valid UTF-8) becomes UTF-16 LE as well.
    std::string Encode() const;

    const std::vector<std::string>& Lines() const { return lines_; } // UTF-8
    Encoding FileEncoding() const { return encoding_; }
    // No line, or only blank lines.
    bool IsBlank() const;

    // Points the folder at an icon. An existing "IconFile=" takes iconPath,
    // an existing "IconIndex=" takes 0; a missing "IconFile=" is added under
    // the section's header with newEntryValue, a missing "IconIndex=" above
    // the "IconFile=" line; without the section a new one is put at the top.
    void SetIcon(const std::string& iconPath, const std::string& newEntryValue);
    // Takes the icon entries out of the section, and the section's header
    // when nothing else is left in it. False when nothing changed.
    bool RemoveIcon();

private:
    struct Section {
        std::size_t Header;
        std::size_t End; // one past its last line
    };
    std::optional<Section> FindSection() const;
    std::optional<std::size_t> FindEntry(const Section& section, const char* key) const;

    std::vector<std::string> lines_;
    Encoding encoding_ = Encoding::EightBit;
    bool wasEmpty_ = true;
};

} // namespace glimworth
