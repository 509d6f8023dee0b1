#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <QImage>
#include <QLocale>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// The figures of the properties dialog. Fractions are written in the given
// locale's notation ("4.2 KB", German "4,2 KB"), whole numbers without a
// separator and without grouping.

// Palette text of a depth: "2 Colors", "16 Colors", "256 Colors", "24 bit",
// "32 bit"; empty for any other value.
[[nodiscard]] std::string NumberColors(int depth);

// Bytes of an image in an icon file in bitmap form, also when it is stored
// PNG-compressed.
[[nodiscard]] int32_t PropRBytes(const IconDocument& document, int index);

// Rounds half away from zero to the given decimals, unless the whole part
// already takes 8 - decimals characters or more of the number's text.
[[nodiscard]] double PropertiesRound(double value, int decimals);

// A number as the dialog writes it: up to 15 significant digits, no trailing
// zeros.
[[nodiscard]] std::string PropertiesNumber(double value, const QLocale& locale);

// "4286 bytes (4.2 KB)".
[[nodiscard]] std::string ByteSizeText(int32_t bytes, const QLocale& locale);

// The document's texts, filled when the dialog opens.
struct DocumentPropertiesTexts {
    std::vector<std::string> Entries; // "32 x 32   Alpha", one per image
    std::string TotalSize;            // "4.2 KB", a "*" per compressed image
    bool ShowCompressionNote = false; // "*Uncompressed Size"
    std::string Icons;                // "1 Icon", "3 Icons"
    std::string Duration;             // "0.5 seconds"
    std::string FileName;             // the file's name, or "untitled"
};
[[nodiscard]] DocumentPropertiesTexts DocumentTexts(const IconDocument& document, const QLocale& locale);

// The texts of the selected image.
struct ImagePropertiesTexts {
    std::string Size;    // "4286 bytes (4.2 KB)", "*" after it when compressed
    std::string SizeANI; // the same without the star
    std::string Palette;
    std::string Rate;    // "10 jiffies  (0.17 seconds)"
};
[[nodiscard]] ImagePropertiesTexts ImageTexts(const IconDocument& document, int index, const QLocale& locale);

// The selected image's still pictures over the dialog's background colour:
// centred in 48 x 48 (larger images cut off at the edges), and its top-left
// 32 x 32 for the animated-cursor page. Screen-inverse pixels show the
// background in the first and nothing in the second.
struct PropertiesPictures {
    QImage Icon;    // 48 x 48
    QImage IconANI; // 32 x 32
};
[[nodiscard]] PropertiesPictures ImagePictures(const IconDocument& document, int index, int32_t background);

} // namespace glimworth
