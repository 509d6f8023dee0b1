#include "platform/desktop_folder_icon.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QProcess>
#include <QUrl>

namespace glimworth::platform {
namespace {

constexpr const char* MetadataService = "org.gtk.vfs.Metadata";
constexpr const char* CustomIconAttribute = "metadata::custom-icon";
constexpr int CommandTimeoutMs = 5000;

std::string FileUrl(const std::string& path)
{
    const QString absolute = QDir::current().absoluteFilePath(QString::fromStdString(path));
    return QUrl::fromLocalFile(QDir::cleanPath(absolute)).toString(QUrl::FullyEncoded).toStdString();
}

} // namespace

ProcessCommand SetCustomIconCommand(const std::string& folder, const std::string& iconFile)
{
    return {"gio", {"set", "-t", "string", FileUrl(folder), CustomIconAttribute, FileUrl(iconFile)}};
}

ProcessCommand UnsetCustomIconCommand(const std::string& folder)
{
    return {"gio", {"set", "-t", "unset", FileUrl(folder), CustomIconAttribute}};
}

bool RunCommand(const ProcessCommand& command)
{
    QStringList arguments;
    for (const auto& argument : command.Arguments)
        arguments << QString::fromStdString(argument);
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    // Both the tool's standard output and its errors go to the null device.
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QString::fromStdString(command.Program), arguments);
    // Each wait lasts up to 5000 ms, so a hung tool costs at most about 15 seconds: starting,
    // finishing, and the wait after kill.
    if (!process.waitForStarted(CommandTimeoutMs))
        return false;
    if (!process.waitForFinished(CommandTimeoutMs)) {
        process.kill();
        // Waits after kill so the killed process is reaped before QProcess goes away.
        process.waitForFinished(CommandTimeoutMs);
        return false;
    }
    // A crash counts as failure even if the exit code reads 0.
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

bool MetadataServiceAvailable()
{
    // Without a session bus gio would try to start one of its own.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false;
    // names stays null when the session bus is not connected.
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
    if (!names)
        return false;
    // The service counts whether it is running now or can be started on demand. An invalid reply
    // means the D-Bus query itself failed.
    if (names->isServiceRegistered(QString::fromLatin1(MetadataService)))
        return true;
    const auto activatable = names->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(QString::fromLatin1(MetadataService));
}

GioFolderIcon::GioFolderIcon(CommandRunner run, std::function<bool()> serviceAvailable)
    : run_(std::move(run)), serviceAvailable_(std::move(serviceAvailable))
{
}

void GioFolderIcon::SetCustomIcon(const std::string& folder, const std::string& iconFile)
{
    RunWhenAvailable(SetCustomIconCommand(folder, iconFile));
}

void GioFolderIcon::RemoveCustomIcon(const std::string& folder) { RunWhenAvailable(UnsetCustomIconCommand(folder)); }

void GioFolderIcon::RunWhenAvailable(const ProcessCommand& command)
{
    // Availability is checked on every call, not cached, so a service that starts later is seen.
    if (serviceAvailable_())
        run_(command);
}

} // namespace glimworth::platform
