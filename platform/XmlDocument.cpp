#include "XmlDocument.h"

#include "AppError.h"
#include "SaveFile.h"
#include "Utf8.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <sstream>

namespace {

constexpr size_t ExcerptLength = 40;
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_doctype;

int LineAt(const std::string& text, size_t offset)
{
    int line = 1;
    for (size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n')
            ++line;
    return line;
}

// Up to ExcerptLength bytes of the line that starts at offset, cut at a
// character boundary (the text is valid UTF-8 wherever this is called).
std::string ExcerptFrom(const std::string& text, size_t offset)
{
    if (offset >= text.size())
        return "(end of text)";
    size_t end = offset;
    while (end < text.size() && end - offset < ExcerptLength && text[end] != '\n' && text[end] != '\r')
        ++end;
    while (end < text.size() && end > offset && IsContinuationByte(static_cast<unsigned char>(text[end])))
        --end;
    return text.substr(offset, end - offset);
}

// Up to ExcerptLength bytes of the line before offset: the valid text that
// precedes a byte which cannot be shown.
std::string ExcerptBefore(const std::string& text, size_t offset)
{
    size_t start = offset;
    while (start > 0 && offset - start < ExcerptLength && text[start - 1] != '\n' && text[start - 1] != '\r')
        --start;
    while (start < offset && IsContinuationByte(static_cast<unsigned char>(text[start])))
        ++start;
    return text.substr(start, offset - start);
}

EAppError ErrorAt(const std::string& reason, int line, const std::string& place, const std::string& excerpt)
{
    return EAppError(FormatMessage("%s, line %d%s: %s", reason.c_str(), line, place.c_str(), excerpt.c_str()));
}

void CheckUtf8(const std::string& text, const std::string& place)
{
    for (size_t i = 0; i < text.size();) {
        const size_t length = ValidUtf8SequenceLength(text, i);
        if (length == 0) {
            const auto bad = static_cast<unsigned char>(text[i]);
            const std::string reason = bad == 0 ? std::string("Text contains a NUL character")
                                                : FormatMessage("Text is not valid UTF-8 (byte 0x%02X)", bad);
            throw ErrorAt(reason, LineAt(text, i), place, ExcerptBefore(text, i));
        }
        i += length;
    }
}

// Strict UTF-16 (after its byte-order mark) to UTF-8: an odd number of bytes
// or an unpaired surrogate is refused.
std::string Utf16ToUtf8(const std::string& bytes, size_t start, bool bigEndian, const std::string& place)
{
    std::string out;
    out.reserve(bytes.size());
    const auto unit = [&](size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    if ((bytes.size() - start) % 2 != 0)
        throw ErrorAt("Text is not valid UTF-16 (odd number of bytes)", LineAt(bytes, 0), place, "(whole file)");
    for (size_t i = start; i < bytes.size(); i += 2) {
        char32_t code = unit(i);
        if (code >= 0xD800 && code <= 0xDFFF) {
            const bool paired = code <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF;
            if (!paired)
                throw ErrorAt(FormatMessage("Text is not valid UTF-16 (unpaired surrogate 0x%04X)", static_cast<unsigned>(code)),
                              LineAt(out, out.size()), place, ExcerptBefore(out, out.size()));
            code = 0x10000 + ((code - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
            i += 2;
        }
        AppendUtf8(out, code);
    }
    return out;
}

// The text as valid UTF-8 without a byte-order mark.
std::string ToUtf8(const std::string& bytes, const std::string& place)
{
    const auto startsWith = [&](const char* bom) { return bytes.compare(0, std::strlen(bom), bom) == 0; };
    std::string text;
    if (startsWith("\xFF\xFE"))
        text = Utf16ToUtf8(bytes, 2, false, place);
    else if (startsWith("\xFE\xFF"))
        text = Utf16ToUtf8(bytes, 2, true, place);
    else if (startsWith("\xEF\xBB\xBF"))
        text = bytes.substr(3);
    else
        text = bytes;
    CheckUtf8(text, place);
    return text;
}

constexpr char32_t LastCharacter = 0x10FFFF;

bool StartsAt(const std::string& text, size_t offset, const char* prefix)
{
    return text.compare(offset, std::strlen(prefix), prefix) == 0;
}

size_t PositionAfter(const std::string& text, size_t from, const char* end)
{
    const size_t found = text.find(end, from);
    return found == std::string::npos ? text.size() : found + std::strlen(end);
}

int DigitValue(char c, bool hexadecimal)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (hexadecimal && (c | ' ') >= 'a' && (c | ' ') <= 'f')
        return (c | ' ') - 'a' + 10;
    return -1;
}

// The value of the reference that starts at text[offset] ("&#"), read as
// pugixml reads it: decimal digits, or hexadecimal ones after a lower-case
// "x", up to ";". Values above LastCharacter read as LastCharacter + 1, where
// pugixml would let them wrap around. Nothing when pugixml keeps it as text.
std::optional<char32_t> ReferenceValue(const std::string& text, size_t offset)
{
    size_t i = offset + 2;
    const bool hexadecimal = i < text.size() && text[i] == 'x';
    if (hexadecimal)
        ++i;
    const size_t firstDigit = i;
    char32_t value = 0;
    for (; i < text.size() && text[i] != ';'; ++i) {
        const int digit = DigitValue(text[i], hexadecimal);
        if (digit < 0)
            return std::nullopt;
        value = std::min<char32_t>(value * (hexadecimal ? 16 : 10) + static_cast<char32_t>(digit), LastCharacter + 1);
    }
    if (i == text.size() || i == firstDigit)
        return std::nullopt;
    return value;
}

// Why a character reference is refused, or nothing: a text must stay valid
// UTF-8 and must not end early at a NUL. Other controls are kept, since the
// program writes them as references itself and older files hold them.
std::optional<std::string> InvalidCharacterReason(char32_t value)
{
    if (value == 0)
        return "Text refers to a NUL character";
    if (value > LastCharacter)
        return "Text refers to an invalid character (beyond U+10FFFF)";
    if (value >= 0xD800 && value <= 0xDFFF)
        return FormatMessage("Text refers to an invalid character (U+%04X)", static_cast<unsigned>(value));
    return std::nullopt;
}

void CheckReferenceAt(const std::string& text, size_t offset, const std::string& place)
{
    if (!StartsAt(text, offset, "&#"))
        return;
    const std::optional<char32_t> value = ReferenceValue(text, offset);
    if (!value)
        return;
    if (const std::optional<std::string> reason = InvalidCharacterReason(*value))
        throw ErrorAt(*reason, LineAt(text, offset), place, ExcerptFrom(text, offset));
}

bool IsTag(const std::string& text, size_t offset)
{
    return !StartsAt(text, offset, "<!") && !StartsAt(text, offset, "<?");
}

// The offset after the ">" that closes the tag or declaration at text[offset]:
// outside quotes and, in a declaration, outside its internal subset in brackets.
size_t ClosingBracketEnd(const std::string& text, size_t offset, bool declaration)
{
    char quote = 0;
    int depth = 0;
    for (size_t i = offset + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (declaration && c == '[') {
            ++depth;
        } else if (declaration && c == ']') {
            --depth;
        } else if (c == '>' && depth <= 0) {
            return i + 1;
        }
    }
    return text.size();
}

// The offset after the markup that starts at text[offset] ("<"): a comment,
// CDATA section, processing instruction, declaration or tag.
size_t MarkupEnd(const std::string& text, size_t offset)
{
    if (StartsAt(text, offset, "<!--"))
        return PositionAfter(text, offset + 4, "-->");
    if (StartsAt(text, offset, "<![CDATA["))
        return PositionAfter(text, offset + 9, "]]>");
    if (StartsAt(text, offset, "<?"))
        return PositionAfter(text, offset + 2, "?>");
    return ClosingBracketEnd(text, offset, StartsAt(text, offset, "<!"));
}

// The UTF-8 check sees a reference such as "&#xD800;" as plain ASCII, so the
// characters that references stand for are checked here, wherever pugixml
// resolves them: in element text and in tags (their attribute values), not in
// comments, CDATA sections, processing instructions or declarations.
void CheckCharacterReferences(const std::string& text, const std::string& place)
{
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            CheckReferenceAt(text, i, place);
            ++i;
            continue;
        }
        const size_t end = MarkupEnd(text, i);
        if (IsTag(text, i))
            for (size_t k = i; k < end; ++k)
                CheckReferenceAt(text, k, place);
        i = end;
    }
}

// pugixml writes a carriage return in an attribute value as a reference but
// in element text as it is, where every reader turns it into a line feed;
// written as "&#13;" it reads back. Markup is copied as it is: in tags
// pugixml has escaped the attribute values already, and in CDATA sections,
// comments, processing instructions and a document type read from a file a
// reference means nothing.
std::string WithCarriageReturnsAsReferences(const std::string& text)
{
    if (text.find('\r') == std::string::npos)
        return text;
    std::string out;
    out.reserve(text.size() + 64);
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '<') {
            const size_t end = MarkupEnd(text, i);
            out.append(text, i, end - i);
            i = end;
        } else {
            if (text[i] == '\r')
                out += "&#13;";
            else
                out += text[i];
            ++i;
        }
    }
    return out;
}

// Moves an offset that points at a tag's name back to its "<" or "</", so
// the excerpt shows the markup as it stands in the file.
size_t MarkupStart(const std::string& text, size_t offset)
{
    if (offset >= 2 && offset <= text.size() && text.compare(offset - 2, 2, "</") == 0)
        return offset - 2;
    if (offset >= 1 && offset <= text.size() && text[offset - 1] == '<')
        return offset - 1;
    return offset;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string ReadFileBounded(const std::string& fileName, size_t limit)
{
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(fileName.c_str(), "rb"));
    if (!file)
        throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
    std::string bytes;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        bytes.append(buffer, got);
        if (bytes.size() > limit)
            throw EAppError(FormatMessage("File \"%s\" is larger than %zu MB", fileName.c_str(), limit / (1024 * 1024)));
    }
    if (std::ferror(file.get()))
        throw EAppError(FormatMessage("Cannot open file \"%s\". %s", fileName.c_str(), std::strerror(errno)));
    return bytes;
}

} // namespace

pugi::xml_node TXmlDocument::New(const char* rootName)
{
    doc_.reset();
    pugi::xml_node declaration = doc_.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    return doc_.append_child(rootName);
}

pugi::xml_node TXmlDocument::Root() const
{
    return doc_.document_element();
}

void TXmlDocument::LoadFromText(const std::string& bytes)
{
    doc_.reset();
    Parse(ToUtf8(bytes, ""), "");
}

void TXmlDocument::LoadFromFile(const std::string& fileName)
{
    doc_.reset();
    const std::string place = FormatMessage(" of \"%s\"", fileName.c_str());
    Parse(ToUtf8(ReadFileBounded(fileName, MaxFileSize), place), place);
}

void TXmlDocument::Parse(const std::string& utf8, const std::string& place)
{
    const pugi::xml_parse_result result = doc_.load_buffer(utf8.data(), utf8.size(), ParseOptions, pugi::encoding_utf8);
    try {
        if (!result) {
            const size_t offset = MarkupStart(utf8, static_cast<size_t>(result.offset));
            throw ErrorAt(result.description(), LineAt(utf8, offset), place, ExcerptFrom(utf8, offset));
        }
        CheckNoEntityDeclarations(utf8, place);
        CheckDepth(utf8, place);
        CheckCharacterReferences(utf8, place);
    } catch (...) {
        doc_.reset();
        throw;
    }
}

void TXmlDocument::CheckNoEntityDeclarations(const std::string& utf8, const std::string& place) const
{
    for (pugi::xml_node node = doc_.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_doctype && std::strstr(node.value(), "<!ENTITY")) {
            const size_t offset = utf8.find("<!DOCTYPE");
            throw ErrorAt("Entity declarations are not supported", LineAt(utf8, offset), place, ExcerptFrom(utf8, offset));
        }
    }
}

// A walk without recursion, so the check itself cannot overflow the stack.
void TXmlDocument::CheckDepth(const std::string& utf8, const std::string& place) const
{
    int depth = 0;
    pugi::xml_node node = doc_.first_child();
    while (node) {
        if (node.first_child()) {
            node = node.first_child();
            if (++depth > MaxDepth) {
                const size_t offset = MarkupStart(utf8, static_cast<size_t>(std::max<ptrdiff_t>(node.offset_debug(), 0)));
                throw ErrorAt(FormatMessage("Elements are nested more than %d levels deep", MaxDepth),
                              LineAt(utf8, offset), place, ExcerptFrom(utf8, offset));
            }
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
}

std::string TXmlDocument::SaveToText() const
{
    std::ostringstream stream;
    doc_.save(stream, "  ", pugi::format_indent, pugi::encoding_utf8);
    std::string text = WithCarriageReturnsAsReferences(stream.str());
    CheckUtf8(text, "");
    return text;
}

void TXmlDocument::SaveToFile(const std::string& fileName) const
{
    std::string text;
    try {
        text = SaveToText();
    } catch (const EAppError& error) {
        throw EAppError(FormatMessage("Cannot create file \"%s\". %s", fileName.c_str(), error.what()));
    }
    SaveBytesToFile(fileName, text);
}
