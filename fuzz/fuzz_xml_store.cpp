// Feeds arbitrary text to the XML store as the text of a settings, messages or
// request file. The document it holds is read by the keys the editor asks for
// and changed by one it stores, and a value stored into a document the store
// made reads back unchanged.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>

#include "glimworth/services/xml_store.h"

using namespace glimworth;

namespace {
// One key of each form the editor uses: nested, in other letter case with
// the outer backslashes, below the messages, at the top, and one whose part
// starts with a digit.
const char* const Keys[] = {"Settings\\RecentFile1", "\\settings\\recentFILE1\\", "Messages\\DeleteIcon",
                            "Request\\Filename", "Format", "Settings\\256Compression"};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string document = XMLDocumentFromFileText(text);
    for (const char* key : Keys)
        (void)GetXMLString(key, document, "default");

    // The input's first line is also a value, stored under a key its length picks.
    const std::string value = text.substr(0, text.find('\n'));
    const char* key = Keys[value.size() % std::size(Keys)];
    (void)SetXMLString(key, value, document);
    (void)GetXMLString(key, document, "default");

    std::string made;
    if (!SetXMLString(key, value, made) || GetXMLString(key, made, "default") != value)
        __builtin_trap();
    return 0;
}
