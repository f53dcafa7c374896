#pragma once

#include "Core/Xml/XmlNode.h"

namespace Veltra::Core {

/// Reads a subset of XML: one leading declaration, comments, elements, attributes and text. An
/// element keeps only its last run of text, end tags that are missing at the end of the input are
/// forgiven, and whatever follows the root is ignored. Any number of threads may parse at once.
class XmlParser {
public:
    static constexpr int MaxDepth = 256;

    /// The root, or null for a text of only a declaration and comments. Throws `ArgumentError` for an
    /// empty text and `Error` for a malformed one, with a position in UTF-16 units of the trimmed text.
    static std::shared_ptr<XmlNode> Parse(std::string_view xml);

private:
    explicit XmlParser(std::string_view xml) : _xml(xml) {}

    std::shared_ptr<XmlNode> readDocument();
    std::shared_ptr<XmlNode> readElement(int depth);
    void readAttribute(XmlNode& node);
    void readContent(XmlNode& node, int depth);
    void readEndTag(const XmlNode& node);
    bool skipComment();

    bool atEnd() const { return _position >= _xml.size(); }
    bool skip(std::string_view expected);
    void skipWhiteSpace();
    std::string_view readName();
    std::string_view readWhile(bool (*accepts)(char32_t));
    std::string_view readUntil(std::string_view end);
    [[noreturn]] void fail(const std::string& problem) const;

    // Names, values and texts are views of the input until they are stored, so parsing needs no buffers.
    std::string_view _xml;
    size_t _position = 0;
};

} // namespace Veltra::Core
