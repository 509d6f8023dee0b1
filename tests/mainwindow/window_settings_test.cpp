/*
 * Tests reading and writing the main window's view settings and placement in the XML settings
 * document, where every value is a string under a "Settings\\" key. `ReadViewSettings` applies
 * defaults for missing keys, clamps the zoom, and in some cases replaces the whole view with a
 * fixed recovery set. `ReadWindowPlacement` falls back to a maximised 8000 x 8000 twip window.
 * `WriteWindowSettings` writes the keys that the two readers take, leaving other keys untouched,
 * so a write followed by a read gives the same values.
 */
#include "glimworth/mainwindow/window_settings.h"

#include <gtest/gtest.h>

#include "glimworth/services/xml_store.h"

namespace glimworth {
namespace {

// Builds a settings document with one "Settings\\" key for each pair, written in order.
std::string Settings(std::initializer_list<std::pair<const char*, const char*>> values)
{
    std::string document;
    for (const auto& [key, value] : values)
        SetXMLString(std::string("Settings\\") + key, value, document);
    return document;
}

// One input document and the view expected from it.
struct ViewCase {
    std::string Document;
    bool Grid;
    int16_t Zoom;
    bool Fit;
    PreviewBackground Background;
    bool Inspector;
};

TEST(WindowSettings, ReadsTheViewWithItsDefaultsLimitsAndRecovery)
{
    using enum PreviewBackground;
    // The cases pin which spellings count as on ("TRUE" and "-1" do for Grid), that 20.5 truncates
    // to 20, and that 0 and 60 clamp to 1 and 48.
    const ViewCase cases[] = {
        {"", false, 32, true, Grid, true},
        {Settings({{"Grid", "TRUE"}, {"FitInWindow", "0"}, {"PreviewBackground", "1"}, {"ShowInspector", "0"}}), true,
         32, false, White, false},
        {Settings({{"Grid", "-1"}, {"PreviewBackground", "2"}, {"ShowInspector", "True"}}), true, 32, true,
         Transparent, false},
        {Settings({{"Pixelsize", "60"}}), false, 48, true, Grid, true},
        {Settings({{"Pixelsize", "20.5"}}), false, 20, true, Grid, true},
        {Settings({{"Pixelsize", "0"}}), false, 1, true, Grid, true},
        // A background number outside 0..2 falls back to the grid.
        {Settings({{"PreviewBackground", "7"}}), false, 32, true, Grid, true},
        // Values that do not convert: grid on, fit on, zoom 16, grid background.
        {Settings({{"Pixelsize", "abc"}, {"PreviewBackground", "1"}}), true, 16, true, Grid, true},
        {Settings({{"Grid", "yes"}, {"ShowInspector", "0"}}), true, 16, true, Grid, true},
        {Settings({{"Pixelsize", "99999"}}), true, 16, true, Grid, true},
        {Settings({{"PreviewBackground", "white"}}), true, 16, true, Grid, true},
    };
    // Each failure message prints the document so the failing case can be told apart.
    for (const ViewCase& c : cases) {
        const ViewSettings view = ReadViewSettings(c.Document);
        EXPECT_EQ(view.ShowGrid, c.Grid) << c.Document;
        EXPECT_EQ(view.PixelSize, c.Zoom) << c.Document;
        EXPECT_EQ(view.FitInWindow, c.Fit) << c.Document;
        EXPECT_EQ(view.Background, c.Background) << c.Document;
        EXPECT_EQ(view.ShowInspector, c.Inspector) << c.Document;
    }
}

TEST(WindowSettings, PlacementIsMaximisedUnlessTheStateSaysOtherwise)
{
    // An empty document gives the maximised state and 8000 twips each way.
    const WindowPlacement fresh = ReadWindowPlacement("");
    EXPECT_EQ(fresh.State, WindowState::Maximised);
    EXPECT_EQ(fresh.WidthTwips, 8000);
    EXPECT_EQ(fresh.HeightTwips, 8000);

    const WindowPlacement normal = ReadWindowPlacement(Settings({{"State", "0"}, {"Width", "9000"}, {"Height", "7000"}}));
    EXPECT_EQ(normal.State, WindowState::Normal);
    EXPECT_EQ(normal.WidthTwips, 9000);
    EXPECT_EQ(normal.HeightTwips, 7000);

    // State "1" is read as normal, like "0".
    EXPECT_EQ(ReadWindowPlacement(Settings({{"State", "1"}})).State, WindowState::Normal);
    EXPECT_EQ(ReadWindowPlacement(Settings({{"State", "2.0"}})).State, WindowState::Normal) << "compared as text";
    // A width that does not convert and a negative height both fall back to 8000.
    const WindowPlacement broken = ReadWindowPlacement(Settings({{"State", "0"}, {"Width", "wide"}, {"Height", "-5"}}));
    EXPECT_EQ(broken.WidthTwips, 8000);
    EXPECT_EQ(broken.HeightTwips, 8000);
}

TEST(WindowSettings, WritesWhatTheNextStartReads)
{
    // An unrelated key is put in first to show that writing keeps it.
    std::string document = Settings({{"Startup", "1"}});
    const WindowPlacement placement{WindowState::Normal, 9015, 6000};
    // Fields in order: grid, zoom, fit, background, inspector.
    const ViewSettings view{true, 12, false, PreviewBackground::Transparent, false};
    WriteWindowSettings(document, placement, view);

    EXPECT_EQ(GetXMLString("Settings\\State", document, ""), "0");
    EXPECT_EQ(GetXMLString("Settings\\Width", document, ""), "9015");
    // Booleans are written as "1" and "0", and the transparent background as "2".
    EXPECT_EQ(GetXMLString("Settings\\Grid", document, ""), "1");
    EXPECT_EQ(GetXMLString("Settings\\FitInWindow", document, ""), "0");
    EXPECT_EQ(GetXMLString("Settings\\PreviewBackground", document, ""), "2");
    EXPECT_EQ(GetXMLString("Settings\\ShowInspector", document, ""), "0");
    EXPECT_EQ(GetXMLString("Settings\\Pixelsize", document, ""), "12");
    EXPECT_EQ(GetXMLString("Settings\\Startup", document, ""), "1") << "other keys stay";

    const ViewSettings read = ReadViewSettings(document);
    EXPECT_EQ(read.ShowGrid, view.ShowGrid);
    EXPECT_EQ(read.PixelSize, view.PixelSize);
    EXPECT_EQ(read.FitInWindow, view.FitInWindow);
    EXPECT_EQ(read.Background, view.Background);
    EXPECT_EQ(read.ShowInspector, view.ShowInspector);
    EXPECT_EQ(ReadWindowPlacement(document).HeightTwips, 6000);
}

} // namespace
} // namespace glimworth
