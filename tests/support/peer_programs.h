#pragma once
#include <string>
#include <vector>

namespace glimworth::test {

// Independent programs that check our files from outside: icotool,
// ImageMagick, Debian's Python with Pillow. Tests run them as a user would and
// compare what they report.

struct PeerRun {
    bool Started = false; // false: the program is missing or could not start
    int ExitCode = -1;
    std::string Output;   // standard output
    std::string Errors;   // standard error
    bool Succeeded() const { return Started && ExitCode == 0; }
};

// Runs the program with the arguments and waits for it (at most two minutes).
PeerRun RunPeerProgram(const std::string& program, const std::vector<std::string>& arguments);

// True when the program can be found (an absolute path or one on PATH).
bool PeerProgramAvailable(const std::string& program);

// Debian's Python, which has Pillow (a bare "python3" may be another one).
inline const std::string PeerPython = "/usr/bin/python3";
// Debian's own paths, so that no other program of the same name on PATH is
// picked up.
inline const std::string PeerConvert = "/usr/bin/convert";
inline const std::string PeerIdentify = "/usr/bin/identify";
inline const std::string PeerIcotool = "/usr/bin/icotool";

// Runs a Python program given as text with the arguments.
PeerRun RunPeerPython(const std::string& program, const std::vector<std::string>& arguments);

// True when Debian's Python can import Pillow.
bool PillowAvailable();

} // namespace glimworth::test

// Skips the current test when a peer is missing (the test set-up installs them).
#define GLIMWORTH_REQUIRE_PEER(available, name)                                                                        \
    do {                                                                                                               \
        if (!(available))                                                                                              \
            GTEST_SKIP() << "peer tool missing: " << (name);                                                          \
    } while (0)
