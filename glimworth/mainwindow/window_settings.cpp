/*
 * Converts the main window's view and placement settings to and from the XML settings document,
 * each under a "Settings\" key. The readers parse text leniently and fall back to defaults.
 * WriteWindowSettings stores flags as "0"/"1" and enums and numbers as decimal text.
 */
#include "glimworth/mainwindow/window_settings.h"

#include <optional>

#include "glimworth/mainwindow/zoom.h"
#include "glimworth/services/text_procedures.h"
#include "glimworth/services/vb_rounding.h"
#include "glimworth/services/xml_store.h"

namespace glimworth {
namespace {

// Checks case-insensitive TRUE or FALSE first, then any number, where nonzero is true. Anything
// else is absent, which makes ReadViewSettings use its recovery view.
std::optional<bool> ReadBoolean(const std::string& text)
{
    const std::string word = UpperCase(text);
    if (word == "TRUE")
        return true;
    if (word == "FALSE")
        return false;
    if (const std::optional<double> number = ReadNumber(text))
        return *number != 0;
    return std::nullopt;
}

// Absent when the text is not a number or fails IsValidInteger. Otherwise the number is rounded
// half to even: "2.5" gives 2 and "3.5" gives 4.
std::optional<int16_t> ReadInteger(const std::string& text)
{
    const std::optional<double> number = ReadNumber(text);
    if (!number || !IsValidInteger(*number))
        return std::nullopt;
    return static_cast<int16_t>(RoundHalfEvenToInt(*number));
}

std::string Flag(bool value) { return value ? "1" : "0"; }

std::string Get(const std::string& settingsXml, const char* key, const char* defaultValue)
{
    return GetXMLString(std::string("Settings\\") + key, settingsXml, defaultValue);
}

// A missing key reads as "8000". A non-number, or a value outside 1..1e6, gives defaultTwips.
// "7999.5" rounds to 8000.
int ReadTwips(const std::string& settingsXml, const char* key, int defaultTwips)
{
    const std::optional<double> number = ReadNumber(Get(settingsXml, key, "8000"));
    if (!number || *number < 1 || *number > 1e6)
        return defaultTwips;
    return RoundHalfEvenToInt(*number);
}

} // namespace

ViewSettings ReadViewSettings(const std::string& settingsXml)
{
    const std::optional<bool> grid = ReadBoolean(Get(settingsXml, "Grid", "False"));
    const std::optional<int16_t> pixelSize = ReadInteger(Get(settingsXml, "Pixelsize", "32"));
    const std::optional<bool> fit = ReadBoolean(Get(settingsXml, "FitInWindow", "1"));
    const std::optional<double> background = ReadNumber(Get(settingsXml, "PreviewBackground", "0"));
    // A single unreadable value out of these four discards all of them and returns the recovery
    // view. ShowInspector plays no part in this check.
    if (!grid || !pixelSize || !fit || !background) {
        ViewSettings recovery;
        recovery.ShowGrid = true;
        recovery.PixelSize = 16;
        return recovery;
    }
    ViewSettings view;
    view.ShowGrid = *grid;
    view.PixelSize = ClampPixelSize(*pixelSize);
    view.FitInWindow = *fit;
    // The test is an exact comparison of the parsed number, so 1.5 or 3 leaves the grid default.
    if (*background == 1)
        view.Background = PreviewBackground::White;
    else if (*background == 2)
        view.Background = PreviewBackground::Transparent;
    // ShowInspector is compared as raw text: only exactly "1" shows the inspector, and "True" or
    // "01" hides it.
    view.ShowInspector = Get(settingsXml, "ShowInspector", "1") == "1";
    return view;
}

WindowPlacement ReadWindowPlacement(const std::string& settingsXml)
{
    WindowPlacement placement;
    // Any text other than exactly "2", including "1" for minimised, opens the window normal.
    if (Get(settingsXml, "State", "2") != "2")
        placement.State = WindowState::Normal;
    placement.WidthTwips = ReadTwips(settingsXml, "Width", placement.WidthTwips);
    placement.HeightTwips = ReadTwips(settingsXml, "Height", placement.HeightTwips);
    return placement;
}

void WriteWindowSettings(std::string& settingsXml, const WindowPlacement& placement, const ViewSettings& view)
{
    const std::pair<const char*, std::string> values[] = {
        {"State", std::to_string(static_cast<int>(placement.State))},
        {"Width", std::to_string(placement.WidthTwips)},
        {"Height", std::to_string(placement.HeightTwips)},
        {"Grid", Flag(view.ShowGrid)},
        {"FitInWindow", Flag(view.FitInWindow)},
        {"PreviewBackground", std::to_string(static_cast<int>(view.Background))},
        {"ShowInspector", Flag(view.ShowInspector)},
        {"Pixelsize", std::to_string(view.PixelSize)},
    };
    // The zoom is written as it is, without clamping. ReadViewSettings clamps it when reading.
    for (const auto& [key, value] : values)
        SetXMLString(std::string("Settings\\") + key, value, settingsXml);
}

} // namespace glimworth
