#include "support/companion_program.h"

#include <filesystem>

#include <QProcess>
#include <QProcessEnvironment>

namespace glimworth::test {

CompanionProgram::CompanionProgram(const std::string& name, const TempFolder& folder)
    : program_(folder.File("program/" + name)), programFolder_(folder.File("program")),
      configHome_(folder.File("config")), machineFolder_(folder.File("machine"))
{
    std::filesystem::create_directories(programFolder_);
    std::filesystem::copy_file(std::string(GLIMWORTH_RUNTIME_DIR) + "/" + name, program_,
                               std::filesystem::copy_options::overwrite_existing);
}

platform::RegistryHives CompanionProgram::Hives() const
{
    return {configHome_ + "/Tarnwick/registry.hive", machineFolder_ + "/registry.hive"};
}

int CompanionProgram::Run(const std::vector<std::string>& arguments) const
{
    QStringList list;
    for (const std::string& argument : arguments)
        list << QString::fromStdString(argument);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", QString::fromStdString(configHome_));
    environment.insert("GLIMWORTH_MACHINE_REGISTRY", QString::fromStdString(machineFolder_));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program_), list);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

} // namespace glimworth::test
