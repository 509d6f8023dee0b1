#pragma once
#include <functional>
#include <string>

#include "support/temp_folder.h"

namespace glimworth::test {

// A program of the desktop played by a shell script: script is its body,
// for example "sleep 3; exit 1". Returns the program's path.
std::string WriteStandInProgram(const TempFolder& folder, const std::string& name, const std::string& script);

// How many processes this process has as its children, ended ones
// (zombies) included.
int ChildProcesses();

// Runs the event loop until done() holds or the time is up; whether it held.
bool RunEventsUntil(const std::function<bool()>& done, int milliseconds);

} // namespace glimworth::test
