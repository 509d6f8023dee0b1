#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace glimworth::platform {

// Writes a file so that a failure never damages what was there: the bytes go
// to a new temporary file in the target's folder, which replaces the target in
// one step only when Commit succeeds. An uncommitted file is removed when the
// object goes away, and the old target stays as it was.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& target);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // False once anything has failed; later writes then do nothing.
    bool Good() const { return fd_ >= 0 && error_.empty(); }
    bool Write(const void* data, std::size_t size);
    bool Write(std::string_view bytes) { return Write(bytes.data(), bytes.size()); }
    // Flushes the data to disk and renames the temporary file over the target.
    [[nodiscard]] bool Commit();
    // What went wrong, for the user's message; empty while all is well.
    const std::string& ErrorText() const { return error_; }

private:
    void Fail(int error);
    void Discard();

    std::string target_;
    std::string temporary_;
    int fd_ = -1;
    std::string error_;
};

// The whole file in one call.
[[nodiscard]] bool WriteFileAtomically(const std::string& target, std::string_view bytes);
// The same, with what went wrong for the user's message on failure.
[[nodiscard]] bool WriteFileAtomically(const std::string& target, std::string_view bytes, std::string& errorText);

} // namespace glimworth::platform
