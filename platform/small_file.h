#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

namespace glimworth::platform {

// The whole of a file that a store keeps small (a hive, a desktop.ini, a
// parameter list), read only when it is a regular file of at most maxSize
// bytes: a larger one costs no more than a look at its size, and a device or
// a pipe, which has no size to go by, is never waited on. std::nullopt with
// the reason in error otherwise: the system's error, file_too_large for a
// file over the limit, is_a_directory, or invalid_argument for anything else
// that is not a regular file.
std::optional<std::string> ReadSmallFile(const std::string& path, std::uintmax_t maxSize, std::error_code& error);

} // namespace glimworth::platform
