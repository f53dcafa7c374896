#pragma once

#include "Core/Xml/XmlException.h"
#include "Core/Xml/XmlNode.h"

namespace Veltra::Core {

/// A tree of elements with one root, read by `XmlParser`.
class XmlDocument {
public:
    std::shared_ptr<XmlNode> DocumentElement;

    /// Both throw `XmlException`, and then leave the root as it was.
    void LoadXml(std::string_view xml);
    void Load(const std::string& filePath);
    /// Writes UTF-8 with a byte-order mark. Throws `InvalidOperationError` without a root, and
    /// `XmlException` when the file cannot be written.
    void Save(const std::string& filePath) const;

    /// The declaration and the root; empty without a root.
    std::string GetXmlString() const;
    std::string ToString() const { return GetXmlString(); }

    /// The new element is not attached to the document.
    std::shared_ptr<XmlElement> CreateElement(std::string name) const;

    /// Under a root "config", "/config/audio", "config/audio" and "audio" reach the same node. Any
    /// first step that merely begins with the root's name is taken for the root.
    std::shared_ptr<XmlNode> SelectSingleNode(std::string_view xpath) const;
    /// For "//name", every node of that name in document order; else what `SelectSingleNode` finds.
    XmlNode::List SelectNodes(std::string_view xpath) const;
};

} // namespace Veltra::Core
