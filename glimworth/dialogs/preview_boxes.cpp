/*
 * Supplies the preview window's twelve test boxes and the still picture drawn into them.
 * PreviewBoxBackground returns either a plain colour or one of four painted photographs by index.
 * PreviewStill centres the current image with PreviewOffset and draws it into a fresh copy of
 * every background through DrawImageIntoBox.
 */
#include "glimworth/dialogs/preview_boxes.h"

#include <cmath>

#include "glimworth/dialogs/frame_player.h"
#include "glimworth/dialogs/preview_photographs.h"

namespace glimworth {

QImage PreviewBoxBackground(int box)
{
    // Entries 4 to 7 are never read, because the switch returns photographs for those indexes.
    static const QRgb Plain[PreviewBoxCount] = {
        qRgb(0, 0, 0),     qRgb(128, 128, 128), qRgb(192, 192, 192), qRgb(255, 255, 255),
        0,                 0,                   0,                   0,
        qRgb(255, 192, 128), qRgb(192, 0, 0),   qRgb(0, 128, 128),   qRgb(72, 95, 234),
    };
    switch (box) {
    case 4: return MeadowPhotograph();
    case 5: return DunePhotograph();
    case 6: return PetalsPhotograph();
    case 7: return AutumnLeavesPhotograph();
    default: break;
    }
    QImage plain(PreviewBoxSide, PreviewBoxSide, QImage::Format_RGB32);
    plain.fill(Plain[box]);
    return plain;
}

std::vector<QImage> PreviewBoxBackgrounds()
{
    std::vector<QImage> boxes;
    for (int box = 0; box < PreviewBoxCount; ++box)
        boxes.push_back(PreviewBoxBackground(box));
    return boxes;
}

bool CanPreview(const IconDocument& document)
{
    // No current image means no preview.
    if (!document.HasImage(document.CurrentIcon))
        return false;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    // MaxX and MaxY are last indexes, so below 64 means a side of at most 64 pixels.
    return info.MaxX < PreviewBoxSide && info.MaxY < PreviewBoxSide;
}

QPoint PreviewOffset(int maxX, int maxY)
{
    // Example: MaxX 31 gives floor(33 / 2) = 16, and MaxX 15 gives floor(49 / 2) = 24.
    return {static_cast<int>(std::floor((PreviewBoxSide - maxX) / 2.0)),
            static_cast<int>(std::floor((PreviewBoxSide - maxY) / 2.0))};
}

std::vector<QImage> PreviewStill(const IconDocument& document)
{
    std::vector<QImage> boxes = PreviewBoxBackgrounds();
    // Without a current image the boxes hold only their backgrounds.
    if (!document.HasImage(document.CurrentIcon))
        return boxes;
    const IconImageInfo& info = document.Info(document.CurrentIcon);
    const QPoint offset = PreviewOffset(info.MaxX, info.MaxY);
    for (QImage& box : boxes)
        DrawImageIntoBox(box, document, document.CurrentIcon, offset);
    return boxes;
}

} // namespace glimworth
