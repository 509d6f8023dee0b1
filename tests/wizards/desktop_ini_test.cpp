/*
 * Tests DesktopIni, which decodes the bytes of a desktop.ini into lines, edits the icon entries of
 * its [.ShellClassInfo] section with SetIcon and RemoveIcon, and encodes the lines back in the
 * file's own encoding. The SetIcon helper runs the full decode, change and encode path, so each
 * case checks the edit and the bytes written together. Further tests cover UTF-16 and UTF-8 marks,
 * a U+FEFF character at a line start, the switch to UTF-16 when 8-bit bytes would not read back as
 * the same lines, and removing an emptied section.
 */
#include <gtest/gtest.h>

#include "glimworth/wizards/desktop_ini.h"

using namespace glimworth;

namespace {

// Path and value differ so each case shows which one was written: the full path replaces an
// existing IconFile, and the value goes into a new one.
std::string SetIcon(const std::string& bytes, const std::string& path = "/f/a.ico", const std::string& value = "folder.ico")
{
    DesktopIni ini = DesktopIni::Decode(bytes);
    ini.SetIcon(path, value);
    return ini.Encode();
}

struct SetCase {
    const char* name;
    std::string before;
    std::string after;
};

class SetIconCases : public ::testing::TestWithParam<SetCase> {};

TEST_P(SetIconCases, ChangeOnlyTheIconEntriesOfTheSection)
{
    EXPECT_EQ(SetIcon(GetParam().before), GetParam().after);
}

// Each case is named by its name field. New entries use CRLF; in an existing section they go right
// below the header, IconIndex first, but a new section lists IconFile first. Bare LF input comes
// back with CRLF; a key's case and leading blanks stay, while the text after "=" is replaced,
// blanks included.
INSTANTIATE_TEST_SUITE_P(
    DesktopIni, SetIconCases,
    ::testing::Values(
        SetCase{"NewFile", "", "[.ShellClassInfo]\r\nIconFile=folder.ico\r\nIconIndex=0\r\n"},
        SetCase{"ExistingEntriesTakeTheFullPath",
                "[.ShellClassInfo]\r\nIconFile=old.ico\r\n\r\nIconIndex=3\r\nInfoTip=Mine\r\n[Other]\r\nx=1\r\n",
                "[.ShellClassInfo]\r\nIconFile=/f/a.ico\r\n\r\nIconIndex=0\r\nInfoTip=Mine\r\n[Other]\r\nx=1\r\n"},
        SetCase{"MissingEntriesGoUnderTheHeader", "[.ShellClassInfo]\r\nInfoTip=Mine\r\n",
                "[.ShellClassInfo]\r\nIconIndex=0\r\nIconFile=folder.ico\r\nInfoTip=Mine\r\n"},
        SetCase{"MissingIndexGoesAboveTheFile", "[.ShellClassInfo]\r\nA=1\r\nIconFile=x.ico\r\n",
                "[.ShellClassInfo]\r\nA=1\r\nIconIndex=0\r\nIconFile=/f/a.ico\r\n"},
        SetCase{"OtherSectionsOnlyGetANewSectionOnTop", "[Other]\nIconFile=keep.ico\nIconIndex=5\n",
                "[.ShellClassInfo]\r\nIconFile=folder.ico\r\nIconIndex=0\r\n[Other]\r\nIconFile=keep.ico\r\nIconIndex=5\r\n"},
        SetCase{"HeaderAndKeysInAnyCaseWithBlanks", "  [.shellclassinfo]  \r\n  iconfile = old.ico\r\nICONINDEX=2\r\n",
                "  [.shellclassinfo]  \r\n  iconfile =/f/a.ico\r\nICONINDEX=0\r\n"},
        SetCase{"OnlyKeysThatStartALine", "[.ShellClassInfo]\r\nInfoTip=IconFile=no\r\n",
                "[.ShellClassInfo]\r\nIconIndex=0\r\nIconFile=folder.ico\r\nInfoTip=IconFile=no\r\n"},
        SetCase{"EntriesOutsideTheSectionStay", "X=1\r\nIconFile=top.ico\r\n[.ShellClassInfo]\r\n",
                "X=1\r\nIconFile=top.ico\r\n[.ShellClassInfo]\r\nIconIndex=0\r\nIconFile=folder.ico\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DesktopIni, RewritingAddsNoLines)
{
    std::string bytes = "[.ShellClassInfo]\r\nIconFile=a\r\nIconIndex=0\r\n";
    // Ten rewrites must leave the same bytes as one, so SetIcon never duplicates entries or adds
    // blank lines.
    for (int i = 0; i < 10; ++i)
        bytes = SetIcon(bytes);
    EXPECT_EQ(bytes, "[.ShellClassInfo]\r\nIconFile=/f/a.ico\r\nIconIndex=0\r\n");
}

TEST(DesktopIni, KeepsItsEncoding)
{
    // UTF-16 LE with BOM, as Windows writes it, with a non-ASCII name.
    std::string utf16 = "\xFF\xFE";
    // Each UTF-16 unit is appended low byte first, making little-endian bytes after the FF FE
    // mark.
    for (char16_t c : std::u16string(u"[.ShellClassInfo]\r\nL\u00E9=\r\n"))
        utf16 += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    const DesktopIni read = DesktopIni::Decode(utf16);
    EXPECT_EQ(read.FileEncoding(), DesktopIni::Encoding::Utf16LeWithBom);
    ASSERT_EQ(read.Lines().size(), 2u);
    // Lines are UTF-8 without line ends, so the non-ASCII character comes back as UTF-8 bytes.
    EXPECT_EQ(read.Lines()[1], "L\xC3\xA9=");
    const std::string written = SetIcon(utf16, "/f/\xE2\x82\xAC.ico");
    EXPECT_EQ(DesktopIni::Decode(written).Lines(),
              (std::vector<std::string>{"[.ShellClassInfo]", "IconIndex=0", "IconFile=folder.ico", "L\xC3\xA9="}));
    // The written file still starts with the little-endian mark followed by "[" as a 16-bit unit.
    EXPECT_EQ(written.substr(0, 4), std::string("\xFF\xFE[\0", 4));

    // 8-bit stays 8-bit byte for byte; a new file is UTF-16 only when it must.
    EXPECT_EQ(SetIcon("[x]\r\nName=Caf\xE9\r\n", "/f/\xC3\xA9.ico", "/f/\xC3\xA9.ico"),
              "[.ShellClassInfo]\r\nIconFile=/f/\xE9.ico\r\nIconIndex=0\r\n[x]\r\nName=Caf\xE9\r\n");
    // An empty input has no encoding to keep, so a non-ASCII path makes the new file UTF-16; the
    // line after checks that a UTF-8 file with its mark is written back unchanged.
    EXPECT_EQ(DesktopIni::Decode(SetIcon("", "/f/\xC3\xA9.ico", "/f/\xC3\xA9.ico")).FileEncoding(),
              DesktopIni::Encoding::Utf16LeWithBom);
    EXPECT_EQ(DesktopIni::Decode("\xEF\xBB\xBFk=\xC3\xA9\r\n").Encode(), "\xEF\xBB\xBFk=\xC3\xA9\r\n");
}

TEST(DesktopIni, AZeroWidthNoBreakSpaceStartingALineIsAPartOfIt)
{
    // U+FEFF, the byte-order mark's character, at the start of the text after
    // the mark and at the start of a line that looks like an entry.
    std::string utf16 = "\xFE\xFF";
    // Big-endian this time, high byte first after the FE FF mark. The U+FEFF characters stay in
    // the lines as UTF-8, so the third line is not read as an IconFile key and SetIcon adds new
    // entries instead.
    for (char16_t c : std::u16string(u"\uFEFF;\r\n[.ShellClassInfo]\r\n\uFEFFIconFile=old.ico\r\n"))
        utf16 += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
    DesktopIni ini = DesktopIni::Decode(utf16);
    const std::vector<std::string> lines = {"\xEF\xBB\xBF;", "[.ShellClassInfo]", "\xEF\xBB\xBFIconFile=old.ico"};
    EXPECT_EQ(ini.Lines(), lines);
    // Encode gives back the input exactly, mark and byte order included.
    EXPECT_EQ(ini.Encode(), utf16);
    ini.SetIcon("/f/a.ico", "folder.ico");
    EXPECT_EQ(DesktopIni::Decode(ini.Encode()).Lines(),
              (std::vector<std::string>{lines[0], lines[1], "IconIndex=0", "IconFile=folder.ico", lines[2]}));
}

TEST(DesktopIni, ATextThatWouldReadBackOtherwiseIsWrittenAsUtf16)
{
    // 8-bit: the old icon entry held the only byte that was not valid UTF-8,
    // or the new path's Latin-1 bytes look like UTF-8.
    const struct {
        const char* Case;
        std::string Before, Path;
    } cases[] = {
        {"replaced entry", "[.ShellClassInfo]\r\nIconFile=\xE9.ico\r\nInfoTip=\xC3\xA9t\r\n", "/f/a.ico"},
        {"new path", "[x]\r\n", "/f/\xC3\x83\xC2\xA9.ico"},
    };
    for (const auto& c : cases) {
        DesktopIni ini = DesktopIni::Decode(c.Before);
        EXPECT_EQ(ini.FileEncoding(), DesktopIni::Encoding::EightBit) << c.Case;
        ini.SetIcon(c.Path, c.Path);
        const DesktopIni read = DesktopIni::Decode(ini.Encode());
        // Comparing the re-decoded lines with the edited ones shows that the chosen encoding reads
        // back unchanged.
        EXPECT_EQ(read.Lines(), ini.Lines()) << c.Case;
        EXPECT_EQ(read.FileEncoding(), DesktopIni::Encoding::Utf16LeWithBom) << c.Case;
    }
}

TEST(DesktopIni, RemoveTakesTheEntriesAndAnEmptySection)
{
    // Only IconIndex and IconFile in [.ShellClassInfo] go; the IconFile in [B] and the InfoTip
    // stay.
    DesktopIni kept = DesktopIni::Decode("[.ShellClassInfo]\r\nIconIndex=0\r\nIconFile=a\r\nInfoTip=t\r\n[B]\r\nIconFile=b\r\n");
    EXPECT_TRUE(kept.RemoveIcon());
    EXPECT_EQ(kept.Encode(), "[.ShellClassInfo]\r\nInfoTip=t\r\n[B]\r\nIconFile=b\r\n");

    // Once the icon entries and the blank line between them go, the section is empty, so its
    // header goes too.
    DesktopIni emptied = DesktopIni::Decode("[A]\r\nx=1\r\n[.ShellClassInfo]\r\nIconFile=a\r\n\r\nIconIndex=0\r\n");
    EXPECT_TRUE(emptied.RemoveIcon());
    EXPECT_EQ(emptied.Encode(), "[A]\r\nx=1\r\n");

    // A file made by SetIcon alone is blank after removal.
    DesktopIni only = DesktopIni::Decode(SetIcon(""));
    EXPECT_TRUE(only.RemoveIcon());
    EXPECT_TRUE(only.IsBlank());

    DesktopIni without = DesktopIni::Decode("[A]\r\nIconFile=a\r\n");
    // False when the section holds no icon entries to take.
    EXPECT_FALSE(without.RemoveIcon());
}

} // namespace
