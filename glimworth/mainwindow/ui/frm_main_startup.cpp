#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QListWidget>

#include "glimworth/mainwindow/shell_pictures.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/centred_windows.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/work_gate.h"

namespace glimworth {

StartUpEnd frmMain::StartUp(Questions& questions, const StartUpEnvironment& environment)
{
    // The banner lives in a hidden picture of the window; the dialogs copy it.
    if (!imgBanner_) {
        imgBanner_ = new QLabel(this);
        imgBanner_->setObjectName("imgBanner");
        imgBanner_->hide();
    }
    imgBanner_->setPixmap(QPixmap::fromImage(BannerPicture()));

    const StartUpBegun begun = BeginStartUp(state_, questions, environment);
    shell_.BuiltInTemplatesFolder = environment.BuiltInTemplatesFolder;
    shell_.UserTemplatesFolder = environment.UserTemplatesFolder;
    FillTemplateBox();
    SetFormFont(*this, state_.UseNewFont);
    if (begun.ShowSplash)
        shellWindows_->ShowSplash();
    LoadSettings();
    LoadRecentList();
    highlightedIcon_ = 0;
    ApplyPlacement(ReadWindowPlacement(state_.SettingsXml));

    const FirstDocument first =
        OpenFirstDocument(state_, *this, questions, environment.CommandLine, [this](const std::string& path) {
            if (commands_.OpenDocument)
                commands_.OpenDocument(path);
        });
    if (first.ShowLog)
        logDock_->show();

    FormResize();
    state_.Undo.Clear();
    show();
    // The windows of the start-up's end open over the window where the
    // window system has put it, not where it was before it was shown.
    WaitUntilPlaced(*this);
    FormResize();
    shellWindows_->CloseSplash();
    return FinishStartUp(state_, questions, environment, first.FileFromCommandLine, *shellWindows_);
}

void frmMain::ApplyPlacement(const WindowPlacement& placement)
{
    resize(PixelsFromTwips(placement.WidthTwips), PixelsFromTwips(placement.HeightTwips));
    if (placement.State == WindowState::Maximised)
        setWindowState(Qt::WindowMaximized);
    else
        setWindowState(Qt::WindowNoState);
}

// The size stored is the window's normal size, also when it is closed
// maximised or minimised, so that the next normal start gets a usable window.
WindowPlacement frmMain::CurrentPlacement() const
{
    WindowPlacement placement;
    placement.State = isMinimized()   ? WindowState::Minimised
                      : isMaximized() ? WindowState::Maximised
                                      : WindowState::Normal;
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.WidthTwips = TwipsFromPixels(normal.width());
    placement.HeightTwips = TwipsFromPixels(normal.height());
    return placement;
}

// A close request that arrives while document work runs is put off until the
// work is over, so that the save question never interrupts a save.
void frmMain::closeEvent(QCloseEvent* event)
{
    if (!work_->PutOffClose() && (unloading_ || QueryUnload()))
        event->accept();
    else
        event->ignore();
}

// The save question; Cancel (or a failed save) keeps the window. Once agreed,
// the window settings are written and later close requests ask nothing.
bool frmMain::QueryUnload()
{
    const int16_t answer = commands_.AskSaveChanges ? commands_.AskSaveChanges() : int16_t(AnswerNo);
    state_.Dialogs.Answer = answer;
    if (answer == AnswerCancel)
        return false;
    unloading_ = true;
    SaveSettings();
    return true;
}

void frmMain::AppendSaveLog(const std::string& line) { lstLog_->addItem(QString::fromStdString(line)); }

} // namespace glimworth
