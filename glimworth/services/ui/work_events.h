#pragma once

namespace glimworth {

// Lets the event loop run between two steps of a long operation: windows
// repaint and timers fire, but the window system keeps the user's clicks,
// keys, wheel turns and touches queued until the operation is over, and so
// does the verdict of a program started earlier (a page no browser showed is
// reported after the work, not in the middle of it). Every long operation
// pumps through here, never through a bare processEvents.
void PumpWorkEvents();

} // namespace glimworth
