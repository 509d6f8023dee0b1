#include "platform/program_launcher.h"

#include <QProcess>

namespace glimworth::platform {

bool DetachedLauncher::StartDetached(const std::string& program)
{
    return QProcess::startDetached(QString::fromStdString(program), {});
}

} // namespace glimworth::platform
