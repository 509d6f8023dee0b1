#pragma once
#include <QStyledItemDelegate>

namespace glimworth::icons {

// Draws a list item as the shell lists show large icons: the icon centred
// at the top of a fixed cell and the caption wrapped below it to the cell's
// width, highlighted when selected. The style's own icon view wraps
// captions narrower than their cell and cuts them short.
class IconItemDelegate : public QStyledItemDelegate {
public:
    IconItemDelegate(QSize cell, int iconSide, QObject* parent);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QSize cell_;
    int iconSide_;
};

} // namespace glimworth::icons
