#pragma once
#include <string>
#include <vector>

#include "glimworth/document/document_view.h"

namespace glimworth::test {

// A view that remembers what the document layer told it.
class RecordingView : public DocumentView {
public:
    void BuildIconList(bool draw) override { BuiltEntries.push_back(draw); }
    void ModeChanged() override { ++ModeChanges; }
    void ImagesChanged(bool selectLast) override { ImagesChangedCalls.push_back(selectLast); }
    void SetStatusText(const std::string& text) override { StatusTexts.push_back(text); }
    void PumpEvents() override { ++EventPumps; }

    std::vector<bool> BuiltEntries; // the draw flag of each BuildIconList call
    std::vector<bool> ImagesChangedCalls;
    std::vector<std::string> StatusTexts;
    int ModeChanges = 0;
    int EventPumps = 0;
};

} // namespace glimworth::test
