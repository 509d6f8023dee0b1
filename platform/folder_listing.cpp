/*
 * Lists the names of a folder's regular files, leaving out names that start with a dot, and sorts
 * them without regard to case, breaking ties by the exact bytes.
 */
#include "platform/folder_listing.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace glimworth::platform {
namespace {

std::string Folded(const std::string& name)
{
    std::string folded = name;
    // Folds byte by byte; the cast to unsigned char keeps std::tolower's argument non-negative.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

} // namespace

std::vector<std::string> ListFiles(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    // A read error ends the loop. A folder that cannot be opened yields no names, and an error
    // partway through keeps the names gathered so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code typeError;
        const std::string name = entry->path().filename().string();
        // is_regular_file follows links, so a link to a regular file is listed. An error in
        // finding the type counts as not a regular file.
        if (name.front() != '.' && entry->is_regular_file(typeError))
            names.push_back(name);
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        const auto foldedA = Folded(a);
        const auto foldedB = Folded(b);
        // The exact-byte tie-break makes "Readme" and "readme" sort in a fixed order ("Readme"
        // first), giving the sort a strict ordering.
        return foldedA != foldedB ? foldedA < foldedB : a < b;
    });
    return names;
}

} // namespace glimworth::platform
