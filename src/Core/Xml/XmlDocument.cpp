/*
 * Loads, saves and searches an XML tree through its root node. Parsing is left to `XmlParser` and
 * writing to the nodes, while failures on the way are wrapped in `XmlException` with the original
 * as their cause.
 */
#include "Core/Xml/XmlDocument.h"

#include "Core/Xml/XmlParser.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Utf.h"

namespace Veltra::Core {
namespace {

void collectNamed(const std::shared_ptr<XmlNode>& node, std::string_view name, XmlNode::List& found)
{
    if (node->Name == name)
        found.push_back(node);
    for (const auto& child : node->Children)
        collectNamed(child, name, found);
}

} // namespace

void XmlDocument::LoadXml(std::string_view xml)
{
    try {
        // Assigned only after the parser has returned, so a failure keeps the old root.
        DocumentElement = XmlParser::Parse(xml);
    } catch (const std::exception& failure) {
        throw XmlException(std::string("Failed to parse XML: ") + failure.what(), std::current_exception());
    }
}

void XmlDocument::Load(const std::string& filePath)
{
    try {
        LoadXml(Files::ReadText(filePath));
    } catch (const std::exception& failure) {
        // A parse failure arrives already wrapped by `LoadXml`, so its message has both prefixes
        // and its cause is another `XmlException`.
        throw XmlException("Failed to load XML file '" + filePath + "': " + failure.what(), std::current_exception());
    }
}

void XmlDocument::Save(const std::string& filePath) const
{
    // Checked outside the try, so that this error is not turned into an `XmlException`.
    if (!DocumentElement)
        throw InvalidOperationError("Document is empty");
    try {
        Files::Replace(filePath, std::string(Utf::ByteOrderMark) + GetXmlString());
    } catch (const std::exception& failure) {
        throw XmlException("Failed to save XML file '" + filePath + "': " + failure.what(), std::current_exception());
    }
}

std::string XmlDocument::GetXmlString() const
{
    if (!DocumentElement)
        return {};
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + DocumentElement->ToXmlString();
}

std::shared_ptr<XmlElement> XmlDocument::CreateElement(std::string name) const
{
    return std::make_shared<XmlElement>(std::move(name));
}

std::shared_ptr<XmlNode> XmlDocument::SelectSingleNode(std::string_view xpath) const
{
    if (!DocumentElement)
        return nullptr;
    if (xpath.starts_with('/'))
        xpath.remove_prefix(1);
    // With root "config", "config/audio" becomes "/audio", whose empty first part `GetNodeByPath`
    // drops. A bare "config" has no slash, so `min` cuts it to nothing, and the empty path gives
    // the root itself.
    if (xpath.starts_with(DocumentElement->Name))
        xpath.remove_prefix(std::min(xpath.find('/'), xpath.size()));
    return DocumentElement->GetNodeByPath(xpath);
}

XmlNode::List XmlDocument::SelectNodes(std::string_view xpath) const
{
    XmlNode::List found;
    // All that follows "//" is compared as one name, and the root can match too.
    if (DocumentElement && xpath.starts_with("//"))
        collectNamed(DocumentElement, xpath.substr(2), found);
    else if (auto node = SelectSingleNode(xpath))
        found.push_back(std::move(node));
    return found;
}

} // namespace Veltra::Core
