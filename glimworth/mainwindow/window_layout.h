#pragma once
#include <cstdint>
#include <string>

#include <QRect>
#include <QRectF>

#include "glimworth/document/icon_document.h"

namespace glimworth {

// Window sizes are stored in twips, 15 to a screen pixel.
constexpr int TwipsPerPixel = 15;
constexpr int PixelsFromTwips(int twips) { return twips / TwipsPerPixel; }
constexpr int TwipsFromPixels(int pixels) { return pixels * TwipsPerPixel; }

// Design sizes of the main window's controls, in pixels.
namespace design {
constexpr int InfoLeft = 56;           // lblIconInformation
constexpr int InfoTop = 32;
constexpr int InfoWidth = 225;
constexpr int LabelHeight = 17;        // the information line and the captions
constexpr int BackgroundLeft = 56;     // picBackground
constexpr int BackgroundTop = 48;
constexpr int ColumnWidth = 273;       // preview box, colour panel, inspector, image list
constexpr int PreviewLabelTop = 32;    // lblIconPreview, lblPreviewBack
constexpr int PreviewLabelWidth = 60;
constexpr int PreviewBackSide = 13;    // lblPreviewBack
constexpr int PreviewBoxTop = 48;
constexpr int PreviewBoxHeight = 256;
constexpr int ColorBoxHeight = 113;    // picColorBox
constexpr int InspectorHeight = 89;    // picInspector
constexpr int ScrollThickness = 17;    // every scroll bar, and scrBlock
constexpr int ListStripWidth = 256;    // the image-list strip; scrIcons sits right of it
constexpr int SmallWindowHeight = 768; // windows lower than this get a smaller preview box
} // namespace design

// What the layout reads besides the document: the window's size and the
// sizes of the bars that the window system chooses.
struct LayoutInput {
    int ClientWidth = 0;
    int ClientHeight = 0;
    int OuterHeight = 0;  // the whole window, frame included
    int MainToolbarHeight = 0;
    int ToolsToolbarWidth = 0;
    int StatusBarHeight = 0;
    bool InspectorVisible = true;
    bool FitInWindow = false;
    int16_t PixelSize = 32;
    int IconListHeight = 0; // GetIconListHeight
};

struct ScrollBarLayout {
    QRect Geometry;
    bool Visible = false;
    bool Enabled = false;
    int Maximum = 0;
    int Value = 0;
};

// Every rectangle the layout sets, named after its control. Positions inside
// picBackground are relative to it, scrIcons relative to picIcons, the rest
// relative to the window's client area (toolbars included).
struct WindowLayout {
    int16_t PixelSize = 32;
    std::string IconInformation;
    QRect lblIconInformation{design::InfoLeft, design::InfoTop, design::InfoWidth, design::LabelHeight};
    QRect picBackground{design::BackgroundLeft, design::BackgroundTop, 0, 0};
    QRectF picIcon;
    QRectF picIconShadow;
    QRectF optIconShadow;
    ScrollBarLayout vsrIcon;
    ScrollBarLayout hsrIcon;
    bool scrBlockVisible = false;
    QRect scrBlock{0, 0, design::ScrollThickness, design::ScrollThickness};
    QRect lblIconPreview{0, design::PreviewLabelTop, design::PreviewLabelWidth, design::LabelHeight};
    QRect lblPreviewBack{0, design::PreviewLabelTop, design::PreviewBackSide, design::PreviewBackSide};
    QRect picPreviewBox{0, design::PreviewBoxTop, design::ColumnWidth, design::PreviewBoxHeight};
    QRect picColorBox{0, 0, design::ColumnWidth, design::ColorBoxHeight};
    QRect picInspector{0, 0, design::ColumnWidth, design::InspectorHeight};
    QRect lblIconList{0, 0, design::ColumnWidth, design::LabelHeight};
    QRect picIcons{0, 0, design::ColumnWidth, 0};
    ScrollBarLayout scrIcons{QRect(design::ListStripWidth, 0, design::ScrollThickness, 0)};
};

// One pass of the main window's layout. `previous` is what the last pass (and
// the user's scrolling since) left: a step whose size would be negative, or
// that needs a current image when there is none, keeps the previous value.
[[nodiscard]] WindowLayout ComputeWindowLayout(const LayoutInput& input, const IconDocument& document,
                                               const WindowLayout& previous);

// "32 x 32, Alpha @ 800%".
[[nodiscard]] std::string IconInformationText(const IconImageInfo& info, int pixelSize);

// The image-list scroll bar's range for a list of listHeight pixels in a
// viewport of viewportHeight: enabled with a maximum in steps of 10 pixels,
// or disabled when the list fits.
void SetIconListRange(ScrollBarLayout& bar, int listHeight, int viewportHeight);

} // namespace glimworth
