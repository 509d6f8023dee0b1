/*
 * Turns a WriteError into user-facing text looked up through GetLangString, with an English
 * fallback for each case.
 */
#include "glimworth/document/formats/write_result.h"

#include "glimworth/services/language.h"

namespace glimworth {

std::string DescribeWriteError(WriteError error)
{
    switch (error) {
    case WriteError::None:
        // None has no message and gives an empty string, the same result as the final return.
        return {};
    case WriteError::NoSuchImage:
        return GetLangString("Constants", "WriteNoSuchImage", "The image to write does not exist.");
    case WriteError::UnsupportedDepth:
        return GetLangString("Constants", "WriteUnsupportedDepth", "An image has a color depth that cannot be written.");
    case WriteError::PngEncodingFailed:
        return GetLangString("Constants", "WritePngFailed", "An image could not be compressed as PNG.");
    case WriteError::InvalidSequence:
        return GetLangString("Constants", "WriteInvalidSequence", "The frame sequence names a frame that does not exist.");
    case WriteError::FileNotWritten:
        return GetLangString("Constants", "WriteFileFailed", "The file could not be written.");
    }
    // Reached only for a value that matches no enumerator, such as one cast from an integer.
    return {};
}

} // namespace glimworth
