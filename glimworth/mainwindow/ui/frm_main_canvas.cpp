#include <QFrame>

#include "glimworth/services/special_colors.h"
#include "glimworth/mainwindow/canvas_painter.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/mainwindow/ui/image_box.h"

namespace glimworth {

void frmMain::RedrawIcon(bool showSelection, bool noPreview)
{
    CheckPixelSize();
    DrawIcon(showSelection);
    if (!noPreview)
        RedrawPreview();
    picIcon_->show();
}

void frmMain::DrawIcon(bool showSelection)
{
    const CanvasRequest request{state_.Document.CurrentIcon, showSelection || shapePreview_, state_.Drawing.PixelSize,
                                showGrid_, state_.Drawing.BackColor};
    QImage canvas = PaintCanvas(state_.Document, state_.Sel, request);
    if (canvas.isNull())
        picIcon_->update();
    else
        picIcon_->SetImage(std::move(canvas));
}

void frmMain::RedrawPreview()
{
    QImage preview = PaintPreview(state_.Document, state_.Document.CurrentIcon, previewColors_);
    if (preview.isNull())
        return;
    picPreview_->resize(preview.size());
    picPreview_->move(CentreInBox(picPreviewBox_->size(), preview.size()).toPoint());
    picPreview_->SetImage(std::move(preview));
}

void frmMain::SetPreviewBackground(PreviewBackground background)
{
    const std::pair<PreviewBackground, const char*> entries[] = {{PreviewBackground::Grid, "mnuPreviewGrid"},
                                                                 {PreviewBackground::White, "mnuPreviewWhite"},
                                                                 {PreviewBackground::Transparent, "mnuPreviewTransparent"}};
    for (const auto& [kind, name] : entries)
        Action(name)->setChecked(kind == background);
    const QColor window = palette().color(QPalette::Window);
    previewColors_ = PreviewColorsFor(background, RGB(window.red(), window.green(), window.blue()));
    RedrawPreview();
}

} // namespace glimworth
