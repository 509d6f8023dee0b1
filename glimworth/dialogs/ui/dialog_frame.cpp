/*
 * Builds the parts the dialogs share. SetUpDialogFrame sets the name, window flags, title,
 * modality, design font and opening fit. Helpers make named lines, buttons sized in twips and
 * right-aligned button rows, and FixDialogSize locks a dialog to its layout. LookUpCaption passes
 * design captions through the language lookup.
 */
#include "glimworth/dialogs/ui/dialog_frame.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLayout>
#include <QPushButton>

#include "glimworth/dialogs/ui/opening_fit.h"
#include "glimworth/services/language.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/twips.h"

namespace glimworth {

void SetUpDialogFrame(QDialog& dialog, const char* name, const QString& caption)
{
    dialog.setObjectName(name);
    // CustomizeWindowHint with only the title and close hints leaves no minimise or maximise
    // buttons.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(caption);
    dialog.setModal(true);
    SetDesignFont(dialog);
    FitOnOpening(dialog);
}

void FixDialogSize(QDialog& dialog, QLayout& layout)
{
    // SetFixedSize holds the dialog at the layout's size hint, so the user cannot resize it.
    // setLayout makes the dialog the layout's owner.
    layout.setSizeConstraint(QLayout::SetFixedSize);
    dialog.setLayout(&layout);
}

QFrame* EtchedLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

QPushButton* DialogButton(QWidget* parent, const char* name, const QString& caption)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Only a minimum size, so a longer caption can still widen the button.
    button->setMinimumSize(Twips(1095), Twips(345));
    return button;
}

QBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    // The leading stretch pushes every button to the right edge.
    row->addStretch(1);
    for (QWidget* button : buttons)
        row->addWidget(button);
    return row;
}

QString LookUpCaption(const char* section, const char* key, const QString& design)
{
    // The design text is passed as the default, which the lookup can return unchanged.
    return QString::fromStdString(GetLangString(section, key, design.toStdString()));
}

} // namespace glimworth
