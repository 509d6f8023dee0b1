/*
 * Composes folder icons from the wizard's layered art and builds the finished document from them.
 * DrawFolder clears the preview and readies the optional image with every colour cell set to
 * TransparentColor. It then lays the back, the placed picture and the front flap in that order,
 * each step blending onto the preview and writing into the image. The image steps test for
 * TransparentColor to tell a cell that no layer has reached yet. CreateFolderIcon reuses one
 * preview and one image for every ticked format, copies each result into a new 32-bit icon, and
 * reduces the 16- and 256-colour images only after all of them are added.
 */
#include "glimworth/wizards/draw_folder.h"

#include "glimworth/document/commands/new_open_close.h"
#include "glimworth/document/document_operations.h"
#include "glimworth/document/icon_conversions.h"
#include "glimworth/document/resampling/resize_selection.h"
#include "glimworth/document/resampling/rotate_selection.h"
#include "glimworth/services/colour_procedures.h"
#include "glimworth/services/special_colors.h"
#include "glimworth/services/vb_rounding.h"
#include "glimworth/wizards/wizard_images.h"

namespace glimworth {
namespace {
constexpr int ColourPlane = PixelSlab::ColourPlane;
constexpr int TransparencyPlane = PixelSlab::TransparencyPlane;
// Front-mask cells of this value lie outside the flap and are skipped.
constexpr int32_t PureWhiteMask = RGB(255, 255, 255);
// One unit of Left or Top moves the picture by this many pixels.
constexpr double PositionScale = 0.33;

// The format's picture resized, turned within its enlarged frame and, for
// 16 colours, reduced.
PixelBuffer PlacedPicture(const FolderFormat& settings, int format)
{
    // Works on a copy, since settings is const and the picture is resized and turned afresh on
    // every draw.
    PixelBuffer picture = settings.Picture;
    // Sizes are at most 49 x 49 and turned frames 74 x 74: never refused.
    (void)ResizeBuffer(picture, settings.Width, settings.Height);
    (void)RotateBufferWithin(picture, settings.Angle, EnlargedRotationBound(picture.MaxX()),
                             EnlargedRotationBound(picture.MaxY()));
    // Depth index 0 is the 16-colour set (formats 0 to 2), so only those pictures are reduced, and
    // before they are blended with the art.
    if (FolderDepthIndex(format) == 0)
        ReduceBufferTo16Colors(picture);
    return picture;
}

// False for a null image, so every drawing step can run with or without one.
bool Inside(const PixelBuffer* image, int x, int y)
{
    return image && x >= 0 && y >= 0 && x <= image->MaxX() && y <= image->MaxY();
}

// Cells off the preview are dropped; the picture's offset can push cells past any edge.
void BlendOnto(WorkSurface& target, int x, int y, int32_t color, int weight)
{
    if (target.Contains(x, y))
        target.PSet(x, y, BlendColors(color, target.Point(x, y), weight));
}

// The back is the first layer drawn. Each cell whose mask is not NoLayer is blended onto the
// preview with the mask's red as weight, and in the image it sets colour and transparency
// outright.
void DrawBack(const FolderLayers& art, WorkSurface& target, PixelBuffer* image)
{
    for (int x = 0; x < art.Back.Width(); ++x)
        for (int y = 0; y < art.Back.Height(); ++y) {
            const int32_t mask = art.BackMask.Point(x, y);
            if (mask == FolderArt::NoLayer)
                continue;
            const int32_t color = art.Back.Point(x, y);
            BlendOnto(target, x, y, color, GetRed(mask));
            if (Inside(image, x, y)) {
                image->at(x, y, ColourPlane) = color;
                image->at(x, y, TransparencyPlane) = GetRed(mask);
            }
        }
}

// A picture cell over an image cell: where nothing lies there yet it takes
// the picture's cell; otherwise the more opaque of the two keeps its
// transparency, and the colour leans toward it.
void PutPictureCell(int32_t& cellColor, int32_t& cellTransparency, int32_t color, int transparency)
{
    // An empty cell takes the picture's values, so the comparisons below then see equal
    // transparencies.
    if (cellColor == TransparentColor) {
        cellColor = color;
        cellTransparency = transparency;
    }
    // Still empty only when the picture's own colour is TransparentColor, which leaves nothing to
    // blend.
    if (cellColor == TransparentColor)
        return;
    // Lower transparency is more opaque. With the cell at 200 and the picture at 50, only the
    // second branch runs: it blends with weight -150 and the cell takes 50. With the cell at 50
    // and the picture at 200, only the first runs: weight 150, and the cell keeps 50.
    const int before = cellTransparency;
    if (before <= transparency)
        cellColor = BlendColors(color, cellColor, transparency - before);
    if (before >= transparency) {
        cellColor = BlendColors(color, cellColor, transparency - before);
        cellTransparency = transparency;
    }
}

void DrawPicture(const FolderFormat& settings, const PixelBuffer& picture, WorkSurface& target, PixelBuffer* image)
{
    // Left and Top range over -48..48, so the shift is at most 15.84 pixels either way; Left 5
    // gives 1.65.
    const double shiftX = settings.Left * PositionScale;
    const double shiftY = settings.Top * PositionScale;
    // The frame's last column and row hold nothing of the picture.
    for (int x = 0; x < picture.MaxX(); ++x)
        for (int y = 0; y < picture.MaxY(); ++y) {
            const int32_t color = picture.at(x, y, ColourPlane);
            const int transparency = picture.at(x, y, TransparencyPlane);
            // A clear cell of a picture with alpha would otherwise tint a
            // see-through back toward its hidden colour, or take a cell the
            // flap still has to fill.
            if (IsFullyTransparent(color, transparency))
                continue;
            // Rounded half to even per cell: with Left 5, x = 0 lands on column 2 and x = 3 on
            // column 5.
            const int iconX = RoundHalfEvenToInt(x + shiftX);
            const int iconY = RoundHalfEvenToInt(y + shiftY);
            BlendOnto(target, iconX, iconY, color, transparency);
            if (Inside(image, iconX, iconY))
                PutPictureCell(image->at(iconX, iconY, ColourPlane), image->at(iconX, iconY, TransparencyPlane), color,
                               transparency);
        }
}

// The front flap is drawn last, so it covers the picture. Its blend weight on the preview is the
// mask's red plus density: red 40 with density 128 gives 168.
void DrawFront(const FolderLayers& art, int density, WorkSurface& target, PixelBuffer* image)
{
    for (int x = 0; x < art.Front.Width(); ++x)
        for (int y = 0; y < art.Front.Height(); ++y) {
            const int32_t mask = art.FrontMask.Point(x, y);
            if (mask == PureWhiteMask)
                continue;
            const int32_t color = art.Front.Point(x, y);
            const int transparency = GetRed(mask);
            BlendOnto(target, x, y, color, transparency + density);
            // Image cells whose mask transparency is 255 are left as the back and picture made
            // them.
            if (!Inside(image, x, y) || transparency == 255)
                continue;
            int32_t& cellColor = image->at(x, y, ColourPlane);
            // An empty image cell first takes the flap's colour and mask transparency. The density
            // goes only into the blend weight, never into the stored transparency.
            if (cellColor == TransparentColor) {
                cellColor = color;
                image->at(x, y, TransparencyPlane) = transparency;
            }
            cellColor = BlendColors(color, cellColor, transparency + density);
        }
}

} // namespace

void DrawFolder(const FolderFormat& settings, int format, const FolderArt& art, WorkSurface& target, PixelBuffer* image)
{
    // Cleared to white, so cells the art leaves out show white in the preview.
    target.Clear(White);
    const FolderLayers& layers = art.For(format);
    if (image) {
        // MaxX and MaxY become side - 1, which is 31 for a 32-pixel format.
        image->Resize(FolderSide(format) - 1, FolderSide(format) - 1);
        // Only the colour plane is marked; TransparentColor there is what the later steps read as
        // an empty cell.
        for (int y = 0; y <= image->MaxY(); ++y)
            for (int x = 0; x <= image->MaxX(); ++x)
                image->at(x, y, ColourPlane) = TransparentColor;
    }
    const PixelBuffer picture = PlacedPicture(settings, format);
    DrawBack(layers, target, image);
    DrawPicture(settings, picture, target, image);
    DrawFront(layers, settings.Density, target, image);
}

void CreateFolderIcon(EditorState& state, DocumentView& view, const FolderFormats& formats,
                      const std::array<bool, FolderFormatCount>& ticked, const FolderArt& art,
                      const std::function<void()>& afterEach)
{
    // The open document is cleared first, so the added images replace it.
    ResetDocument(state, view);
    IconDocument& document = state.Document;
    // One preview and one image serve every format; DrawFolder resizes and clears the image on
    // each call.
    WorkSurface preview(FolderPreviewSide, FolderPreviewSide);
    PixelBuffer image;
    for (int format = 0; format < FolderFormatCount; ++format) {
        if (!ticked[static_cast<std::size_t>(format)])
            continue;
        // AddIcon gets the last column and row (47 for a 48-pixel format) and depth 32, so every
        // image starts at full depth whatever its target depth.
        const int16_t last = static_cast<int16_t>(FolderSide(format) - 1);
        // If an image cannot be added, the remaining formats are skipped, but the images already
        // added still get their colours reduced below.
        if (!AddIcon(state, view, last, last, 32, -1))
            break;
        DrawFolder(formats[static_cast<std::size_t>(format)], format, art, preview, &image);
        PutBufferIntoImage(document, document.LastIcon, image, 0, 0);
        // Only the recorded depth changes here; the reduction itself waits for the loop below.
        document.Info(document.LastIcon).BitDepth = FolderBitDepth(format);
        if (afterEach)
            afterEach();
    }
    // The colour steps: sixteen colours first, then 256 colours.
    for (int16_t depth : {int16_t{4}, int16_t{8}})
        for (int index = 0; index <= document.LastIcon; ++index)
            if (document.Info(index).BitDepth == depth) {
                // CurrentIcon is set to each image before it is reduced, and all 4-bit images are
                // done before any 8-bit one.
                document.CurrentIcon = static_cast<int16_t>(index);
                ReduceImageColours(document, index);
            }
    document.Saved = false;
    // The first image is made current afterwards, overriding whichever index the reductions left.
    document.CurrentIcon = 0;
    SwitchICOMode(state, view);
    view.OptIconClick(0);
}

} // namespace glimworth
