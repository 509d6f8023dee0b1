/*
 * Picks a message box's icon: the kind's user32.dll icon through the platform theme lookup, else
 * the style's standard icon, sized from the style's message-box metric.
 */
#include "glimworth/services/ui/message_icons.h"

#include <algorithm>

#include <QStyle>
#include <QWidget>

#include "platform/system_icons.h"

namespace glimworth {
namespace {

// A kind's icon: its number in user32.dll, and the style's of the same meaning.
struct KindIcons {
    int User32Index;
    QStyle::StandardPixmap Style;
};

KindIcons IconsOf(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Exclamation: return {1, QStyle::SP_MessageBoxWarning};
    case MessageIcon::Question: return {2, QStyle::SP_MessageBoxQuestion};
    case MessageIcon::Critical: return {3, QStyle::SP_MessageBoxCritical};
    // Information and any other kind not listed above get the information icons.
    default: return {4, QStyle::SP_MessageBoxInformation};
    }
}

} // namespace

QPixmap MessageIconPixmap(MessageIcon icon, const QWidget& box, int fitting)
{
    if (icon == MessageIcon::None)
        return {};
    const KindIcons icons = IconsOf(icon);
    QIcon picture = platform::ThemeIcon(platform::SystemIconName("user32.dll", icons.User32Index));
    // A theme without that icon yields a null icon, so the style's own picture stands in.
    if (picture.isNull())
        picture = box.style()->standardIcon(icons.Style, nullptr, &box);
    int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    // A fitting of zero or less leaves the style's size unchanged.
    if (fitting > 0)
        side = std::min(side, fitting);
    // Passing the widget's device pixel ratio gives a pixmap sharp on high-density screens.
    return picture.pixmap(QSize(side, side), box.devicePixelRatioF());
}

} // namespace glimworth
