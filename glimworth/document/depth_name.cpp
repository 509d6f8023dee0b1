/*
 * Maps the five supported bit depths to display names looked up under Constants in the language
 * strings, with the English name as the fallback, and formats an image's width-by-height text.
 */
#include "glimworth/document/depth_name.h"

#include "glimworth/services/language.h"

namespace glimworth {

std::string GetDepthName(int depth)
{
    const char* key = nullptr;
    switch (depth) {
    case 1: key = "Monochrome"; break;
    case 4: key = "16 Colors"; break;
    case 8: key = "256 Colors"; break;
    case 24: key = "True Color"; break;
    case 32: key = "Alpha"; break;
    default: return {};
    }
    return GetLangString("Constants", key, key);
}

std::string ImageSizeText(const IconImageInfo& info)
{
    return std::to_string(info.Width()) + " x " + std::to_string(info.Height());
}

} // namespace glimworth
