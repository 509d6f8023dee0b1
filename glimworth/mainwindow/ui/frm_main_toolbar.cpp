#include <QAction>
#include <QLabel>
#include <QStatusBar>
#include <QToolBar>

#include "glimworth/canvas/ui/canvas_editing.h"
#include "glimworth/mainwindow/toolbar_pictures.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/image_box.h"

namespace glimworth {

namespace {
QIcon PictureIcon(const std::string& key) { return QIcon(QPixmap::fromImage(WindowPicture(key))); }
} // namespace

void frmMain::BuildToolbarPictures()
{
    tbrMain_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbrMain_->setIconSize(QSize(WindowPictureSide, WindowPictureSide));
    for (QAction* button : mainButtons_)
        if (!button->isSeparator())
            button->setIcon(PictureIcon(button->text().toStdString()));

    // The one-button favicon toolbar sits at the far end of the main toolbar.
    auto* spacer = new QWidget(tbrMain_);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    tbrMain_->addWidget(spacer);
    tbrFavicon_ = new QToolBar(tbrMain_);
    tbrFavicon_->setObjectName("tbrFavicon");
    tbrFavicon_->setIconSize(QSize(WindowPictureSide, WindowPictureSide));
    QAction* favicon = tbrFavicon_->addAction(PictureIcon("Favicon"), "Favicon");
    favicon->setToolTip("Favicon Wizard");
    tbrMain_->addWidget(tbrFavicon_);
    QAction* wizard = Action(MenuCommand::mnuFavicon);
    connect(tbrFavicon_, &QToolBar::actionTriggered, wizard, &QAction::trigger);
    favicon->setEnabled(wizard->isEnabled());
    connect(wizard, &QAction::enabledChanged, favicon, &QAction::setEnabled);
}

// Panel 1 holds the commands' texts; panels 2 to 4 (colour, position and
// size under the pointer, filled by canvas editing) each stand behind their
// picture.
void frmMain::BuildStatusPanels()
{
    statusPanels_[0] = statusPanel_;
    statusPanel_->setObjectName("StatusPanel1");
    const char* pictures[] = {"Colors", "Position", "Size"};
    for (std::size_t panel = 0; panel < canvas_->Panels.size(); ++panel) {
        QLabel* text = canvas_->Panels[panel];
        auto* picture = new QLabel(statusBar());
        picture->setObjectName(QString("StatusPicture%1").arg(panel + 2));
        picture->setPixmap(QPixmap::fromImage(WindowPicture(pictures[panel])));
        // The bar holds panel 1, then each picture before its panel.
        statusBar()->insertPermanentWidget(1 + 2 * static_cast<int>(panel), picture);
        statusPanels_[panel + 1] = text;
    }
}

QString frmMain::StatusPanelText(int panel) const
{
    if (panel < 1 || panel > static_cast<int>(statusPanels_.size()))
        return {};
    return statusPanels_[static_cast<std::size_t>(panel - 1)]->text();
}

void frmMain::ClearStatusBar()
{
    SetStatusText("");
    for (int panel = 2; panel <= static_cast<int>(statusPanels_.size()); ++panel)
        SetStatusPanel(panel, "");
}

// The image buttons run the Image menu's commands (the document dialogs'
// buttons are connected with those dialogs); Add Icon follows its menu
// entry's enabled state.
void frmMain::ConnectMainToolbar()
{
    for (MainButton button : {MainButton::AddIcon, MainButton::DeleteIcon})
        connect(MainToolbarButton(button), &QAction::triggered, this, [this, button] { tbrMainButtonClick(button); });
    connect(Action(MenuCommand::mnuAddIcon), &QAction::enabledChanged, MainToolbarButton(MainButton::AddIcon),
            &QAction::setEnabled);
    // After any button, the canvas pointer shows whether hotspot mode is on.
    connect(tbrMain_, &QToolBar::actionTriggered, this, &frmMain::ApplyCanvasCursor);
}

void frmMain::tbrMainButtonClick(MainButton button)
{
    switch (button) {
    case MainButton::AddIcon: Action(MenuCommand::mnuAddIcon)->trigger(); break;
    case MainButton::DeleteIcon: Action(MenuCommand::mnuDeleteIcon)->trigger(); break;
    default: break; // Hotspot only turns hotspot mode on or off
    }
}

} // namespace glimworth
