#pragma once
#include <string>

namespace glimworth {

// Why a writer did not write. The caller shows its message with the
// description in place of "%e".
enum class WriteError {
    None,
    NoSuchImage,       // the image to write does not exist
    UnsupportedDepth,  // an image's depth is not 1, 4, 8, 24 or 32
    PngEncodingFailed, // the image object gave no PNG bytes
    InvalidSequence,   // the step order names no frame, or a frame that does not exist
    FileNotWritten,    // the file could not be written; what was there is kept
};

struct [[nodiscard]] WriteResult {
    WriteError Error = WriteError::None;
    bool Ok() const { return Error == WriteError::None; }
    explicit operator bool() const { return Ok(); }
};

std::string DescribeWriteError(WriteError error);

} // namespace glimworth
