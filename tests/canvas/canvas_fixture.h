#pragma once
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "glimworth/canvas/canvas_view.h"
#include "glimworth/canvas/colours/do_color.h"
#include "glimworth/document/editor_state.h"
#include "glimworth/services/special_colors.h"
#include "support/recording_view.h"

namespace glimworth::test {

constexpr int32_t Red = RGB(255, 0, 0);
constexpr int32_t Blue = RGB(0, 0, 255);

// The canvas window stand-in: keeps what the tools tell it.
struct RecordingCanvas : CanvasView {
    std::map<int, std::string> Panels;
    struct BandCells {
        int Left, Top, MaxX, MaxY;
    };
    std::vector<BandCells> Bands; // every band shown, in order
    bool BandVisible = false;
    std::vector<Tool> Tools;      // every tool made current, in order
    bool Hotspot = false;         // hotspot mode on
    int CanvasPaints = 0;

    void SetStatusPanel(int panel, const std::string& text) override { Panels[panel] = text; }
    void DrawIcon(bool) override { ++CanvasPaints; }
    void ShowBand(int left, int top, int maxX, int maxY) override
    {
        Bands.push_back({left, top, maxX, maxY});
        BandVisible = true;
    }
    void HideBand() override { BandVisible = false; }
    void ToolChanged(Tool tool) override { Tools.push_back(tool); }
    bool HotspotMode() const override { return Hotspot; }
    void EndHotspotMode() override { Hotspot = false; }
    // The colour panel's share of a pick, on the state the fixture points to.
    EditorState* State = nullptr;
    ColourPanelState Colours;
    void DoColor(int32_t color, int32_t alpha, int16_t button) override
    {
        glimworth::DoColor(Colours, State->Drawing, State->Document, color, alpha, button);
    }
};

// One current image of a chosen size and depth, filled with one colour.
struct CanvasFixture : ::testing::Test {
    EditorState state;
    RecordingView view;
    RecordingCanvas canvas;
    CanvasFixture() { canvas.State = &state; }

    void Image(int width, int height, int16_t depth, int32_t color = RGB(255, 255, 255), int32_t transparency = 0)
    {
        IconDocument& document = state.Document;
        document.ClearImages();
        ASSERT_TRUE(document.AddImage(static_cast<int16_t>(width - 1), static_cast<int16_t>(height - 1), depth, 0));
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                document.Pixel(0, x, y, 0) = color;
                document.Pixel(0, x, y, 1) = transparency;
            }
        document.Saved = true;
        state.Undo.Clear(); // as when another image becomes current
    }
    int32_t& Color(int x, int y) { return state.Document.Pixel(0, x, y, 0); }
    int32_t& Transparency(int x, int y) { return state.Document.Pixel(0, x, y, 1); }
    // Cells of the image holding a colour.
    int Count(int32_t color)
    {
        const IconImageInfo& info = state.Document.Info(0);
        int count = 0;
        for (int y = 0; y <= info.MaxY; ++y)
            for (int x = 0; x <= info.MaxX; ++x)
                count += Color(x, y) == color;
        return count;
    }
    // The image's colour plane as text, one line per row: '#' for the colour, '.' otherwise.
    std::string Picture(int32_t color)
    {
        const IconImageInfo& info = state.Document.Info(0);
        std::string text;
        for (int y = 0; y <= info.MaxY; ++y) {
            for (int x = 0; x <= info.MaxX; ++x)
                text += Color(x, y) == color ? '#' : '.';
            text += '\n';
        }
        return text;
    }
};

} // namespace glimworth::test
