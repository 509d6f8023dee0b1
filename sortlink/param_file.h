#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace glimworth::sortlink {

// The parameter file: small XML-like text read line by line, not parsed. Its
// first line (the root) is skipped; a section opens with "<Name>" on a line
// of its own and closes with "</Name>"; an entry is one line
//   <Param Name="entry" Value="text"/>
// whose value runs from the quote after "Value=" to the last quote of the
// line, so quotes inside it stay. Names match without regard to case; only
// spaces are trimmed from lines, so a tab-indented section is not found.

// True when the file is a regular file that can be opened for reading.
bool ParamFileExists(const std::string& file);

// The element names of a section path ("Sortlink", "Outer\Inner"); one
// leading and one trailing backslash are ignored.
std::vector<std::string> SplitSectionPath(const std::string& path);

// The value of the entry in the section (entries of sections nested in it
// are passed over), or defaultValue when the file, the section or the entry
// is missing. A missing file is not created. A file that cannot be read, is
// larger than a parameter file can be, or holds a line in the section that
// is no tag reads as empty text.
std::string ReadParam(const std::string& name, const std::string& sectionPath, const std::string& file,
                      const std::string& defaultValue);

// A parameter file holds a few lines; a file longer than this is not one.
inline constexpr std::uintmax_t MaxParamFileSize = 1 << 20;

// ReadParam on the text of a file that was read.
std::string ReadParamText(const std::string& name, const std::string& sectionPath, const std::string& text,
                          const std::string& defaultValue);

} // namespace glimworth::sortlink
