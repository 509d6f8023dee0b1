/*
 * Draws the canvas and the actual-size preview. RedrawIcon checks the pixel size, marks the canvas
 * for repainting, repaints the preview unless told not to, and places the marquee. The canvas
 * image itself is made later by PaintCanvasNow, when picIcon_ next paints. SetPreviewBackground
 * keeps exactly one of the three background entries checked and recomputes the preview colours
 * from the window's colour.
 */
#include <QFrame>

#include "glimworth/canvas/tools/hotspot_marker.h"
#include "glimworth/canvas/ui/canvas_editing.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/mainwindow/canvas_painter.h"
#include "glimworth/mainwindow/ui/frm_main.h"
#include "glimworth/services/ui/image_box.h"

namespace glimworth {

void frmMain::RedrawIcon(bool showSelection, bool noPreview)
{
    // The pixel size is checked before drawing, so the canvas and the marquee placement both use
    // the current size.
    CheckPixelSize();
    DrawIcon(showSelection);
    if (!noPreview)
        RedrawPreview();
    PlaceMarquee();
    picIcon_->show();
}

// The canvas is painted when it is next shown, so that the many repaints a
// drag asks for between two screen frames cost one painting.
void frmMain::DrawIcon(bool showSelection)
{
    canvas_->CanvasShowsSelection = showSelection;
    picIcon_->Invalidate();
}

QImage frmMain::PaintCanvasNow() const
{
    // Reads the document, selection and drawing settings as they are at paint time, not when the
    // redraw was asked for.
    CanvasRequest request{state_.Document.CurrentIcon, canvas_->CanvasShowsSelection, state_.Drawing.PixelSize,
                          showGrid_, state_.Drawing.BackColor};
    // A shape preview is painted while the pointer drags a shape, or while the buffer is shown as
    // written.
    request.ShapePreview = canvas_->Pointer.ShapePreview() || canvas_->BufferAsWritten;
    QImage canvas = PaintCanvas(state_.Document, state_.Sel, request);
    // The cursor's hotspot shows while its button is offered, pressed or not.
    if (!canvas.isNull() && MainToolbarButton(MainButton::Hotspot)->isVisible())
        DrawHotspot(canvas, state_.Document.DocProps.HotspotX, state_.Document.DocProps.HotspotY,
                    state_.Drawing.PixelSize);
    return canvas;
}

void frmMain::RedrawPreview()
{
    QImage preview = PaintPreview(state_.Document, state_.Document.CurrentIcon, previewColors_);
    // A null preview leaves the previous preview picture as it was.
    if (preview.isNull())
        return;
    picPreview_->resize(preview.size());
    // The preview box is resized to the image and centred in its frame, so small images sit in the
    // middle.
    picPreview_->move(CentreInBox(picPreviewBox_->size(), preview.size()).toPoint());
    picPreview_->SetImage(std::move(preview));
}

void frmMain::SetPreviewBackground(PreviewBackground background)
{
    const std::pair<PreviewBackground, MenuCommand> entries[] = {
        {PreviewBackground::Grid, MenuCommand::mnuPreviewGrid},
        {PreviewBackground::White, MenuCommand::mnuPreviewWhite},
        {PreviewBackground::Transparent, MenuCommand::mnuPreviewTransparent}};
    for (const auto& [kind, entry] : entries)
        Action(entry)->setChecked(kind == background);
    // The preview background colours are derived from the window's own colour, passed as an RGB
    // value.
    const QColor window = palette().color(QPalette::Window);
    previewColors_ = PreviewColorsFor(background, RGB(window.red(), window.green(), window.blue()));
    RedrawPreview();
}

} // namespace glimworth
