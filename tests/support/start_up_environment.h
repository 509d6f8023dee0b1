#pragma once
#include <initializer_list>
#include <string>
#include <utility>

#include "glimworth/mainwindow/start_up.h"
#include "support/temp_folder.h"

namespace glimworth {

// A start-up environment inside a test's folder: its own data folder (with
// whatever settings.xml the test writes there), empty template folders, the
// compression library present, a 32-bit screen and a fixed today.
StartUpEnvironment TestEnvironment(const TempFolder& folder, const std::string& commandLine = "");

// The fixed today of TestEnvironment.
QDate TestToday();

// Writes settings.xml of the environment's data folder with these
// "Settings\<key>" values, and reads one back from the file ("(none)" when
// missing).
using SettingValues = std::initializer_list<std::pair<std::string, std::string>>;
void WriteTestSettings(const StartUpEnvironment& environment, SettingValues values);
std::string StoredSetting(const StartUpEnvironment& environment, const std::string& key);

} // namespace glimworth
