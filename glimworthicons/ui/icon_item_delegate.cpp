/*
 * Lays out each list item inside a fixed cell. sizeHint always returns that cell, and paint draws
 * the icon centred at the top with the caption wrapped in the space below. When the item is
 * selected, only the area the text uses is highlighted.
 */
#include "glimworthicons/ui/icon_item_delegate.h"

#include <QPainter>

namespace glimworth::icons {
namespace {

constexpr int Gap = 3;
constexpr int CaptionFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;

} // namespace

IconItemDelegate::IconItemDelegate(QSize cell, int iconSide, QObject* parent)
    : QStyledItemDelegate(parent), cell_(cell), iconSide_(iconSide)
{
}

QSize IconItemDelegate::sizeHint(const QStyleOptionViewItem& /*option*/, const QModelIndex& /*index*/) const
{
    return cell_;
}

void IconItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QRect& cell = item.rect;
    // The icon is horizontally centred and Gap pixels below the top. For example, a 32-pixel icon
    // in a cell at (0,0), 100 wide, starts at x 50 - 16 = 34, y 3.
    const QRect iconRect(cell.center().x() - iconSide_ / 2, cell.top() + Gap, iconSide_, iconSide_);
    item.icon.paint(painter, iconRect);

    // The caption starts Gap below the icon's bottom and is inset Gap on each side. In that
    // example the icon's bottom is 34, so a 72-high cell gives the caption top 37 and height 71 -
    // 34 - 3 = 34.
    const QRect captionRect(cell.left() + Gap, iconRect.bottom() + Gap, cell.width() - 2 * Gap,
                            cell.bottom() - iconRect.bottom() - Gap);
    // save and restore keep this item's font and pen from carrying over to the next item painted.
    painter->save();
    painter->setFont(item.font);
    const bool selected = item.state & QStyle::State_Selected;
    if (selected) {
        // The text's bounding box is clipped to the caption area and widened by 2 pixels on each
        // side, so the highlight hugs the wrapped text.
        const QRect used = painter->boundingRect(captionRect, CaptionFlags, item.text) & captionRect;
        painter->fillRect(used.adjusted(-2, 0, 2, 0), item.palette.brush(QPalette::Highlight));
    }
    painter->setPen(item.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(captionRect, CaptionFlags, item.text);
    painter->restore();
}

} // namespace glimworth::icons
