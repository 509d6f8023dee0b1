/*
 * Answers the editor's questions with modal Qt dialogs over an owner widget. Each method turns a
 * request struct into a dialog, then maps the result back to an answer code, or to an optional
 * reply where std::nullopt means the user cancelled. The helpers translate button sets, results
 * and file filters. MessageWindow and FormatDialog hand off to the project's own windows, passing
 * the font flag and, for FormatDialog, the messages text.
 */
#include "glimworth/dialogs/ui/editor_questions.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QIcon>
#include <QMessageBox>

#include "glimworth/dialogs/ui/frm_attributes.h"
#include "glimworth/services/colour_qrgb.h"
#include "glimworth/services/file_filter.h"
#include "glimworth/services/path_procedures.h"
#include "glimworth/services/ui/frm_message.h"
#include "glimworth/services/ui/menu_path_text.h"
#include "glimworth/services/ui/message_icons.h"

namespace glimworth {
namespace {

QMessageBox::StandardButtons BoxButtons(MessageButtons buttons)
{
    // OK, or any value not listed, gives a single Ok button.
    switch (buttons) {
    case MessageButtons::OKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageButtons::OK: break;
    }
    return QMessageBox::Ok;
}

// Escape and the close box give the box's most cautious button.
int16_t AnswerOf(int result, MessageButtons buttons)
{
    // Example: closing a Yes/No box gives AnswerNo; closing an OK/Cancel or Yes/No/Cancel box
    // gives AnswerCancel.
    switch (result) {
    case QMessageBox::Ok: return AnswerOK;
    case QMessageBox::Yes: return AnswerYes;
    case QMessageBox::No: return AnswerNo;
    case QMessageBox::Cancel: return AnswerCancel;
    default: break;
    }
    if (buttons == MessageButtons::OK)
        return AnswerOK;
    return buttons == MessageButtons::YesNo ? AnswerNo : AnswerCancel;
}

QStringList NameFilters(const std::string& filter)
{
    QStringList filters;
    for (const auto& nameFilter : ConvertFileFilter(filter))
        filters << QString::fromStdString(nameFilter);
    return filters;
}

} // namespace

EditorQuestions::EditorQuestions(QWidget* owner, const bool& useNewFont, std::string* messagesXml)
    : owner_(owner), useNewFont_(useNewFont), messagesXml_(messagesXml ? messagesXml : &unsavedMessages_)
{
}

// Only dialogs opened after this call use the new owner.
void EditorQuestions::SetOwner(QWidget* owner) { owner_ = owner; }

int16_t EditorQuestions::MessageBox(const MessageBoxRequest& request)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromStdString(request.Title),
                    MenuPathsUnbroken(QString::fromStdString(request.Text)), BoxButtons(request.Buttons), owner_);
    // The box is created with NoIcon, and its picture is set here as a pixmap.
    box.setIconPixmap(MessageIconPixmap(request.Icon, box));
    // Plain buttons, as the switchable message window has: a theme would
    // otherwise put its own pictures on Yes and No.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    return AnswerOf(box.exec(), request.Buttons);
}

MessageWindowReply EditorQuestions::MessageWindow(const MessageWindowRequest& request)
{
    // The window exists only for this one question.
    frmMessage window(owner_, useNewFont_);
    return window.Ask(request);
}

std::optional<FileDialogReply> EditorQuestions::FileDialog(const FileDialogRequest& request)
{
    QFileDialog dialog(owner_, QString::fromStdString(request.Title));
    const bool save = request.Kind == FileDialogKind::Save;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Existing-file mode applies only to open requests that demand it; a save always accepts new
    // names.
    dialog.setFileMode(!save && request.FileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt's own overwrite question is suppressed unless the request asks for a prompt.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.OverwritePrompt);
    std::string suffix = request.DefaultExtension;
    // Qt's default suffix has no dot, so ".ico" becomes "ico".
    if (!suffix.empty() && suffix.front() == '.')
        suffix.erase(0, 1);
    dialog.setDefaultSuffix(QString::fromStdString(suffix));

    const QStringList filters = NameFilters(request.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex counts from 1. Outside 1..count, the dialog keeps its first filter.
        if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
            dialog.selectNameFilter(filters[request.FilterIndex - 1]);
    }
    // FileName is split into folder and name, and each part is applied only when it is not empty.
    if (!GetFilePath(request.FileName).empty())
        dialog.setDirectory(QString::fromStdString(GetFilePath(request.FileName)));
    if (!GetFileName(request.FileName).empty())
        dialog.selectFile(QString::fromStdString(GetFileName(request.FileName)));

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    FileDialogReply reply;
    reply.FileName = dialog.selectedFiles().front().toStdString();
    // indexOf gives -1 for a filter not in the list, for instance when there are none. That makes
    // 0, so the request's index is returned instead.
    reply.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    if (reply.FilterIndex < 1)
        reply.FilterIndex = request.FilterIndex;
    return reply;
}

void EditorQuestions::FormatDialog(FormatRequest& request)
{
    frmAttributes dialog(request, *messagesXml_, *this, owner_, useNewFont_);
    dialog.Ask();
}

std::optional<int32_t> EditorQuestions::ColorDialog(const ColorDialogRequest& request)
{
    const QColor chosen =
        QColorDialog::getColor(QColor(ToQRgb(request.Initial)), owner_, QString::fromStdString(request.Title));
    // An invalid colour is how getColor reports Cancel.
    if (!chosen.isValid())
        return std::nullopt;
    return FromQRgb(chosen.rgb());
}

std::optional<std::string> EditorQuestions::FolderDialog(const FolderDialogRequest& request)
{
    const QString folder = QFileDialog::getExistingDirectory(owner_, QString::fromStdString(request.Title),
                                                             QString::fromStdString(request.StartFolder));
    // An empty path is how getExistingDirectory reports Cancel.
    if (folder.isEmpty())
        return std::nullopt;
    return folder.toStdString();
}

std::optional<FontChoice> EditorQuestions::FontDialog(const FontDialogRequest& request)
{
    QFont initial(QString::fromStdString(request.Initial.Name));
    // A size of 0 or less starts the dialog at 8 points.
    initial.setPointSizeF(request.Initial.Size > 0 ? request.Initial.Size : 8);
    initial.setBold(request.Initial.Bold);
    initial.setItalic(request.Initial.Italic);
    bool accepted = false;
    const QFont chosen = QFontDialog::getFont(&accepted, initial, owner_, QString::fromStdString(request.Title));
    if (!accepted)
        return std::nullopt;
    return FontChoice{chosen.family().toStdString(), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

std::optional<ChangeIconReply> EditorQuestions::ChangeIconDialog(const ChangeIconRequest& request)
{
    FileDialogRequest open;
    open.Title = request.Title;
    open.FileName = request.FileName;
    open.Filter = request.Filter;
    // Only an existing file can be picked. No extension or filter index is passed, so FileDialog
    // uses its defaults.
    open.FileMustExist = true;
    const std::optional<FileDialogReply> chosen = FileDialog(open);
    if (!chosen)
        return std::nullopt;
    // The reply always names icon 0 of the chosen file.
    return ChangeIconReply{chosen->FileName, 0};
}

} // namespace glimworth
