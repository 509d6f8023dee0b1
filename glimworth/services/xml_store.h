#pragma once
#include <cstdint>
#include <string>

namespace glimworth {

// Small XML documents held as one string (settings, message switches, the
// request file), addressed by backslash key paths below the root element XML:
// "Settings\Grid" is the element Grid inside Settings inside XML. One leading
// and one trailing backslash are ignored. Element names match without regard
// to case; a key part that does not start with a letter or "_" ("256Compression")
// is stored with a "_" in front, since an XML name cannot start otherwise.
// The store is a text scanner: it knows start tags, end tags, empty-element
// tags and quoted text; element text is escaped with the five entities.

// "<XML></XML>".
std::string NewXMLDocument();

// The unescaped text at key; defaultValue when the element is missing, is an
// empty-element tag or has no end tag. An element holding "" reads as "".
std::string GetXMLString(const std::string& key, const std::string& document, const std::string& defaultValue);

// Stores value at key, creating the missing elements as the last children of
// the deepest existing one. An empty document first becomes NewXMLDocument().
// False, with the document unchanged, when it has no usable root element.
bool SetXMLString(const std::string& key, const std::string& value, std::string& document);

// A file larger than this is not one of the store's documents (they hold a
// few dozen elements) and reads as "": a get or set scans the whole text, and
// the editor makes dozens of them at start-up.
inline constexpr std::uintmax_t MaxXMLFileSize = 1 << 20;

// The document in the file, without the line breaks between tags and without
// anything after the root's end tag; "" when the file is missing, unreadable
// or larger than MaxXMLFileSize.
std::string LoadXMLFile(const std::string& fileName);

// The document that a file's text holds, as LoadXMLFile gives it.
std::string XMLDocumentFromFileText(const std::string& text);

// Writes the document one tag or text element per line (CR LF) with a CR LF at
// the end. The old file is replaced only once the new one is complete. False
// for an empty file name or when writing failed.
bool SaveXMLFile(const std::string& document, const std::string& fileName);

} // namespace glimworth
