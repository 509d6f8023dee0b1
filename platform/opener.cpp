/*
 * Turns a target into a single URL argument for the desktop's opener, then starts that command
 * through WatchedPrograms, which calls notShown if it fails.
 */
#include "platform/opener.h"

#include <QDir>
#include <QUrl>

namespace glimworth::platform {
namespace {

bool HasScheme(const QString& target)
{
    const QUrl url(target, QUrl::StrictMode);
    // Text like notes:draft, which has no ://, counts as a file path, and so does a one-letter
    // scheme such as C:/x.
    return url.isValid() && url.scheme().size() > 1 && target.contains("://");
}

} // namespace

ProgramCommand DesktopOpenCommand(const std::string& target, const std::string& opener)
{
    const QString text = QString::fromStdString(target);
    const QUrl url = HasScheme(text) ? QUrl(text, QUrl::StrictMode) : QUrl::fromLocalFile(QDir::current().absoluteFilePath(text));
    return {opener, {url.toString(QUrl::FullyEncoded).toStdString()}};
}

DesktopOpener::DesktopOpener(std::string program) : program_(std::move(program)) {}

void DesktopOpener::Open(const std::string& target, std::function<void()> notShown)
{
    programs_.Start(DesktopOpenCommand(target, program_), std::move(notShown));
}

} // namespace glimworth::platform
