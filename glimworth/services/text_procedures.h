#pragma once
#include <optional>
#include <string>

namespace glimworth {

enum class TextCompare { Exact = 0, IgnoreCase = 1 };

// Index of the first occurrence of find in text at or after from;
// std::string::npos when there is none. IgnoreCase folds ASCII letters only.
std::size_t FindText(const std::string& text, const std::string& find, std::size_t from = 0,
                     TextCompare compare = TextCompare::Exact);

// Replaces occurrences of find by with, searching from character position
// start (1 = first; text before it stays as it was), at most count times (-1 =
// all). The search goes on after the inserted text, so with is never searched
// again. An empty find changes nothing.
std::string ReplaceText(const std::string& text, const std::string& find, const std::string& with, int start = 1,
                        int count = -1, TextCompare compare = TextCompare::Exact);

// The text with the ASCII letters a..z in upper case.
std::string UpperCase(std::string text);

// The text without leading and trailing spaces (blanks only, not tabs).
std::string TrimSpaces(const std::string& text);

// The value of a text that reads as a number in plain decimal notation
// (blanks around it and a sign allowed); std::nullopt otherwise.
std::optional<double> ReadNumber(const std::string& text);

// True when the text reads as a number (blanks around it allowed) whose value,
// rounded halves-to-even, fits a 16-bit integer. An empty text is not one.
bool IsValidInteger(const std::string& value);
bool IsValidInteger(double value);

} // namespace glimworth
