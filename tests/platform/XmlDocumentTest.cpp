/*
 * Checks TXmlDocument as a reader and writer of XML text and files. It covers the layout it
 * writes, the encodings and inputs it accepts or refuses with a reason, line and excerpt, the
 * depth limit, how character references and line ends round-trip, and how a failed file save keeps
 * the old file. LoadError loads text into a fresh document and returns the error message or
 * "(accepted)", also checking that a failure leaves no root behind; Utf16 and Nested build inputs
 * for it. The file tests work in a TTempFolder, and one lowers the process's file-size limit for
 * the length of a single save.
 */
#include "AppError.h"
#include "ByteFile.h"
#include "TempFolder.h"
#include "XmlDocument.h"

#include <QDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

std::string LoadError(const std::string& bytes)
{
    TXmlDocument document;
    try {
        document.LoadFromText(bytes);
    } catch (const EAppError& error) {
        // A failed load must leave the document empty, not holding what was parsed before the
        // error.
        EXPECT_FALSE(document.Root()) << "a partial tree was kept";
        return error.what();
    }
    return "(accepted)";
}

std::string Utf16(const std::u16string& text, bool bigEndian)
{
    // Starts with the byte-order mark of the chosen order, then writes each UTF-16 unit as two
    // bytes. For example, U+00E9 becomes E9 00 little-endian and 00 E9 big-endian.
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t unit : text) {
        const char high = static_cast<char>(unit >> 8), low = static_cast<char>(unit & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

std::string Nested(int depth)
{
    // Opens depth elements and then closes them all, so depth 2 gives <a><a></a></a>.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<a>";
    for (int i = 0; i < depth; ++i)
        text += "</a>";
    return text;
}

} // namespace

TEST(XmlDocument, WritesTheDeclarationAndOneElementPerLineIndentedByTwo)
{
    TXmlDocument document;
    pugi::xml_node root = document.New("Root");
    pugi::xml_node item = root.append_child("item");
    item.append_attribute("b") = "2";
    item.append_attribute("a") = "x & <y> \"z\"";
    root.append_child("text").text().set("caf\xC3\xA9");
    // Attributes keep the order they were added in. The characters &, < and " are escaped in a
    // value but > is not, and child elements are indented by two spaces.
    EXPECT_EQ(document.SaveToText(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Root>\n"
              "  <item b=\"2\" a=\"x &amp; &lt;y> &quot;z&quot;\" />\n"
              "  <text>caf\xC3\xA9</text>\n"
              "</Root>\n");
}

TEST(XmlDocument, NewStartsAfresh)
{
    TXmlDocument document;
    document.LoadFromText("<Old a=\"1\"><child/></Old>");
    // New discards the loaded tree, its attribute and child included.
    document.New("Fresh");
    EXPECT_EQ(document.SaveToText(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Fresh />\n");
}

TEST(XmlDocument, RefusesTextThatIsNotValidUtf8WhenWriting)
{
    TXmlDocument document;
    document.New("Root").append_attribute("title") = "Caf\xE9";
    try {
        document.SaveToText();
        FAIL() << "invalid UTF-8 was written";
    } catch (const EAppError& error) {
        EXPECT_STREQ(error.what(), "Text is not valid UTF-8 (byte 0xE9), line 2: <Root title=\"Caf");
    }
}

TEST(XmlDocument, ReadsTheEncodingsItAccepts)
{
    // The UTF-16 source carries an encoding declaration; the UTF-8 cases have none.
    const std::u16string text = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>\n<r t=\"caf\u00e9 \U0001F600\">x</r>";
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"UTF-8", "<r t=\"caf\xC3\xA9 \xF0\x9F\x98\x80\">x</r>"},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF<r t=\"caf\xC3\xA9 \xF0\x9F\x98\x80\">x</r>"},
        {"UTF-16 little-endian with byte-order mark", Utf16(text, false)},
        {"UTF-16 big-endian with byte-order mark", Utf16(text, true)},
    };
    for (const auto& c : cases) {
        TXmlDocument document;
        // Every encoding must read back to the same UTF-8 text, including the character beyond
        // U+FFFF that UTF-16 holds as a surrogate pair.
        document.LoadFromText(c.bytes);
        EXPECT_STREQ(document.Root().name(), "r") << c.name;
        EXPECT_STREQ(document.Root().attribute("t").value(), "caf\xC3\xA9 \xF0\x9F\x98\x80") << c.name;
        EXPECT_STREQ(document.Root().child_value(), "x") << c.name;
    }
}

TEST(XmlDocument, KeepsALoneBlankTextButDropsBlanksBetweenElements)
{
    TXmlDocument document;
    document.LoadFromText("<r>\n  <a>  </a>\n  <b/>\n</r>");
    // Text made only of blanks inside an element is kept as it is.
    EXPECT_STREQ(document.Root().child_value("a"), "  ");
    EXPECT_EQ(document.Root().first_child().type(), pugi::node_element);
    // The blanks between elements are not kept as nodes, so the root has just a and b.
    EXPECT_EQ(std::distance(document.Root().begin(), document.Root().end()), 2);
}

TEST(XmlDocument, RefusesBadInputWithReasonLineAndText)
{
    // Each message gives the reason, the line and an excerpt of at most 40 characters, as the two
    // long cases show, or a marker such as (end of text) or (whole file). UTF-16 without a
    // byte-order mark is read as 8-bit text, so it fails on the NUL right after "<".
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"mismatched end tag", "<r>\n  <a>\n  </b>\n</r>", "Start-end tags mismatch, line 3: </b>"},
        {"unclosed attribute", "<r a=\"1/>", "Error parsing element attribute, line 1: 1/>"},
        {"empty text", "", "No document element found, line 1: (end of text)"},
        {"text only", "hello", "No document element found, line 1: (end of text)"},
        {"invalid UTF-8 byte", "<r>\n<a t=\"Caf\xE9\"/></r>", "Text is not valid UTF-8 (byte 0xE9), line 2: <a t=\"Caf"},
        {"overlong UTF-8 form", "<r t=\"\xC0\xBC\"/>", "Text is not valid UTF-8 (byte 0xC0), line 1: <r t=\""},
        {"UTF-8 surrogate", "<r t=\"\xED\xA0\x80\"/>", "Text is not valid UTF-8 (byte 0xED), line 1: <r t=\""},
        {"truncated UTF-8 sequence", "<r/>\xE2\x82", "Text is not valid UTF-8 (byte 0xE2), line 1: <r/>"},
        {"NUL character", std::string("<r>a\0b</r>", 10), "Text contains a NUL character, line 1: <r>a"},
        {"UTF-16 without byte-order mark", std::string("<\0r\0/\0>\0", 8), "Text contains a NUL character, line 1: <"},
        {"UTF-16 unpaired surrogate", Utf16(u"<r>\xD800</r>", false),
         "Text is not valid UTF-16 (unpaired surrogate 0xD800), line 1: <r>"},
        {"UTF-16 odd length", "\xFF\xFE<\0r", "Text is not valid UTF-16 (odd number of bytes), line 1: (whole file)"},
        {"entity declaration", "<?xml version=\"1.0\"?>\n<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">]>\n<r>&a;</r>",
         "Entity declarations are not supported, line 2: <!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">]>"},
        {"nested document type groups", "<!DOCTYPE r [" + std::string(300000, '<') + "]><r/>",
         "Error parsing document type declaration, line 1: " + std::string(40, '<')},
        {"nesting deeper than the limit", Nested(200000),
         "Elements are nested more than 256 levels deep, line 1: " + Nested(20).substr(0, 40)},
    };
    // Each case runs on a fresh document through LoadError, so one failure cannot affect the next.
    for (const auto& c : cases)
        EXPECT_EQ(LoadError(c.bytes), c.message) << c.name;
}

TEST(XmlDocument, AcceptsDocumentTypesWithoutEntitiesAndNestingUpToTheLimit)
{
    // A document type with an external identifier but no entity declarations is accepted.
    EXPECT_EQ(LoadError("<!DOCTYPE r SYSTEM \"r.dtd\">\n<r/>"), "(accepted)");
    // MaxDepth + 1 nested elements is the deepest accepted; one level more is refused.
    EXPECT_EQ(LoadError(Nested(TXmlDocument::MaxDepth + 1)), "(accepted)");
    EXPECT_THAT(LoadError(Nested(TXmlDocument::MaxDepth + 2)), StartsWith("Elements are nested more than 256"));
}

TEST(XmlDocument, AFailedLoadLeavesNoTreeBehind)
{
    TXmlDocument document;
    // A good tree is loaded first, so the check shows that the failed load also discards it.
    document.LoadFromText("<good a=\"1\"/>");
    EXPECT_THROW(document.LoadFromText("<r><a>text</r>"), EAppError);
    EXPECT_FALSE(document.Root());
}

TEST(XmlDocument, LoadFromFileNamesTheFileAndRefusesHugeFilesEarly)
{
    TTempFolder folder;
    const std::string dir = folder.Path();
    WriteFileString(dir + "bad.xml", "<r>\n</x>");
    // Over 50 MB of spaces, far beyond the 8 MB limit.
    WriteFileString(dir + "huge.xml", "<r>" + std::string(50 * 1024 * 1024, ' ') + "</r>");
    // Missing files and directories give the system's reason, parse errors name the file beside
    // the line, and the huge file is refused by its size alone.
    const struct {
        std::string fileName;
        std::string message;
    } cases[] = {
        {dir + "missing.xml", "Cannot open file \"" + dir + "missing.xml\". No such file or directory"},
        {dir, "Cannot open file \"" + dir + "\". Is a directory"},
        {dir + "bad.xml", "Start-end tags mismatch, line 2 of \"" + dir + "bad.xml\": </x>"},
        {dir + "huge.xml", "File \"" + dir + "huge.xml\" is larger than 8 MB"},
    };
    for (const auto& c : cases) {
        TXmlDocument document;
        try {
            document.LoadFromFile(c.fileName);
            ADD_FAILURE() << "accepted " << c.fileName;
        } catch (const EAppError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(XmlDocument, SaveToFileReplacesTheFileOrLeavesItIntact)
{
    TTempFolder folder;
    const std::string fileName = folder.File("doc.xml");
    TXmlDocument document;
    document.New("First");
    document.SaveToFile(fileName);
    document.New("Second");
    // The second save must replace the content of the first.
    document.SaveToFile(fileName);
    EXPECT_EQ(ReadFileString(fileName), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Second />\n");

    // The byte 0xFF is not valid UTF-8, so this save fails, and the file from the second save must
    // survive untouched.
    document.New("Third").append_attribute("bad") = "\xFF";
    EXPECT_THROW(document.SaveToFile(fileName), EAppError);
    EXPECT_EQ(ReadFileString(fileName), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Second />\n");
}

// The disk fills up after `limit` bytes: the system refuses further writes,
// either during a large write or when the buffer of a small one is flushed.
TEST(XmlDocument, SaveToFileThatFailsHalfWayKeepsTheOldFile)
{
    const struct {
        rlim_t limit;
        int entries;
    } cases[] = {{4096, 2000}, {100, 10}};
    for (const auto& c : cases) {
        TTempFolder folder;
        const std::string fileName = folder.File("doc.xml");
        TXmlDocument document;
        document.New("Old");
        document.SaveToFile(fileName);
        const std::string old = ReadFileString(fileName);
        pugi::xml_node root = document.New("New");
        for (int i = 0; i < c.entries; ++i)
            root.append_child("entry").append_attribute("text") = "a fairly long text to make the file large";

        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // SIGXFSZ is ignored so that a write beyond the limit fails with EFBIG, reported as "File
        // too large", instead of ending the test process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = c.limit;
        // Only the soft limit is lowered. Limit and handler are both restored before the checks,
        // so the rest of the test runs unrestricted.
        setrlimit(RLIMIT_FSIZE, &small);
        std::string message;
        try {
            document.SaveToFile(fileName);
        } catch (const EAppError& error) {
            message = error.what();
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        EXPECT_EQ(message, "Cannot create file \"" + fileName + "\". File too large") << c.limit;
        EXPECT_EQ(ReadFileString(fileName), old) << c.limit;
        // Only doc.xml may remain in the folder.
        EXPECT_EQ(QDir(QString::fromStdString(folder.Path())).entryList(QDir::Files).size(), 1) << "a temporary file was left behind";
    }
}

TEST(XmlDocument, SaveToFileInAMissingFolderSaysWhichFile)
{
    TTempFolder folder;
    // The folder named missing does not exist, so the file cannot be created.
    const std::string fileName = folder.File("missing/doc.xml");
    TXmlDocument document;
    document.New("Root");
    try {
        document.SaveToFile(fileName);
        FAIL() << "saved into a missing folder";
    } catch (const EAppError& error) {
        EXPECT_THAT(error.what(), StartsWith("Cannot create file \"" + fileName + "\". "));
    }
}

// A reference stands for a character after the UTF-8 check has run, so the
// reader checks what it resolves to; a reference pugixml would wrap around
// 32 bits or write as a string's end must not slip through either.
TEST(XmlDocument, RefusesReferencesToWhatIsNoCharacter)
{
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"surrogate in element text", "<r>\n<t>A&#xD800;B</t></r>",
         "Text refers to an invalid character (U+D800), line 2: &#xD800;B</t></r>"},
        {"surrogate in an attribute, decimal", "<r t=\"A&#57343;B\"/>",
         "Text refers to an invalid character (U+DFFF), line 1: &#57343;B\"/>"},
        {"beyond U+10FFFF", "<r>&#x110000;</r>", "Text refers to an invalid character (beyond U+10FFFF), line 1: &#x110000;</r>"},
        {"wraps around 32 bits to 'A'", "<r>&#4294967361;</r>",
         "Text refers to an invalid character (beyond U+10FFFF), line 1: &#4294967361;</r>"},
        {"NUL", "<r>A&#0;B</r>", "Text refers to a NUL character, line 1: &#0;B</r>"},
        {"NUL in hexadecimal with leading zeros", "<r t='&#x0000;'/>", "Text refers to a NUL character, line 1: &#x0000;'/>"},
        {"after a comment and a CDATA section", "<r><!-- &#0; --><![CDATA[&#0;]]>\n<a t=\"&#1;\" u='&#xDBFF;'/></r>",
         "Text refers to an invalid character (U+DBFF), line 2: &#xDBFF;'/></r>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoadError(c.bytes), c.message) << c.name;
}

// Tab, line feed, carriage return and the other controls are what the program
// itself writes as references (and what older files hold); the reader keeps
// them, as it keeps what comments and CDATA sections spell like a reference.
TEST(XmlDocument, ReadsReferencesToEveryOtherCharacter)
{
    TXmlDocument document;
    // The controls &#x1; and &#x7F;, U+FFFD, U+10FFFF and a plain "A" are all accepted, while the
    // CDATA section keeps its references as literal characters.
    document.LoadFromText("<r t=\"&#9;&#10;&#13;&#x1;&#x7F;\"><a>&#xFFFD;&#x10FFFF;&#65;</a>"
                          "<!-- &#0; --><b><![CDATA[&#0;&#xD800;]]></b></r>");
    // Converted to std::string so that the strings are compared by content rather than by pointer.
    EXPECT_EQ(std::string(document.Root().attribute("t").value()), "\t\n\r\x01\x7F");
    EXPECT_STREQ(document.Root().child_value("a"), "\xEF\xBF\xBD\xF4\x8F\xBF\xBF" "A");
    EXPECT_STREQ(document.Root().child_value("b"), "&#0;&#xD800;");
}

// A reader normalises a raw carriage return in text and a raw tab, line feed
// or carriage return in an attribute; written as references they come back.
TEST(XmlDocument, EveryTextReadsBackAsItWasWritten)
{
    // Texts with raw carriage returns, CR LF pairs, tabs, line feeds, other controls, and leading
    // or trailing blanks.
    const std::string texts[] = {"A\rB", "A\r\nB\n", "\r", "\tA\n\n B\t", "x\x01y\x1Fz", " lead and trail "};
    for (const std::string& text : texts) {
        TXmlDocument document;
        pugi::xml_node root = document.New("r");
        root.append_attribute("t") = text.c_str();
        root.append_child("e").text().set(text.c_str());
        const std::string bytes = document.SaveToText();
        // No raw carriage return may appear in the output; each must be written as a reference.
        EXPECT_EQ(bytes.find('\r'), std::string::npos) << bytes;

        TXmlDocument loaded;
        loaded.LoadFromText(bytes);
        // Both the attribute and the element text must come back unchanged.
        EXPECT_EQ(loaded.Root().attribute("t").value(), text) << bytes;
        EXPECT_EQ(loaded.Root().child_value("e"), text) << bytes;
    }
}

TEST(XmlDocument, WritesACarriageReturnInElementTextAsAReference)
{
    TXmlDocument document;
    pugi::xml_node root = document.New("r");
    root.append_attribute("t") = "1\r2\t3\n4";
    root.append_child("e").text().set("1\r2\t3\n4");
    // In the attribute, carriage return, tab and line feed become &#13;, &#09; and &#10;. In
    // element text only the carriage return becomes &#13;, and tab and line feed stay raw.
    EXPECT_EQ(document.SaveToText(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<r t=\"1&#13;2&#09;3&#10;4\">\n"
              "  <e>1&#13;2\t3\n4</e>\n"
              "</r>\n");
}

// Only element text takes "&#13;": a document type read from a file keeps
// its line ends, which a reference would make malformed.
TEST(XmlDocument, ACarriageReturnInMarkupIsWrittenAsItIs)
{
    TXmlDocument document;
    // The document type holds a CR LF inside it, while the attribute and the text hold &#13; as
    // references.
    document.LoadFromText("<!DOCTYPE r\r\nSYSTEM \"r.dtd\">\r\n<r a=\"&#13;\">x&#13;y</r>");
    const std::string bytes = document.SaveToText();
    // The loaded document is written with a version-only declaration, the CR LF inside the
    // document type unchanged, and a plain line feed after it.
    EXPECT_EQ(bytes, "<?xml version=\"1.0\"?>\n"
                     "<!DOCTYPE r\r\nSYSTEM \"r.dtd\">\n"
                     "<r a=\"&#13;\">x&#13;y</r>\n");
    TXmlDocument loaded;
    loaded.LoadFromText(bytes);
    // Read again, the reference in the element text resolves to a real carriage return.
    EXPECT_STREQ(loaded.Root().child_value(), "x\ry");
}
