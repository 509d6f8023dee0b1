/*
 * Stands in for the document view in tests: every notification the document layer sends is kept in
 * a public field that the test reads afterwards. Depending on the call, that field holds a count,
 * a list of the arguments in call order, or the latest value. Nothing is drawn, and no call has
 * any other effect.
 */
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "glimworth/document/document_view.h"

namespace glimworth::test {

// A view that records what the document layer told it.
class RecordingView : public DocumentView {
public:
    void BuildIconList(bool draw) override { BuiltEntries.push_back(draw); }
    void ImagesChanged(bool selectLast) override { ImagesChangedCalls.push_back(selectLast); }
    void ModeChanged() override { ++ModeChanges; }
    // Both flags are dropped; only the number of calls is kept.
    void RedrawIcon(bool, bool) override { ++Redraws; }
    void DrawSelection() override { ++SelectionDraws; }
    void UndoRepeatChanged() override { ++UndoRepeatChanges; }
    void SetStatusText(const std::string& text) override { StatusTexts.push_back(text); }
    void AppendSaveLog(const std::string& line) override { SaveLog.push_back(line); }
    void ShowWorking(bool show) override { WorkingShown.push_back(show); }
    void SetProgressMax(double max) override { ProgressMax = max; }
    // Only values passed with add set are summed, so a call without add leaves ProgressAdded
    // unchanged and its value is lost.
    void UpdateProgress(double value, bool add) override { ProgressAdded += add ? value : 0; }
    void PumpEvents() override { ++EventPumps; }
    void SetBusy(bool busy) override { Busy = busy; }
    void DrawIconEntry(int index, bool highlight) override { DrawnEntries.emplace_back(index, highlight); }
    void ScrollTop() override { ++ScrollTops; }
    void DoReports() override { ++Reports; }

    std::vector<bool> BuiltEntries; // the draw flag of each BuildIconList call
    std::vector<bool> ImagesChangedCalls;
    std::vector<std::string> StatusTexts;
    std::vector<std::string> SaveLog;
    std::vector<bool> WorkingShown;
    // Stays -1 until SetProgressMax is called, so a test can tell that no maximum was ever set.
    double ProgressMax = -1;
    double ProgressAdded = 0;
    int ModeChanges = 0;
    int Redraws = 0;
    int SelectionDraws = 0;
    int UndoRepeatChanges = 0;
    int EventPumps = 0;
    bool Busy = false;
    // Kept in call order, so a test can check which entries were drawn highlighted and in what
    // sequence.
    std::vector<std::pair<int, bool>> DrawnEntries; // index and highlight of each entry drawn
    int ScrollTops = 0;
    int Reports = 0;
};

} // namespace glimworth::test
