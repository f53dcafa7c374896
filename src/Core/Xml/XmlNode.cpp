/*
 * Builds, searches and prints a tree of XML nodes. Parents own their children and children refer
 * back weakly, so a subtree can be held without keeping the rest alive. Printing passes one string
 * down the recursion, each level adding its own indent.
 */
#include "Core/Xml/XmlNode.h"

#include "Core/Xml/XmlEntities.h"
#include "Engine/Base/Errors.h"
#include "Engine/Base/Format.h"
#include "Engine/Base/Strings.h"

#include <algorithm>

namespace Veltra::Core {

void XmlNode::AddAttribute(const std::string& name, std::string value)
{
    Attributes.Set(name, std::move(value));
}

std::optional<std::string> XmlNode::GetAttribute(const std::string& name, std::optional<std::string> defaultValue) const
{
    const std::string* value = Attributes.Find(name);
    // An attribute that exists but is empty gives an empty string, not the default.
    return value ? *value : defaultValue;
}

void XmlNode::AddChild(std::shared_ptr<XmlNode> child)
{
    if (!child)
        throw ArgumentError("child must not be null");
    // The link stays empty unless a `shared_ptr` owns this node. A former parent is not told, and
    // keeps the child in its list.
    child->Parent = weak_from_this();
    Children.push_back(std::move(child));
}

std::shared_ptr<XmlNode> XmlNode::GetChild(std::string_view name) const
{
    const auto found = std::ranges::find_if(Children, [name](const auto& child) { return child->Name == name; });
    return found != Children.end() ? *found : nullptr;
}

XmlNode::List XmlNode::GetChildren(std::string_view name) const
{
    List named;
    std::ranges::copy_if(Children, std::back_inserter(named),
                         [name](const auto& child) { return child->Name == name; });
    return named;
}

std::shared_ptr<XmlNode> XmlNode::GetNodeByPath(std::string_view path)
{
    std::shared_ptr<XmlNode> node = shared_from_this();
    for (const std::string& name : Strings::Split(path, '/', Strings::EmptyParts::Drop)) {
        // Follows the first child of each name without going back to try its siblings. An empty
        // path gives this node.
        node = node->GetChild(name);
        if (!node)
            break;
    }
    return node;
}

std::string XmlNode::ToXmlString(int indent) const
{
    // Must precede the cast below, which would turn a negative number into a huge length.
    if (indent < 0)
        throw OutOfRangeError("indent must not be negative");
    std::string xml;
    write(xml, std::string(2 * static_cast<size_t>(indent), ' '));
    return xml;
}

std::string XmlNode::ToString() const
{
    return Format("<{0}> Children: {1}, Attributes: {2}", Name, Children.size(), Attributes.size());
}

void XmlNode::write(std::string& xml, const std::string& indent) const
{
    xml += indent + "<" + Name;
    for (const auto& [name, value] : Attributes)
        xml += " " + name + "=\"" + XmlEntities::Escape(value) + "\"";

    const std::string text = XmlEntities::Escape(Value.value_or(""));
    // Missing and empty text look the same in the output: `<a />` without children, against
    // `<a>x</a>` for the text "x".
    if (Children.empty()) {
        xml += text.empty() ? " />\n" : ">" + text + "</" + Name + ">\n";
        return;
    }

    const std::string innerIndent = indent + "  ";
    xml += ">\n";
    // Beside children, the text gets a line of its own, so the output has line breaks and spaces
    // around it that `Value` does not.
    if (!text.empty())
        xml += innerIndent + text + "\n";
    for (const auto& child : Children)
        child->write(xml, innerIndent);
    xml += indent + "</" + Name + ">\n";
}

} // namespace Veltra::Core
