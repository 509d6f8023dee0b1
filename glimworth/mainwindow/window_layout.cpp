/*
 * Computes one pass of the main window's layout as a value, with no state of its own.
 * ComputeWindowLayout copies the previous layout, sizes the canvas area from the window and its
 * bars, then places the right column, chooses the zoom, centres the canvas and adds canvas scroll
 * bars when the canvas overflows. The order matters: the right column reads the canvas area's
 * final rectangle, and the bars read the canvas size that the zoom sets. A step that cannot apply
 * leaves the copied value, so the only thing carried between passes is the `previous` argument.
 */
#include "glimworth/mainwindow/window_layout.h"

#include <algorithm>
#include <cmath>

#include "glimworth/document/depth_name.h"
#include "glimworth/mainwindow/zoom.h"
#include "glimworth/services/vb_rounding.h"

namespace glimworth {

namespace {

// Sizes that would be negative are not applied: the control keeps its last one.
void SetWidth(QRect& rect, int width)
{
    if (width >= 0)
        rect.setWidth(width);
}
void SetHeight(QRect& rect, int height)
{
    if (height >= 0)
        rect.setHeight(height);
}

// Windows at least SmallWindowHeight tall get the full design height. Smaller ones follow the
// current image, MaxY plus 16, kept within 64..256: MaxY 31 gives 47, raised to 64, and MaxY 127
// gives 143. Without an image the box keeps its previous height.
int PreviewBoxHeight(const LayoutInput& input, const IconImageInfo* image, int previous)
{
    if (input.OuterHeight >= design::SmallWindowHeight)
        return design::PreviewBoxHeight;
    if (image == nullptr)
        return previous;
    return std::clamp(image->MaxY + 16, 64, 256);
}

// Stacks the right column in the canvas area's final position: preview box, colour box, the
// optional inspector, then the image list with its caption, all sharing the preview box's left
// edge.
void LayOutRightColumn(const LayoutInput& input, WindowLayout& layout)
{
    const QRect& background = layout.picBackground;
    layout.picPreviewBox.moveLeft(background.left() + background.width() + 8);
    layout.lblIconPreview.moveLeft(layout.picPreviewBox.left());
    // Aligns the back label's right edge with the preview box's right edge.
    layout.lblPreviewBack.moveLeft(layout.picPreviewBox.left() + layout.picPreviewBox.width() -
                                   layout.lblPreviewBack.width());
    layout.picColorBox.moveLeft(layout.picPreviewBox.left());
    // Leaves one label height between the preview box and the colour box.
    layout.picColorBox.moveTop(layout.picPreviewBox.top() + layout.picPreviewBox.height() +
                               layout.lblIconPreview.height());

    const int colourBottom = layout.picColorBox.top() + layout.picColorBox.height();
    // With the inspector hidden, its height counts as 0 and the list follows the colour box
    // directly. The inspector rectangle is then left where it was.
    int inspectorHeight = 0;
    int aboveList = colourBottom;
    if (input.InspectorVisible) {
        layout.picInspector.moveTopLeft(QPoint(layout.picColorBox.left(), colourBottom));
        inspectorHeight = layout.picInspector.height();
        aboveList = layout.picInspector.top() + layout.picInspector.height();
    }

    // The list ends level with the bottom of the canvas area.
    SetHeight(layout.picIcons, background.top() + background.height() - layout.picColorBox.height() -
                                   layout.picColorBox.top() - layout.lblIconList.height() - inspectorHeight);
    layout.picIcons.moveTopLeft(QPoint(layout.picPreviewBox.left(), aboveList + layout.lblIconList.height()));
    layout.lblIconList.moveTopLeft(QPoint(layout.picIcons.left(), layout.picIcons.top() - layout.lblIconList.height()));
    // The list's bar is 4 pixels shorter than the list. A list under 4 pixels high leaves the
    // bar's last height.
    SetHeight(layout.scrIcons.Geometry, layout.picIcons.height() - 4);
}

// Sets a canvas bar's range and middle value; a value that changes moves the
// canvas as the bar's own scrolling does. Returns the canvas's new position,
// or `position` when the bar's value stayed.
double SetCanvasBar(ScrollBarLayout& bar, int plateSize, int areaSize, int previousValue, double position)
{
    bar.Enabled = true;
    // Example: a shadow 300 high in an area 200 high gives (300 - 200 + 25) / 4 = 31.25, so the
    // maximum is 31. The value is 15.5, which rounds to 16, and CanvasScrollPosition(16) puts the
    // edge at 4 - 64 = -60.
    bar.Maximum = RoundHalfEvenToInt((plateSize - areaSize + 25) / 4.0);
    bar.Value = RoundHalfEvenToInt(bar.Maximum / 2.0);
    // When the value matches the previous pass, the caller's centred position is kept.
    return bar.Value != previousValue ? CanvasScrollPosition(bar.Value) : position;
}

// Runs when the canvas plus a 25-pixel margin overflows the area in either direction. Both bars
// and the corner block are shown, but only the overflowing direction's bar is enabled and
// repositions the canvas.
void LayOutCanvasBars(WindowLayout& layout, const WindowLayout& previous)
{
    const int areaWidth = layout.picBackground.width();
    const int areaHeight = layout.picBackground.height();
    QRectF& canvas = layout.picIcon;

    // Everything starts hidden and disabled, so a canvas that now fits loses the bars copied from
    // the previous pass.
    layout.vsrIcon.Visible = layout.hsrIcon.Visible = layout.scrBlockVisible = false;
    layout.vsrIcon.Enabled = layout.hsrIcon.Enabled = false;
    const bool tooHigh = canvas.height() + 25 > areaHeight;
    const bool tooWide = canvas.width() + 25 > areaWidth;
    if (!tooHigh && !tooWide)
        return;

    // The bars' own lengths (in twips) nudge the canvas off-centre.
    canvas.moveLeft(areaWidth / 2.0 - canvas.width() / 2.0 - 4 -
                    (static_cast<double>(previous.hsrIcon.Geometry.width()) / TwipsPerPixel) / 4);
    canvas.moveTop(areaHeight / 2.0 - canvas.height() / 2.0 - 4 -
                   (static_cast<double>(previous.vsrIcon.Geometry.height()) / TwipsPerPixel) / 4);
    // The option shadow starts 2 pixels above and left of the canvas and reaches 4 pixels past its
    // right and bottom edges.
    layout.optIconShadow = QRectF(canvas.left() - 2, canvas.top() - 2, canvas.width() + 6, canvas.height() + 6);

    const int thickness = design::ScrollThickness;
    QRect& vertical = layout.vsrIcon.Geometry;
    QRect& horizontal = layout.hsrIcon.Geometry;
    layout.vsrIcon.Visible = true;
    vertical.moveTop(0);
    vertical.setWidth(thickness);
    SetHeight(vertical, areaHeight - 4 - thickness);
    vertical.moveLeft(areaWidth - thickness - 4);
    layout.hsrIcon.Visible = true;
    horizontal.moveLeft(0);
    horizontal.setHeight(thickness);
    SetWidth(horizontal, areaWidth - 4 - thickness);
    horizontal.moveTop(areaHeight - thickness - 4);
    layout.scrBlockVisible = true;
    layout.scrBlock.moveTopLeft(QPoint(vertical.left(), horizontal.top()));

    // The bar's range is taken from the shadow's size, so it includes those 6 extra pixels. The
    // shadow then follows the canvas with its 2-pixel offset.
    if (tooHigh) {
        canvas.moveTop(SetCanvasBar(layout.vsrIcon, static_cast<int>(layout.optIconShadow.height()), areaHeight,
                                    previous.vsrIcon.Value, canvas.top()));
        layout.optIconShadow.moveTop(canvas.top() - 2);
    }
    if (tooWide) {
        canvas.moveLeft(SetCanvasBar(layout.hsrIcon, static_cast<int>(layout.optIconShadow.width()), areaWidth,
                                     previous.hsrIcon.Value, canvas.left()));
        layout.optIconShadow.moveLeft(canvas.left() - 2);
    }
}

} // namespace

std::string IconInformationText(const IconImageInfo& info, int pixelSize)
{
    return ImageSizeText(info) + ", " + GetDepthName(info.BitDepth) + " @ " + std::to_string(pixelSize * 100) + "%";
}

void SetIconListRange(ScrollBarLayout& bar, int listHeight, int viewportHeight)
{
    const int room = viewportHeight - 8;
    // A list exactly filling the room still enables the bar, with maximum 0. Example: viewport 300
    // gives room 292, and a list of 400 gives (400 - 292) / 10 = 10.8, so the maximum is 11. A
    // disabled bar keeps its old maximum.
    bar.Enabled = listHeight >= room;
    if (bar.Enabled)
        bar.Maximum = RoundHalfEvenToInt((listHeight - room) / 10.0);
}

WindowLayout ComputeWindowLayout(const LayoutInput& input, const IconDocument& document, const WindowLayout& previous)
{
    WindowLayout layout = previous;
    // Null when the current icon has no image. Steps that need one then keep the previous values.
    const IconImageInfo* image = document.HasImage(document.CurrentIcon) ? &document.Info(document.CurrentIcon) : nullptr;

    SetHeight(layout.picPreviewBox, PreviewBoxHeight(input, image, previous.picPreviewBox.height()));
    // The canvas area fills the height between the main toolbar and the status bar, less the
    // information line and 10 pixels. Its width is what the tools toolbar and the image list
    // leave, less 24.
    SetHeight(layout.picBackground, input.ClientHeight - input.MainToolbarHeight - input.StatusBarHeight - 10 -
                                        layout.lblIconInformation.height());
    SetWidth(layout.picBackground,
             input.ClientWidth - input.ToolsToolbarWidth - layout.picIcons.width() - 24);
    LayOutRightColumn(input, layout);

    // Zoom: fit-in-window chooses it; it always ends within its limits.
    int16_t pixelSize = input.PixelSize;
    // Without an image, fit gives 0, which ClampPixelSize then raises to 1.
    if (input.FitInWindow)
        pixelSize = static_cast<int16_t>(image ? FitPixelSize(layout.picBackground.width(), layout.picBackground.height(),
                                                              image->Width(), image->Height())
                                               : 0);
    // Clamping comes first, so CheckPixelSize can still lower the zoom for a large image.
    layout.PixelSize = CheckPixelSize(document, ClampPixelSize(pixelSize));

    QRectF& canvas = layout.picIcon;
    if (image) {
        // Without an image, the canvas keeps its previous size and the information line its
        // previous text.
        canvas.setSize(QSizeF(layout.PixelSize * image->Width(), layout.PixelSize * image->Height()));
        layout.IconInformation = IconInformationText(*image, layout.PixelSize);
    }
    // Centres the canvas 4 pixels up and left of the middle. LayOutCanvasBars may move it again.
    canvas.moveLeft(layout.picBackground.width() / 2.0 - canvas.width() / 2.0 - 4);
    canvas.moveTop(layout.picBackground.height() / 2.0 - canvas.height() / 2.0 - 4);

    SetIconListRange(layout.scrIcons, input.IconListHeight, layout.picIcons.height());

    // This frame is taken from the centred canvas, before LayOutCanvasBars can move the canvas.
    layout.picIconShadow = canvas.adjusted(-1, -1, 1, 1);
    LayOutCanvasBars(layout, previous);
    return layout;
}

} // namespace glimworth
