/*
 * Opens the main window's dialogs on the current document: Properties, Preview, Preview Animated
 * Cursor and the frame Sequence editor, each shown modally with exec. ConnectDialogLaunchers ties
 * them to menu entries, toolbar buttons and a double click on the preview picture. Preview refuses
 * documents that CanPreview rejects. Sequence runs only in ANI mode and only with more than one
 * frame.
 */
#include <QAction>

#include "glimworth/dialogs/preview_boxes.h"
#include "glimworth/dialogs/ui/frm_preview.h"
#include "glimworth/dialogs/ui/frm_properties.h"
#include "glimworth/dialogs/ui/frm_seq.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/language.h"
#include "glimworth/services/ui/image_box.h"

namespace glimworth {

void frmMain::ConnectDialogLaunchers()
{
    const bool enable = true;
    ConnectHandlers({{MenuCommand::mnuProperties, &frmMain::mnuPropertiesClick},
                     {MenuCommand::mnuPreview, &frmMain::mnuPreviewClick},
                     {MenuCommand::mnuPreviewANI, &frmMain::mnuPreviewANIClick},
                     {MenuCommand::mnuSeq, &frmMain::ShowSeq}},
                    enable);
    ConnectHandlers({{MainButton::Preview, &frmMain::mnuPreviewClick},
                     {MainButton::Sequence, &frmMain::ShowSeq},
                     {MainButton::PreviewANI, &frmMain::mnuPreviewANIClick}},
                    enable);
    connect(picPreview_, &ImageBox::DoubleClicked, this, &frmMain::mnuPreviewClick);
}

void frmMain::mnuPropertiesClick()
{
    frmProperties dialog(state_.Document, this, state_.UseNewFont);
    dialog.exec();
}

void frmMain::mnuPreviewClick()
{
    // The refusal is shown only when a Questions object exists to show it; either way no dialog
    // opens.
    if (!CanPreview(state_.Document)) {
        if (questions_) {
            MessageBoxRequest refusal;
            refusal.Text = "You cannot preview icons that are larger than 64 x 64.";
            refusal.Icon = MessageIcon::Information;
            questions_->MessageBox(refusal);
        }
        return;
    }
    frmPreview dialog(state_.Document, this, state_.UseNewFont);
    dialog.exec();
}

// Frames of any size play; larger ones are cut off at the boxes' edges.
void frmMain::mnuPreviewANIClick()
{
    frmPreview dialog(state_.Document, this, state_.UseNewFont);
    // This is the same dialog as Preview, but started animating and retitled, and it skips the
    // CanPreview check.
    dialog.StartAnimation();
    dialog.setWindowTitle(QString::fromStdString(GetLangString("Constants", "PreviewANI", "Preview Animated Cursor")));
    dialog.exec();
}

void frmMain::ShowSeq()
{
    // Outside ANI mode, or with no Questions object, the command does nothing and shows no
    // message.
    if (!state_.Document.ANIMode || !questions_)
        return;
    // LastIcon is the last frame's index, so a value below 1 means at most one frame. For example,
    // LastIcon 0 is a single frame.
    if (state_.Document.LastIcon < 1) {
        MessageBoxRequest oneFrame;
        oneFrame.Text = GetLangString("Messages", "SeqFrame", "You must have more than one frame to set sequence information.");
        oneFrame.Icon = MessageIcon::Exclamation;
        questions_->MessageBox(oneFrame);
        return;
    }
    // The callback given to the dialog shows the Animated Cursors help page.
    frmSeq dialog(state_.Document, *questions_, [this] { ShowHelp("Animated Cursors.htm"); }, this, state_.UseNewFont);
    dialog.exec();
}

} // namespace glimworth
