#include <filesystem>

#include <QAbstractButton>
#include <QIcon>
#include <QProxyStyle>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "glimworth/dialogs/ui/editor_questions.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/desktop_conventions.h"
#include "glimworth/services/ui/frm_message.h"
#include "glimworthicons/rebuild_fixture.h"
#include "glimworthicons/ui/frm_customize.h"
#include "platform/system_icons.h"
#include "support/icon_themes.h"
#include "support/ui/modal.h"

namespace glimworth::icons::test {
namespace {

using glimworth::test::FilledIcon;
using glimworth::test::IconThemes;

// The editor's questions and GlimworthIcons', each made as its program makes
// them and owned by its window.
struct MessageIcons : ::testing::Test, MetricsStore {
    EditorState state;
    frmMain editorWindow{state};
    EditorQuestions editor{&editorWindow, state.UseNewFont, &state.MessagesXml};

    const bool useNewFont = false;
    EditorQuestions glimworthIcons{nullptr, useNewFont};
    AnnouncementLog announcements;
    frmCustomize glimworthIconsWindow{registry, announcements, glimworthIcons};

    void SetUp() override { glimworthIcons.SetOwner(&glimworthIconsWindow); }

    static QImage BoxPicture(Questions& questions, MessageIcon icon)
    {
        QImage shown;
        WhenModal<QMessageBox>([&shown](QMessageBox& box) {
            shown = box.iconPixmap().toImage();
            box.button(QMessageBox::Ok)->click();
        });
        questions.MessageBox({"A message.", MessageButtons::OK, icon, "Title"});
        return shown;
    }
    static QImage SwitchableWindowPicture(Questions& questions, int iconKind)
    {
        QImage shown;
        WhenModal<frmMessage>([&shown](frmMessage& window) {
            shown = window.picIcon->pixmap().toImage();
            window.cmdOK->click();
        });
        questions.MessageWindow({"Key", "A message.", true, iconKind, false, "Title"});
        return shown;
    }
};

// A desktop theme that has two of the message icons, and a theme behind it
// that has the other two.
TEST_F(MessageIcons, TheEditorAndGlimworthIconsShowTheDesktopThemesIconOfEachKind)
{
    const IconThemes themes{{{"dialog-warning", FilledIcon(Qt::red)}, {"dialog-question", FilledIcon(Qt::green)}},
                            {{{"dialog-warning", FilledIcon(Qt::magenta)},
                              {"dialog-error", FilledIcon(Qt::blue)},
                              {"dialog-information", FilledIcon(Qt::yellow)}}}};
    const struct {
        MessageIcon Icon;
        int IconKind; // of the switchable message window
        QRgb Colour;
    } cases[] = {
        {MessageIcon::Exclamation, 0, qRgb(255, 0, 0)}, // the desktop's theme before the installed one
        {MessageIcon::Critical, 1, qRgb(0, 0, 255)},    // what the desktop's theme lacks
        {MessageIcon::Information, 2, qRgb(255, 255, 0)},
        {MessageIcon::Question, 3, qRgb(0, 255, 0)},
    };
    for (const auto& c : cases) {
        const QImage shown = BoxPicture(glimworthIcons, c.Icon);
        ASSERT_FALSE(shown.isNull()) << c.IconKind;
        EXPECT_EQ(shown.pixel(shown.width() / 2, shown.height() / 2), c.Colour) << c.IconKind;
        EXPECT_EQ(BoxPicture(editor, c.Icon), shown) << c.IconKind;
        EXPECT_EQ(SwitchableWindowPicture(editor, c.IconKind), shown) << c.IconKind;
    }
    EXPECT_TRUE(BoxPicture(editor, MessageIcon::None).isNull());
}


// What the programs set up at their start puts the installed theme behind a
// desktop theme without message icons, for both programs' message boxes.
TEST_F(MessageIcons, BothProgramsShowTheInstalledThemesIconsWhereTheDesktopsThemeHasNone)
{
    const std::string installed = "/usr/share/icons/" + std::string(platform::InstalledIconTheme);
    if (!std::filesystem::exists(installed + "/index.theme"))
        GTEST_SKIP() << "the icon theme the set-up installs is missing";
    const IconThemes themes{{{"folder", FilledIcon(Qt::red)}}, std::nullopt};
    const DesktopConventions conventions(*qApp);
    const struct {
        MessageIcon Icon;
        int IconKind;
        const char* Name;
    } cases[] = {
        {MessageIcon::Exclamation, 0, "dialog-warning"},
        {MessageIcon::Critical, 1, "dialog-error"},
        {MessageIcon::Information, 2, "dialog-information"},
        {MessageIcon::Question, 3, "dialog-question"},
    };
    for (const auto& c : cases) {
        const QImage shown = BoxPicture(glimworthIcons, c.Icon);
        const std::string side = std::to_string(shown.width());
        const QString file = QString::fromStdString(installed + "/" + side + "x" + side + "/status/" + c.Name + ".png");
        EXPECT_EQ(shown, QIcon(file).pixmap(shown.size()).toImage()) << c.Name;
        EXPECT_EQ(BoxPicture(editor, c.Icon), shown) << c.Name;
        // The switchable window's smaller picture box takes the same icon
        // made to fit it.
        const QImage fitted = SwitchableWindowPicture(editor, c.IconKind);
        EXPECT_EQ(fitted, QIcon(file).pixmap(fitted.size()).toImage()) << c.Name;
    }
}

// A desktop style that puts pictures on dialog buttons, as the desktop's
// theme under a window manager does.
struct PicturedButtonsStyle : QProxyStyle {
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1
                                                            : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Both programs' message boxes have plain Yes and No, as the switchable
// message window has, whatever the desktop's style puts on dialog buttons.
TEST_F(MessageIcons, MessageBoxButtonsCarryNoPictures)
{
    const QString before = qApp->style()->name();
    qApp->setStyle(new PicturedButtonsStyle);
    for (Questions* questions : {static_cast<Questions*>(&editor), static_cast<Questions*>(&glimworthIcons)}) {
        int pictured = -1;
        WhenModal<QMessageBox>([&pictured](QMessageBox& box) {
            pictured = 0;
            for (const QAbstractButton* button : box.buttons())
                pictured += button->icon().isNull() ? 0 : 1;
            box.button(QMessageBox::No)->click();
        });
        questions->MessageBox({"A question?", MessageButtons::YesNo, MessageIcon::Question, "Title"});
        EXPECT_EQ(pictured, 0);
    }
    qApp->setStyle(before);
}

} // namespace
} // namespace glimworth::icons::test
