/*
 * Draws one list entry's icon as a 32 x 32 image over white. A location that the platform maps to
 * a system icon name is painted from the theme. Otherwise an icon file at index 0 is read into a
 * scratch EditorState and NearestImage picks one of its images. PaintPreview renders that image
 * over white, and it is scaled smoothly into the square.
 */
#include "glimworthicons/shell_icon_picture.h"

#include <cstdlib>
#include <tuple>

#include <QPainter>

#include "glimworth/document/editor_state.h"
#include "glimworth/document/formats/icon_file_reader.h"
#include "glimworth/mainwindow/preview_painter.h"
#include "glimworth/services/path_procedures.h"
#include "glimworthicons/icon_location.h"
#include "platform/system_icons.h"

namespace glimworth::icons {
namespace {

constexpr int32_t White = 0xFFFFFF;

// The image whose size is nearest the icon size; of equally near ones the
// larger (shrinking loses less than stretching), then the deeper, then the
// first.
int NearestImage(const IconDocument& document)
{
    const auto rank = [&](int index) {
        const IconImageInfo& info = document.Info(index);
        const int distance = std::abs(info.Width() - ShellIconSide) + std::abs(info.Height() - ShellIconSide);
        // Tuples compare left to right, and the loop keeps the first maximum. Example for side 32:
        // a 48 x 48 image and a 16 x 16 one are both at distance 32, and the 48 wins by area. A 32
        // x 32 image at distance 0 beats both.
        return std::tuple(-distance, info.Width() * info.Height(), info.BitDepth);
    };
    int best = 0;
    for (int index = 1; index <= document.LastIcon; ++index)
        if (rank(index) > rank(best))
            best = index;
    return best;
}

} // namespace

QImage DrawShellIcon(const std::string& location)
{
    QImage picture(ShellIconSide, ShellIconSide, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const IconLocation icon = ParseIconLocation(location);
    if (const std::string name = platform::SystemIconName(icon.File, icon.Index); !name.empty()) {
        platform::PaintThemeIcon(picture, name);
        return picture;
    }
    if (icon.Index != 0 || !FileExists(icon.File))
        return picture;
    EditorState scratch;
    DocumentView nowhere;
    // LastIcon below 0 means a file with no images, which would leave NearestImage nothing valid
    // to pick.
    if (!ReadIconFile(scratch, nowhere, icon.File).Succeeded() || scratch.Document.LastIcon < 0)
        return picture;
    const QImage image = PaintPreview(scratch.Document, NearestImage(scratch.Document), {White, White});
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, ShellIconSide, ShellIconSide), image);
    return picture;
}

} // namespace glimworth::icons
