#pragma once
#include <string>
#include <vector>

namespace glimworth {

// Turns a file-dialog filter "description|patterns|description|patterns..."
// (patterns separated by ";") into one name filter per pair in the form
// "description (pattern pattern)". A parenthesised pattern list that ends the
// description is replaced rather than repeated, and "*.*" becomes "*", which
// here also matches names without a dot. A description without its patterns
// at the end is dropped.
std::vector<std::string> ConvertFileFilter(const std::string& filter);

} // namespace glimworth
