/*
 * Records in public fields each call the document layer makes on its view, so tests can read them
 * back afterwards.
 */
#pragma once
#include <string>
#include <vector>

#include "glimworth/document/document_view.h"

namespace glimworth::test {

// A view that records what the document layer told it.
struct RecordingView : DocumentView {
    std::vector<std::string> SaveLog;
    std::vector<std::string> StatusTexts;
    std::vector<bool> WorkingShown;
    // Stays -1 until SetProgressMax is called.
    double ProgressMax = -1;
    // Sums only additive updates; calls with add false are dropped.
    double ProgressAdded = 0;
    int ModeChanges = 0;
    // Counts RedrawIcon calls; its two flags are not kept.
    int Redraws = 0;

    void AppendSaveLog(const std::string& line) override { SaveLog.push_back(line); }
    void SetStatusText(const std::string& text) override { StatusTexts.push_back(text); }
    void ShowWorking(bool show) override { WorkingShown.push_back(show); }
    void SetProgressMax(double max) override { ProgressMax = max; }
    void UpdateProgress(double value, bool add) override { ProgressAdded += add ? value : 0; }
    void ModeChanged() override { ++ModeChanges; }
    void RedrawIcon(bool, bool) override { ++Redraws; }
};

} // namespace glimworth::test
