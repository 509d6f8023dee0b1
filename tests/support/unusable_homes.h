#pragma once
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace glimworth::test {

// Home folders in which the stores cannot be kept, made inside a test's
// folder: a home below a regular file, and a home this process may not write
// in (read-only; for a test run as root, only as seen by the unprivileged
// user of BecomeUnprivileged and UnprivilegedCommand).
std::string HomeBelowAFile(const TempFolder& folder);
// Also opens folder to other users, so that the unprivileged user reaches it.
std::string ReadOnlyHome(const TempFolder& folder);

// Makes this process the unprivileged user "nobody" when it runs as root;
// otherwise it stays as it is. Only for a process of its own (a death test).
void BecomeUnprivileged();

// What to run a program through to run it unprivileged: setpriv to "nobody"
// when the tests run as root, nothing otherwise.
std::vector<std::string> UnprivilegedCommand();

// Every file and folder below folder, as paths relative to it, sorted.
std::vector<std::string> TreeOf(const TempFolder& folder);

} // namespace glimworth::test
