/*
 * Checks the XML parser, the writer and path lookup through small documents whose text and outcome
 * are both spelled out. Parsing cases compare a tree's written form with the expected text, or the
 * error message with its position. The document cases go on to select nodes and to pass a tree
 * through a file, where a failed load must leave the earlier root in place.
 */
#include "Core/Xml/XmlDocument.h"

#include "Core/Xml/XmlParser.h"
#include "Engine/Base/Files.h"
#include "Support/EngineTest.h"

namespace Veltra::Core {
namespace {

using XmlTest = EngineTest;

// Gives an empty string when parsing succeeds, so a case that expects "" asserts that the text is
// accepted.
std::string failureOf(const std::string& xml)
{
    try {
        XmlParser::Parse(xml);
    } catch (const Error& error) {
        return error.what();
    }
    return {};
}

TEST_F(XmlTest, ReadsItsSubsetAndWritesItsLayout)
{
    // A repeated attribute keeps its first place but takes the last value, and text after the root
    // is ignored. Of several texts in one element only the last survives, trimmed and written
    // before the children. Elements still open at the end are closed, and numeric references stay
    // as plain text.
    const std::pair<const char*, const char*> cases[] = {
        {" <?xml v?> <!----> <a y='\"' x=\"'\" y = 'z\"'/> junk", "<a y=\"z&quot;\" x=\"&apos;\" />\n"},
        {"<a>first<b/><!-- c --> last </a>", "<a>\n  last\n  <b />\n</a>\n"},
        {"<名-1><b><c>t", "<名-1>\n  <b>\n    <c>t</c>\n  </b>\n</名-1>\n"},
        {"<a>&amp;lt; &lt; &#65;</a >", "<a>&amp;lt; &lt; &amp;#65;</a>\n"},
    };
    for (const auto& [xml, written] : cases)
        EXPECT_EQ(XmlParser::Parse(xml)->ToXmlString(), written);
    EXPECT_EQ(XmlParser::Parse("<?xml?><!-- nothing -->"), nullptr);
}

TEST_F(XmlTest, NamesWhatIsWrongAndWhere)
{
    std::string deep;
    for (int level = 0; level < XmlParser::MaxDepth; ++level)
        deep += "<a>";
    // The deepest accepted text is 256 tags of three characters, so the tag that is one too many
    // starts at position 768.
    const std::pair<std::string, const char*> cases[] = {
        {"", "XML string cannot be null or empty"},
        {" text", "Expected '<' at position 0"},
        {"<a/ >", "Expected '>' after '/' at position 3"},
        {"<a", "Expected '=' after attribute name at position 2"},
        {"<a b=", "Expected quote at position 5"},
        {"<a>😀</b>", "Mismatched end tag: expected </a> but got </b> at position 8"},
        {"<a></a", "Expected '>' at position 6"},
        {"<a><!-->", "Unterminated comment"},
        {deep, ""},
        {deep + "<a>", "Elements are nested deeper than 256 levels at position 768"},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_EQ(failureOf(xml), message);
}

TEST_F(XmlTest, SelectsByPathAndByName)
{
    XmlDocument document;
    document.LoadXml("<config><audio><config id='inner'/></audio></config>");
    const auto inner = document.DocumentElement->GetChild("audio")->GetChild("config");

    for (const char* path : {"/config/audio/config", "audio//config", "configuration/audio/config"})
        EXPECT_EQ(document.SelectSingleNode(path), inner) << path;
    EXPECT_EQ(document.SelectSingleNode("/"), document.DocumentElement);
    EXPECT_EQ(document.SelectNodes("//config"), (XmlNode::List{document.DocumentElement, inner}));
    EXPECT_TRUE(document.SelectNodes("audio/none/deeper").empty());
    EXPECT_EQ(inner->Parent.lock()->Name, "audio");
}

TEST_F(XmlTest, SavesAndLoadsFilesAndKeepsItsRootOnFailure)
{
    const std::string path = TempFolder() + "/a.xml";
    XmlDocument document;
    EXPECT_THROW(document.Save(path), InvalidOperationError);
    document.DocumentElement = document.CreateElement("a");
    document.Save(path);
    EXPECT_EQ(Files::Read(path), "\uFEFF<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<a />\n");

    XmlDocument loaded;
    loaded.Load(path);
    // Both loads must fail without touching the root. In the second, the element b is already open
    // when the wrong end tag is met.
    EXPECT_THROW(loaded.Load(path + ".missing"), XmlException);
    EXPECT_THROW(loaded.LoadXml("<b></c>"), XmlException);
    EXPECT_THROW(loaded.Save(path + "/below-a-file"), XmlException);
    EXPECT_EQ(loaded.ToString(), document.ToString());
}

} // namespace
} // namespace Veltra::Core
