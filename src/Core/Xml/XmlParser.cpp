/*
 * Builds a tree of nodes by recursive descent over a view of the text, with one cursor,
 * `_position`, that the reading methods move forward. readElement reads a start tag and hands over
 * to readContent, which calls readElement again for each child. A failed skip leaves the cursor
 * where it was, so callers can try the alternatives in turn and report the spot where none fitted.
 */
#include "Core/Xml/XmlParser.h"

#include "Core/Xml/XmlEntities.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/OutsideText.h"
#include "Engine/Base/Strings.h"
#include "Engine/Base/Utf.h"

#include <algorithm>

namespace Veltra::Core {

std::shared_ptr<XmlNode> XmlParser::Parse(std::string_view xml)
{
    if (xml.empty())
        throw ArgumentError("XML string cannot be null or empty");
    return XmlParser(Strings::Trim(xml)).readDocument();
}

std::shared_ptr<XmlNode> XmlParser::readDocument()
{
    if (skip("<?")) {
        readUntil(">");
        skip(">");
        skipWhiteSpace();
    }
    while (skipComment())
        skipWhiteSpace();
    // White space alone passes Parse's check but is trimmed to nothing; it goes on to readElement
    // and fails there with "Expected '<'" instead of giving null.
    const bool hasOnlyProlog = atEnd() && !_xml.empty();
    return hasOnlyProlog ? nullptr : readElement(1);
}

std::shared_ptr<XmlNode> XmlParser::readElement(int depth)
{
    if (depth > MaxDepth)
        fail(Format("Elements are nested deeper than {0} levels", MaxDepth));
    if (!skip("<"))
        fail("Expected '<'");

    auto node = std::make_shared<XmlNode>(std::string(readName()));
    for (skipWhiteSpace(); !skip(">"); skipWhiteSpace()) {
        // Tested before the lone slash, which would otherwise eat the start of "/>". At the end of
        // the input readAttribute finds no '=' and throws, so the loop ends.
        if (skip("/>"))
            return node;
        if (skip("/"))
            fail("Expected '>' after '/'");
        readAttribute(*node);
    }
    readContent(*node, depth);
    return node;
}

void XmlParser::readAttribute(XmlNode& node)
{
    const std::string name(readName());
    skipWhiteSpace();
    if (!skip("="))
        fail("Expected '=' after attribute name");
    skipWhiteSpace();

    // Taken before skip moves the cursor, so that the value ends at the same kind of quote: "it's"
    // keeps its apostrophe.
    const std::string_view quote = _xml.substr(_position, 1);
    if (!skip("\"") && !skip("'"))
        fail("Expected quote");
    node.AddAttribute(name, XmlEntities::Decode(readUntil(quote)));
    skip(quote);
}

void XmlParser::readContent(XmlNode& node, int depth)
{
    for (skipWhiteSpace(); !atEnd(); skipWhiteSpace()) {
        // End tags and comments also start with '<', so both must be ruled out before a child is
        // read.
        if (skip("</")) {
            readEndTag(node);
            return;
        }
        if (skipComment())
            continue;
        if (_xml[_position] == '<')
            node.AddChild(readElement(depth + 1));
        else
            node.Value = XmlEntities::Decode(Strings::Trim(readUntil("<")));
    }
}

void XmlParser::readEndTag(const XmlNode& node)
{
    const std::string_view name = readName();
    if (name != node.Name)
        fail(Format("Mismatched end tag: expected </{0}> but got </{1}>", OutsideText(node.Name), OutsideText(name)));
    skipWhiteSpace();
    if (!skip(">"))
        fail("Expected '>'");
}

bool XmlParser::skipComment()
{
    if (!skip("<!--"))
        return false;
    readUntil("-->");
    if (!skip("-->"))
        throw Error("Unterminated comment");
    return true;
}

bool XmlParser::skip(std::string_view expected)
{
    if (!_xml.substr(_position).starts_with(expected))
        return false;
    _position += expected.size();
    return true;
}

void XmlParser::skipWhiteSpace()
{
    readWhile(Utf::IsWhiteSpace);
}

std::string_view XmlParser::readName()
{
    return readWhile(
        [](char32_t c) { return Utf::IsLetter(c) || Utf::IsDigit(c) || c == '-' || c == ':' || c == '_'; });
}

std::string_view XmlParser::readWhile(bool (*accepts)(char32_t))
{
    const size_t start = _position;
    // The cursor follows only after a character is accepted, so a refused one of several bytes
    // stays unread as a whole.
    for (size_t next = _position; !atEnd() && accepts(Utf::Next(_xml, next));)
        _position = next;
    return _xml.substr(start, _position - start);
}

std::string_view XmlParser::readUntil(std::string_view end)
{
    const size_t start = _position;
    // A missing `end` gives npos, the largest size_t, which min turns into the end of the text.
    _position = std::min(_xml.find(end, start), _xml.size());
    return _xml.substr(start, _position - start);
}

void XmlParser::fail(const std::string& problem) const
{
    throw Error(Format("{0} at position {1}", problem, Utf::Utf16Length(_xml.substr(0, _position))));
}

} // namespace Veltra::Core
