/*
 * Runs pending events once, leaving user input and socket notifications queued.
 */
#include "glimworth/services/ui/work_events.h"

#include <QCoreApplication>

namespace glimworth {

void PumpWorkEvents()
{
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

} // namespace glimworth
