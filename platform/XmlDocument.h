#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <string>

// One XML document, read and written the way every XML file of the program is:
//
// Writing: the declaration <?xml version="1.0" encoding="UTF-8"?>, no
// byte-order mark, one element per line, two spaces per level, attributes in
// the order they were appended, markup characters escaped (pugixml does this).
// Characters a reader would normalise are written as references: a carriage
// return as "&#13;", and in attribute values also tab and line feed ("&#09;",
// "&#10;"), so every element text and attribute value reads back exactly.
//
// Reading: UTF-8 (a byte-order mark is skipped) or UTF-16 with a byte-order
// mark; whitespace-only text between elements is dropped, but the only text of
// an element is kept even when it is blank. The reader refuses, with a message
// that people can follow to the place in the file:
//   - text that is not valid UTF-8 or UTF-16, or that holds a NUL character;
//   - a character reference ("&#...;") to NUL, a surrogate or a value above
//     U+10FFFF; references to tab, line feed, carriage return and the other
//     controls are read, since the writer produces them;
//   - a document type declaration that declares entities (pugixml never
//     expands them and would leave "&name;" in the texts instead);
//   - elements nested more than MaxDepth levels;
//   - files larger than MaxFileSize, before reading more than that.
// Messages have the form "reason, line N: start of the offending text"; for a
// file, "reason, line N of "file": start of the offending text". After any
// failure the document is empty, never a partial tree.
//
// Elements and attributes are read and built with pugixml's own handles: a
// missing element or attribute is an empty handle that reads as empty text.
class TXmlDocument {
public:
    static constexpr size_t MaxFileSize = 8 * 1024 * 1024;
    static constexpr int MaxDepth = 256;

    // Starts afresh with the declaration and an empty root element rootName; returns the root.
    pugi::xml_node New(const char* rootName);
    // The root element, whatever its name; an empty handle when there is none.
    pugi::xml_node Root() const;

    // Parses bytes into a fresh document; throws EAppError as described above.
    void LoadFromText(const std::string& bytes);
    // Reads and parses fileName. Throws "Cannot open file "%s". %s" when it cannot
    // be read, "File "%s" is larger than %d MB" when too large, or a parse message.
    void LoadFromFile(const std::string& fileName);

    // The document as UTF-8 bytes. Throws EAppError when a text in it is not valid UTF-8.
    std::string SaveToText() const;
    // Writes the document to a temporary file beside fileName, flushes it to disk
    // and renames it over fileName only when complete, so a failure leaves an old
    // file intact. Throws "Cannot create file "%s". %s".
    void SaveToFile(const std::string& fileName) const;

private:
    void Parse(const std::string& utf8, const std::string& place);
    void CheckNoEntityDeclarations(const std::string& utf8, const std::string& place) const;
    void CheckDepth(const std::string& utf8, const std::string& place) const;

    pugi::xml_document doc_;
};
