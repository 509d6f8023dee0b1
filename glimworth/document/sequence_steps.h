#pragma once
#include <string>

namespace glimworth {

// An animated cursor's step order is held as text: each step's frame index in
// decimal followed by a comma, "0,1,1,2,".

// Number of steps (the commas of the text).
int CountSeqSteps(const std::string& sequence);
// Frame index of step n (0-based); -1 when the text has no such step or the
// step is not a number.
int GetSeqStep(const std::string& sequence, int n);

// The step order once frame has been deleted: its steps are dropped and the
// steps of later frames name them by their new, one lower, indexes (0,1,2,2
// less frame 1 gives 0,1,1). Steps that are no frame index are dropped too.
std::string SequenceWithoutFrame(const std::string& sequence, int frame);

} // namespace glimworth
