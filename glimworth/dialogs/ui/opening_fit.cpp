#include "glimworth/dialogs/ui/opening_fit.h"

#include <algorithm>

#include <QDialog>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace glimworth {

namespace {

// Watches the dialog's showing: the show event comes before the window is
// mapped and before the dialog centres itself on its owner, so the width set
// here is the one the window opens with.
class OpeningFit : public QObject {
public:
    explicit OpeningFit(QDialog& dialog) : QObject(&dialog), dialog_(dialog) { dialog.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_ && event->type() == QEvent::Show && !event->spontaneous()) {
            WidenToCaption();
            for (QLineEdit* box : dialog_.findChildren<QLineEdit*>())
                box->home(false);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A strut of no height in the column holds the caption's width; the
    // column's own size rule then fixes the dialog's size around it.
    void WidenToCaption()
    {
        auto* column = qobject_cast<QVBoxLayout*>(dialog_.layout());
        if (column == nullptr)
            return;
        if (strut_ == nullptr) {
            strut_ = new QSpacerItem(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
            column->addItem(strut_);
        }
        const QMargins margins = column->contentsMargins();
        const int width = std::max(0, CaptionWidth(dialog_.windowTitle()) - margins.left() - margins.right());
        strut_->changeSize(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
        column->invalidate();
        column->activate();
    }

    QDialog& dialog_;
    QSpacerItem* strut_ = nullptr;
};

} // namespace

int CaptionWidth(const QString& caption)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // A title bar's box is about as wide as the bar is high: the text's
    // height with some padding. The caption keeps a margin at each end.
    constexpr int Boxes = 4; // window icon, minimise, maximise, close
    const int box = metrics.height() + 10;
    return metrics.horizontalAdvance(caption) + Boxes * box + 2 * metrics.height();
}

void FitOnOpening(QDialog& dialog) { new OpeningFit(dialog); }

} // namespace glimworth
