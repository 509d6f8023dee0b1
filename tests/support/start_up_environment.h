#pragma once
#include "glimworth/mainwindow/start_up.h"
#include "support/temp_folder.h"

namespace glimworth {

// A start-up environment inside a test's folder: its own data folder (with
// whatever settings.xml the test writes there), empty template folders, the
// compression library present, a 32-bit screen and a fixed today.
StartUpEnvironment TestEnvironment(const TempFolder& folder, const std::string& commandLine = "");

// The fixed today of TestEnvironment.
QDate TestToday();

} // namespace glimworth
