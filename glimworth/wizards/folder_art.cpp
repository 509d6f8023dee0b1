/*
 * Loads the folder art from the program's Qt resources into WorkSurfaces. Load walks the nine
 * formats, derives each one's colour set and side from the format index, and fills its four layers
 * from pictures named by ResourceName. LoadPicture refuses any picture that is missing or not
 * exactly side by side, and a single refusal makes the whole load fail.
 */
#include "glimworth/wizards/folder_art.h"

#include <QImage>

#include "glimworth/services/colour_qrgb.h"
#include "glimworth/wizards/folder_formats.h"

namespace glimworth {
namespace {

std::optional<WorkSurface> LoadPicture(const std::string& name, int side)
{
    // A path beginning ":/" is read from the resources compiled into the program.
    const QImage image(QString::fromStdString(name));
    if (image.isNull() || image.width() != side || image.height() != side)
        return std::nullopt;
    WorkSurface picture(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.PSet(x, y, FromQRgb(image.pixel(x, y)));
    return picture;
}

} // namespace

std::string FolderArt::ResourceName(const std::string& set, int side, const std::string& layer)
{
    // Set "256", side 32 and layer "Front" give ":/folder_art/256_32_Front.bmp".
    return ":/folder_art/" + set + "_" + std::to_string(side) + "_" + layer + ".bmp";
}

std::optional<FolderArt> FolderArt::Load()
{
    constexpr const char* sets[] = {"16", "256", "Alpha"};
    FolderArt art;
    for (int format = 0; format < FolderFormatCount; ++format) {
        // Format 5, for instance, is depth index 1 and size index 2: set "256" at side 48.
        const std::string set = sets[FolderDepthIndex(format)];
        const int side = FolderSide(format);
        FolderLayers& layers = art.layers_[static_cast<std::size_t>(format)];
        for (auto [layer, target] : {std::pair{"Back", &layers.Back}, {"BackMask", &layers.BackMask},
                                     {"Front", &layers.Front}, {"FrontMask", &layers.FrontMask}}) {
            auto picture = LoadPicture(ResourceName(set, side, layer), side);
            if (!picture)
                return std::nullopt;
            *target = std::move(*picture);
        }
    }
    return art;
}

} // namespace glimworth
