#include "platform/opener.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

namespace glimworth::platform {
namespace {

bool HasScheme(const QString& target)
{
    const QUrl url(target, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() > 1 && target.contains("://");
}

} // namespace

OpenCommand DesktopOpenCommand(const std::string& target)
{
    const QString text = QString::fromStdString(target);
    const QUrl url = HasScheme(text) ? QUrl(text, QUrl::StrictMode) : QUrl::fromLocalFile(QDir::current().absoluteFilePath(text));
    return {"xdg-open", {url.toString(QUrl::FullyEncoded).toStdString()}};
}

bool DesktopOpener::Open(const std::string& target)
{
    const OpenCommand command = DesktopOpenCommand(target);
    QStringList arguments;
    for (const auto& argument : command.Arguments)
        arguments << QString::fromStdString(argument);
    return QProcess::startDetached(QString::fromStdString(command.Program), arguments);
}

} // namespace glimworth::platform
