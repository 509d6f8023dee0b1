#pragma once
#include <filesystem>
#include <string>

namespace glimworth {

// A fresh empty folder for one test, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The path of a file name inside the folder, as text.
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Writes a file inside the folder and returns its path.
    std::string Write(const std::string& name, const std::string& content) const;
    static std::string Read(const std::string& path);

private:
    std::filesystem::path path_;
};

} // namespace glimworth
