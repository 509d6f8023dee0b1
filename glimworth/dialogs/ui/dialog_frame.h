#pragma once
#include <initializer_list>

#include <QString>

class QBoxLayout;
class QDialog;
class QFrame;
class QLayout;
class QPushButton;
class QWidget;

namespace glimworth {

// The frame every editing and document dialog shares: a title bar with only
// the close box, owned by the main window (so no taskbar entry, and centred
// on it when shown), the design font, a size fixed by its layout, and the fit
// as it opens (FitOnOpening): wide enough for its caption, its text boxes
// showing their texts from the start.
void SetUpDialogFrame(QDialog& dialog, const char* name, const QString& caption);
// Call once the controls are laid out: the dialog takes the layout's size
// and keeps it.
void FixDialogSize(QDialog& dialog, QLayout& layout);

// A control named as in the dialog's design.
template <typename Widget>
Widget* Named(Widget* widget, const char* name)
{
    widget->setObjectName(name);
    return widget;
}

// The etched line between a dialog's groups.
QFrame* EtchedLine(QWidget* parent, const char* name);

// A push button of the dialogs' design size, widened when its text needs it.
QPushButton* DialogButton(QWidget* parent, const char* name, const QString& caption);

// A row of buttons at the right, as the dialogs end.
QBoxLayout* ButtonRow(std::initializer_list<QWidget*> buttons);

// A caption through the text lookup, with the design's caption as default.
QString LookUpCaption(const char* section, const char* key, const QString& design);
template <typename Control>
void LookUpText(Control* control, const char* section, const char* key)
{
    control->setText(LookUpCaption(section, key, control->text()));
}

} // namespace glimworth
