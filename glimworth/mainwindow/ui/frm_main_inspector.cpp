#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>

#include "glimworth/document/image_set/format_inspector.h"
#include "glimworth/mainwindow/launchers.h"
#include "glimworth/mainwindow/ui/event_hook.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/inspector_panel.h"
#include "glimworth/services/message_box.h"
#include "glimworth/services/template_loader.h"

namespace glimworth {

void frmMain::BuildInspector()
{
    picInspector_->resize(design::ColumnWidth, design::InspectorHeight);
    inspector_ = new InspectorPanel(picInspector_);
    connect(inspector_->cboTemplates, &QComboBox::activated, this, &frmMain::cboTemplatesClick);
    connect(inspector_->cmdFix, &QPushButton::clicked, this, &frmMain::cmdFixClick);
    connect(inspector_, &InspectorPanel::CloseClicked, this, &frmMain::lblCloseInspectorClick);

    // Leaving the canvas for the window's or the canvas area's own ground
    // empties the status bar.
    for (QWidget* ground : {client_, picBackground_}) {
        ground->setMouseTracking(true);
        OnEvent(ground, QEvent::MouseMove, [this, ground](QEvent* event) {
            if (!ground->childAt(static_cast<QMouseEvent*>(event)->position().toPoint()))
                ClearStatusBar();
            return false;
        });
    }
}

void frmMain::LoadTemplateList()
{
    if (!CommandsReady())
        return;
    if (shell_.BuiltInTemplatesFolder.empty() && shell_.UserTemplatesFolder.empty())
        LoadTemplates(state_.Templates, *questions_);
    else
        LoadTemplates(state_.Templates, *questions_, shell_.BuiltInTemplatesFolder, shell_.UserTemplatesFolder);
    FillTemplateBox();
}

// The template box holds every template and, last, "Custom"; the default
// template is chosen.
void frmMain::FillTemplateBox()
{
    QComboBox* box = inspector_->cboTemplates;
    const QSignalBlocker quiet(box);
    box->clear();
    for (int t = 0; t <= state_.Templates.TemplateCount; ++t)
        box->addItem(QString::fromStdString(state_.Templates.TemplateList[static_cast<std::size_t>(t)].TemplateName));
    box->addItem("Custom");
    LoadDefaultTemplate();
    SelectTemplate(currentTemplate_ < 0 ? box->count() - 1 : currentTemplate_);
}

void frmMain::LoadDefaultTemplate() { currentTemplate_ = DefaultTemplateIndex(state_.Templates); }

void frmMain::SelectTemplate(int index)
{
    QComboBox* box = inspector_->cboTemplates;
    if (index < 0 || index >= box->count())
        return;
    {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(index);
    }
    cboTemplatesClick(index);
}

// "Custom" is the box's last entry by its place, so that a template that
// happens to be named "Custom" can be chosen too.
void frmMain::cboTemplatesClick(int index)
{
    currentTemplate_ = index >= inspector_->cboTemplates->count() - 1 ? -1 : index;
    DoReports();
}

void frmMain::DoReports()
{
    fixMode_ = FixMode::None;
    const InspectorReport report = ReportOn(state_.Document, state_.Templates, currentTemplate_);
    const bool shown = picInspector_->isVisibleTo(this);
    if (report.PanelHidden) {
        if (shown) {
            picInspector_->hide();
            FormResize();
        }
        return;
    }
    fixMode_ = report.Mode;
    inspector_->ShowReport(report);
    // Back in icon mode, or down to 25 images: the panel shows again when its
    // menu entry asks for it.
    if (!shown && Action(MenuCommand::mnuInspector)->isChecked()) {
        picInspector_->show();
        FormResize();
    }
}

void frmMain::cmdFixClick()
{
    if (CommandsReady() && RunInspectorFix(state_, *this, *questions_, fixMode_, currentTemplate_))
        return;
    DoReports();
    FormResize();
}

void frmMain::mnuInspectorClick()
{
    QAction* entry = Action(MenuCommand::mnuInspector);
    // The entry is checkable: a click has already turned its mark over.
    picInspector_->setVisible(entry->isChecked());
    FormResize();
    if (entry->isChecked())
        DoReports();
}

void frmMain::lblCloseInspectorClick()
{
    picInspector_->hide();
    FormResize();
    if (CommandsReady())
        ShowMessage(state_.MessagesXml, *questions_, "CloseInspector",
                    "You have closed the Icon Inspector.  To show the inspector again, click Icon->Show Inspector.",
                    true, 2, AnswerOK, false, "Tarnwick Glimworth", false);
    Action(MenuCommand::mnuInspector)->setChecked(false);
}

} // namespace glimworth
