#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace glimworth {

// One image format of a template, with the meaning of the same fields of
// IconImageInfo.
struct TemplateFormat {
    static constexpr int MaxSide = 256; // the largest image side a file can hold
    int16_t MaxY = 0;
    int16_t MaxX = 0;
    int16_t BitDepth = 0;
    int16_t Compressed = 0;
    bool operator==(const TemplateFormat&) const = default;
};

struct TemplateEntry {
    static constexpr int MaxFormats = 65;
    std::string TemplateName; // file name less its extension
    std::string TemplatePath;
    int LastFormat = -1;      // index of the last format
    bool Locked = false;      // built-in templates cannot be changed
    std::array<TemplateFormat, MaxFormats> Formats{};
};

// The templates of the program's and the user's Templates folders.
struct TemplateTable {
    static constexpr int MaxTemplates = 17;
    int TemplateCount = -1; // index of the last loaded template
    std::array<TemplateEntry, MaxTemplates> TemplateList{};

    int Count() const { return TemplateCount + 1; }
};

} // namespace glimworth
