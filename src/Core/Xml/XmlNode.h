#pragma once

#include "Engine/Base/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Veltra::Core {

enum class XmlNodeType : int32_t { Element = 1, Attribute = 2, Text = 3, Comment = 8 };

/// An element with its attributes, children and one text. Always made with `std::make_shared`; a
/// node keeps its children alive, but not its parent. A tree is for one thread at a time.
class XmlNode : public std::enable_shared_from_this<XmlNode> {
public:
    using List = std::vector<std::shared_ptr<XmlNode>>;

    explicit XmlNode(std::string name) : Name(std::move(name)) {}
    virtual ~XmlNode() = default;

    std::string Name;
    std::optional<std::string> Value;
    OrderedMap<std::string, std::string> Attributes;
    List Children;
    /// The node that this one was last added to.
    std::weak_ptr<XmlNode> Parent;
    XmlNodeType NodeType = XmlNodeType::Element;

    const std::optional<std::string>& InnerText() const { return Value; }
    void SetInnerText(std::optional<std::string> text) { Value = std::move(text); }
    const List& ChildNodes() const { return Children; }
    bool HasAttributes() const { return !Attributes.empty(); }
    bool HasChildNodes() const { return !Children.empty(); }

    /// An attribute that exists keeps its place and gets the new value.
    void AddAttribute(const std::string& name, std::string value);
    std::optional<std::string> GetAttribute(const std::string& name,
                                            std::optional<std::string> defaultValue = std::nullopt) const;

    void AddChild(std::shared_ptr<XmlNode> child);
    /// The first child of that name, or null.
    std::shared_ptr<XmlNode> GetChild(std::string_view name) const;
    List GetChildren(std::string_view name) const;
    /// Walks down by child names separated by "/", skipping empty ones. Null when a step is missing.
    std::shared_ptr<XmlNode> GetNodeByPath(std::string_view path);

    /// The subtree, two spaces a level from level `indent` on, each text before its element's children.
    std::string ToXmlString(int indent = 0) const;
    /// A one-line summary for logs.
    std::string ToString() const;

private:
    void write(std::string& xml, const std::string& indent) const;
};

class XmlElement : public XmlNode {
public:
    using XmlNode::XmlNode;
};

} // namespace Veltra::Core
