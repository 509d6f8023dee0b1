#include "glimworth/services/ui/frm_message.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "glimworth/services/language.h"
#include "glimworth/services/ui/form_font.h"
#include "glimworth/services/ui/menu_path_text.h"
#include "glimworth/services/ui/message_icons.h"
#include "glimworth/services/ui/twips.h"

namespace glimworth {
namespace {

constexpr int MessageWidth = 3525;
constexpr int MessageHeight = 840;
constexpr int TickGap = 60; // between the text's last line and the tick box

// The message kinds of the icon kinds 0 to 3; the others show the
// application's icon.
std::optional<MessageIcon> KindIcon(int iconKind)
{
    switch (iconKind) {
    case 0: return MessageIcon::Exclamation;
    case 1: return MessageIcon::Critical;
    case 2: return MessageIcon::Information;
    case 3: return MessageIcon::Question;
    default: return std::nullopt;
    }
}

} // namespace

frmMessage::frmMessage(QWidget* owner, bool useNewFont) : QDialog(owner)
{
    setObjectName("frmMessage");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle("Glimworth");
    SetDesignFont(*this);
    setFixedSize(Twips(4590), Twips(1890));

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setGeometry(Twips(120), Twips(195), Twips(615), Twips(615));
    picIcon->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    lblMessage = new QLabel(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setGeometry(Twips(810), Twips(195), Twips(MessageWidth), Twips(MessageHeight));
    lblMessage->setWordWrap(true);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    chkShow = new QCheckBox(QString::fromStdString(GetLangString("frmMessage", "chkShow", "Do not show this message again")), this);
    chkShow->setObjectName("chkShow");
    chkShow->setGeometry(Twips(810), Twips(960), Twips(3615), Twips(255));

    cmdYes = AddButton("cmdYes", "Yes", 1125, AnswerYes);
    cmdNo = AddButton("cmdNo", "No", 2385, AnswerNo);
    cmdOK = AddButton("cmdOK", "OK", 1770, AnswerOK);
    setTabOrder(chkShow, cmdYes);
    setTabOrder(cmdYes, cmdNo);
    setTabOrder(cmdNo, cmdOK);

    SetFormFont(*this, useNewFont);
}

QPushButton* frmMessage::AddButton(const char* name, const char* caption, int left, int16_t answer)
{
    auto* button = new QPushButton(QString::fromStdString(GetLangString("Constants", name, caption)), this);
    button->setObjectName(name);
    button->setGeometry(Twips(left), Twips(1410), Twips(1095), Twips(345));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, answer] {
        pressed_ = answer;
        accept();
    });
    return button;
}

// The icon fits the picture box of the design whole: a theme's icon at the
// style's size can be larger, and the box would cut its right and bottom.
void frmMessage::ShowIcon(int iconKind)
{
    const int room = std::min(picIcon->width(), picIcon->height());
    if (const std::optional<MessageIcon> kind = KindIcon(iconKind)) {
        picIcon->setPixmap(MessageIconPixmap(*kind, *this, room));
        return;
    }
    const QIcon icon = QApplication::windowIcon();
    const int side = std::min(style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this), room);
    picIcon->setPixmap(icon.isNull() ? QPixmap() : icon.pixmap(side, side));
}

// The text wraps inside the label's design size; a longer text makes the
// window taller rather than being cut off. The tick box sits below the
// text's real bottom (the design overlaps it with the label's last line),
// and the buttons and the window move down with it.
void frmMessage::FitMessage()
{
    const int designHeight = Twips(MessageHeight);
    const int needed = lblMessage->heightForWidth(lblMessage->width());
    lblMessage->resize(lblMessage->width(), std::max(designHeight, needed));
    const int textBottom = lblMessage->y() + std::max(needed, 0);
    const int tickTop = std::max(Twips(960), textBottom + Twips(TickGap));
    const int extra = tickTop - Twips(960);
    chkShow->move(chkShow->x(), tickTop);
    for (QPushButton* button : {cmdYes, cmdNo, cmdOK})
        button->move(button->x(), Twips(1410) + extra);
    setFixedSize(Twips(4590), Twips(1890) + extra);
}

void frmMessage::Prepare(const MessageWindowRequest& request)
{
    pressed_.reset();
    chkShow->setChecked(false);
    ShowIcon(request.IconKind);
    lblMessage->setText(MenuPathsUnbroken(QString::fromStdString(request.Text)));
    setWindowTitle(QString::fromStdString(request.Title));
    cmdOK->setVisible(request.OKOnly);
    cmdYes->setVisible(!request.OKOnly);
    cmdNo->setVisible(!request.OKOnly);
    cmdOK->setDefault(request.OKOnly);
    cmdYes->setDefault(!request.OKOnly && request.YesIsDefault);
    FitMessage();
}

MessageWindowReply frmMessage::Reply() const
{
    MessageWindowReply reply;
    reply.Button = pressed_;
    reply.DoNotShowAgain = pressed_.has_value() && chkShow->isChecked();
    return reply;
}

MessageWindowReply frmMessage::Ask(const MessageWindowRequest& request)
{
    Prepare(request);
    exec();
    return Reply();
}

} // namespace glimworth
