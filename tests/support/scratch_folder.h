#pragma once
#include <string>

#include <QTemporaryDir>

namespace glimworth::test {

// A fresh folder for one test, removed with everything in it afterwards.
class ScratchFolder {
public:
    bool Valid() const { return dir_.isValid(); }
    std::string Path() const { return dir_.path().toStdString(); }
    std::string File(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }

private:
    QTemporaryDir dir_;
};

} // namespace glimworth::test
