/*
 * Builds the preview dialog as a three-by-four grid of fixed-size picture labels above an etched
 * line and an OK button, fills every box once with the document's still picture, and then hands
 * redrawing to a FramePlayer that calls ShowBoxes with one image per box. StartAnimation is what
 * sets that player running.
 */
#include "glimworth/dialogs/ui/frm_preview.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "glimworth/dialogs/ui/dialog_frame.h"
#include "glimworth/services/ui/form_font.h"

namespace glimworth {
namespace {

// The boxes in reading order: plain colours from dark to light, then the
// coloured row right to left, then the photographs.
constexpr int BoxAt[3][4] = {{0, 1, 2, 3}, {11, 10, 9, 8}, {4, 5, 6, 7}};
constexpr int BoxGap = 8;

} // namespace

frmPreview::frmPreview(const IconDocument& document, QWidget* owner, bool useNewFont, FrameClock* clock)
    : QDialog(owner)
{
    SetUpDialogFrame(*this, "frmPreview", "Preview Icon");
    auto* grid = new QGridLayout;
    grid->setSpacing(BoxGap);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            // For example, row 1, column 2 gives box 9, and the label is named "picTest9".
            const int box = BoxAt[row][column];
            auto* label = new QLabel(this);
            label->setObjectName(QString("picTest%1").arg(box));
            label->setFixedSize(PreviewBoxSide, PreviewBoxSide);
            grid->addWidget(label, row, column);
            picTest[static_cast<std::size_t>(box)] = label;
        }
    cmdOK = DialogButton(this, "cmdOK", "OK");
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &frmPreview::accept);

    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(BoxGap, BoxGap, BoxGap, BoxGap);
    layout->addLayout(grid);
    layout->addWidget(EtchedLine(this, "lneSeparator"));
    layout->addLayout(ButtonRow({cmdOK}));
    FixDialogSize(*this, *layout);
    SetFormFont(*this, useNewFont);
    SetPreviewCaptions(*this);
    // The still picture is shown before the player exists, so the boxes hold pictures even if the
    // animation is never started.
    ShowBoxes(PreviewStill(document));

    // The player gets the same box backgrounds and AnimationOffset as the still picture, and it
    // redraws through ShowBoxes.
    player_ = std::make_unique<FramePlayer>(document, PreviewBoxBackgrounds(), AnimationOffset, clock,
                                            [this](const std::vector<QImage>& boxes) { ShowBoxes(boxes); });
}

void frmPreview::StartAnimation() { player_->Start(); }

void frmPreview::ShowBoxes(const std::vector<QImage>& boxes)
{
    // boxes is read by box number and must hold one image for each of the PreviewBoxCount labels.
    for (std::size_t box = 0; box < picTest.size(); ++box)
        picTest[box]->setPixmap(QPixmap::fromImage(boxes[box]));
}

void SetPreviewCaptions(frmPreview& window)
{
    window.setWindowTitle(LookUpCaption("frmPreview", "Caption", window.windowTitle()));
    LookUpText(window.cmdOK, "Constants", "cmdOK");
}

} // namespace glimworth
