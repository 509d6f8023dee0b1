#pragma once
#include <array>
#include <memory>

#include <QDialog>

#include "glimworth/dialogs/frame_player.h"
#include "glimworth/dialogs/preview_boxes.h"
#include "glimworth/document/icon_document.h"

class QLabel;
class QPushButton;

namespace glimworth {

// "Preview Icon": the current image at actual size over twelve backgrounds;
// for an animated cursor, once StartAnimation is called, the frames play in
// all twelve boxes.
class frmPreview : public QDialog {
    Q_OBJECT
public:
    // clock: the animation's timer; a toolkit timer of its own when null.
    frmPreview(const IconDocument& document, QWidget* owner, bool useNewFont, FrameClock* clock = nullptr);

    // The animation timer goes on; the first frame follows at once.
    void StartAnimation();

    std::array<QLabel*, PreviewBoxCount> picTest{};
    QPushButton* cmdOK;

private:
    void ShowBoxes(const std::vector<QImage>& boxes);

    std::unique_ptr<FramePlayer> player_;
};

// The window's caption and button text through the text lookup.
void SetPreviewCaptions(frmPreview& window);

} // namespace glimworth
