/*
 * Builds a detached tree of objects from JSON. TreeReader parses the text into nested ObjectEntry
 * values, and apply walks these from the root down, making children and components and queueing
 * each component's fields. Only when the tree is complete does fill read the queue, so findNearest
 * can resolve a path to an object described later in the file. Templates and scenes share this
 * path through readTree, and differ only in the asset type that wraps the root.
 */
#include "Engine/Scene/Template.h"

#include "Engine/Content/RecordAsset.h"
#include "Engine/Json/Json.h"
#include "Engine/Scene/ComponentRegistry.h"

#include <array>

namespace Veltra {
namespace {

/// An object as a file describes it. What is absent stays as it is.
struct ObjectEntry {
    std::optional<std::string> name;
    std::optional<std::string> from;
    std::optional<bool> active;
    std::optional<std::string> tag;
    std::optional<int32_t> layer;

    std::optional<std::vector<float>> anchor;
    std::optional<Vector2> pivot;
    std::optional<std::array<float, 4>> margins;
    std::optional<Vector2> size;
    std::optional<std::vector<float>> position;
    // Rotation and scale stay raw JSON because each may be one number or a vector; null counts as
    // absent.
    JsonValue rotation;
    JsonValue scale;

    OrderedMap<std::string, JsonValue> components;
    std::vector<ObjectEntry> children;

    VELTRA_FIELDS(ObjectEntry, (), name, from, active, tag, layer, anchor, pivot, margins, size, position, rotation,
                  scale, components, children)
};

// The order matters: the pivot comes first because SetOffsets computes the position from it, and
// the anchors precede the offsets measured from them. Margins of 10, 20, 30, 40 become the offsets
// (10, 20) and (-30, -40), which in a parent of 200 by 100 leaves a size of 160 by 40.
void placeRect(Transform& transform, const ObjectEntry& entry)
{
    if (entry.pivot)
        transform.SetPivot(*entry.pivot);
    // Margins alone stretch the object between its parent's corners; an explicit anchor replaces
    // this just below.
    if (entry.margins)
        transform.SetAnchors({0, 0}, {1, 1});
    if (const auto& anchor = entry.anchor) {
        if (anchor->size() != 2 && anchor->size() != 4)
            throw FormatError("\"anchor\" takes 2 or 4 numbers");
        // Counting from the end serves both forms: two numbers give the same point twice, four
        // give the lower and then the upper anchor.
        transform.SetAnchors({anchor->at(0), anchor->at(1)}, {anchor->end()[-2], anchor->end()[-1]});
    }
    if (entry.margins) {
        const auto [left, bottom, right, top] = *entry.margins;
        transform.SetOffsets({left, bottom}, {-right, -top});
    }
    // Applied last, so it overrides the size delta that margins have set but keeps their anchored
    // position.
    if (entry.size)
        transform.SetSizeDelta(*entry.size);
}

void place(Transform& transform, const ObjectEntry& entry)
{
    // Must run before the position is read, because it can turn a bare point into a rectangle.
    placeRect(transform, entry);
    if (const auto& position = entry.position) {
        if (position->size() != 2 && position->size() != 3)
            throw FormatError("\"position\" takes 2 or 3 numbers");
        const Vector2 flat(position->at(0), position->at(1));
        // On a rectangle only z lasts from this call: x and y are then set again as the distance
        // from the anchor point.
        transform.SetLocalPosition({flat, position->size() == 3 ? position->at(2) : 0});
        if (transform.HasRect())
            transform.SetAnchoredPosition(flat);
    }
    // A single number is a turn about z, in degrees.
    if (const JsonValue& turn = entry.rotation; !turn.IsNull())
        transform.SetLocalEulerAngles(turn.IsNumber() ? Vector3(0, 0, turn.AsFloat()) : Json::FromValue<Vector3>(turn));
    if (const JsonValue& scale = entry.scale; !scale.IsNull())
        transform.SetLocalScale(scale.IsNumber() ? Vector3(scale.AsFloat()) : Json::FromValue<Vector3>(scale));
}

// Tries the path from the object and from each of its descendants, which is how "Panel/Title" is
// found at any depth.
void collectMatches(SceneObject& object, std::string_view path, std::vector<Ref<SceneObject>>& matches)
{
    if (Ref<SceneObject> found = object.Find(path))
        matches.push_back(std::move(found));
    for (const auto& child : object.ChildrenInPlace())
        collectMatches(*child, path, matches);
}

/// The one object whose path ends in `path`, in the smallest subtree around `from` that has any.
Ref<SceneObject> findNearest(const Ref<SceneObject>& from, const std::string& path)
{
    if (path == ".")
        return from;
    for (Ref<SceneObject> scope = from; scope; scope = scope->Parent()) {
        // A hit directly below the scope ends the search, even if deeper objects match too;
        // ambiguity is an error only among the deeper ones.
        if (Ref<SceneObject> direct = scope->Find(path))
            return direct;
        std::vector<Ref<SceneObject>> matches;
        collectMatches(*scope, path, matches);
        if (matches.size() > 1)
            throw FormatError("\"" + path + "\" names several objects; give more of its path");
        if (!matches.empty())
            return matches.front();
        // The scope's own name is tried last, so a match inside it wins. After that the search
        // widens to the parent.
        if (scope->Name() == path)
            return scope;
    }
    throw FormatError("there is no object \"" + path + "\"");
}

// Offers the object itself to the field, then its components in order, and stops at the first that
// SetObject accepts. The path alone therefore suffices, and the field's type picks the component.
void readReference(TypedPointer field, const Ref<SceneObject>& from, const std::string& path)
{
    const Ref<SceneObject> object = findNearest(from, path);
    if (field.Type->SetObject(field.Value, object.Get()))
        return;
    for (const auto& component : object->ComponentsInPlace())
        if (field.Type->SetObject(field.Value, component.get()))
            return;
    throw FormatError("\"" + path + "\" has no " + TypeName(*field.Type->Target));
}

/// Makes every object and component first and fills in the fields afterwards, so that a reference may point ahead.
class TreeReader {
public:
    explicit TreeReader(const AssetFile& file) : _file(file) {}

    std::shared_ptr<SceneObject> Read(const std::string& defaultName)
    {
        auto entry = Json::Read<ObjectEntry>(_file.Bytes, {.Strict = true});
        // make dereferences the name, so the root needs one here; childFor checks it for the
        // others.
        entry.name = entry.name.value_or(defaultName);
        const auto root = make(entry);
        apply(*root, entry);
        for (const Pending& pending : _pending)
            fill(pending);
        return root;
    }

private:
    struct Pending {
        Component* Target;
        JsonValue Fields;
        std::string Place;
    };

    std::shared_ptr<SceneObject> make(const ObjectEntry& entry) const
    {
        if (!entry.from)
            return SceneObject::CreateDetached(*entry.name);
        // The entry's values are applied to a copy, so the template that "from" refers to stays
        // unchanged for its other users.
        const auto copy = _file.Dependency<Template>(*entry.from)->Root()->CopyDetached();
        copy->SetName(*entry.name);
        return copy;
    }

    void apply(SceneObject& object, const ObjectEntry& entry)
    {
        // Children that were there before came with a "from", and an entry of the same name changes them.
        const std::vector<Ref<SceneObject>> inherited = object.Children();
        // Runs parallel to entry.children: the loop at the end pairs them by index.
        std::vector<Ref<SceneObject>> children;
        try {
            // Falling back on the present value lets an entry without the key keep what "from"
            // brought along.
            object.SetActive(entry.active.value_or(object.IsActive()));
            object.SetTag(entry.tag.value_or(object.Tag()));
            object.SetLayer(entry.layer.value_or(object.Layer()));
            place(*object.GetTransform(), entry);
            for (const auto& [key, fields] : entry.components)
                _pending.push_back({componentFor(object, key), fields, object.Path() + "." + key});
            for (const ObjectEntry& child : entry.children)
                children.push_back(childFor(object, child, inherited));
        } catch (const Error& error) {
            throw FormatError(object.Path() + ": " + error.what());
        }
        // Outside the try block, so that an error from further down, which already names its
        // object, does not gain another prefix at each level.
        for (size_t i = 0; i < children.size(); ++i)
            apply(*children[i], entry.children[i]);
    }

    Ref<SceneObject> childFor(SceneObject& parent, const ObjectEntry& entry,
                              const std::vector<Ref<SceneObject>>& inherited) const
    {
        if (!entry.name)
            throw FormatError("a child has no \"name\"");
        // Only inherited children are looked through, so two new entries of one name make two
        // objects. An entry with its own "from" is a new child even if the name is taken.
        for (const Ref<SceneObject>& child : inherited)
            if (child->Name() == *entry.name && !entry.from)
                return child;
        const auto child = make(entry);
        child->Attach(&parent);
        return child.get();
    }

    /// "Image" is the object's first image, made if need be; "Image#2" is always a further one.
    static Component* componentFor(SceneObject& object, const std::string& key)
    {
        const std::string name = key.substr(0, key.find('#'));
        const ComponentType* type = ComponentRegistry::Find(name);
        // The transform is refused here because its values come from the entry's own keys, such as
        // "position".
        if (!type || !type->Class || *type->Id == typeid(Transform))
            throw FormatError("unknown component \"" + name + "\"");
        // With a "#" in the key, name and key differ and nothing present is reused. The types must
        // be equal, so a derived component does not count.
        for (const auto& present : object.ComponentsInPlace())
            if (const Component& component = *present; name == key && typeid(component) == *type->Id)
                return present.get();
        return object.AddComponent(*type->Class);
    }

    void fill(const Pending& pending) const
    {
        // A copy, because "enabled" belongs to the component itself and is taken out before the
        // strict read of the declared fields.
        JsonValue fields = pending.Fields;
        if (const JsonValue* enabled = fields.Find("enabled")) {
            pending.Target->SetEnabled(Json::FromValue<bool>(*enabled, {.Place = pending.Place + ".enabled"}));
            fields.Remove("enabled");
        }
        const TypedPointer record = ComponentRegistry::FieldsOf(*pending.Target);
        if (record.Type->Kind != TypeKind::Record) {
            if (fields != JsonValue::Object())
                throw FormatError(pending.Place + ": this component has no fields");
            return;
        }
        // Handles the values that depend on the file or the tree: null clears a reference, text is
        // a path searched from the component's owner, and other kinds go to the asset reader.
        const auto readLink = [&](TypedPointer field, const JsonValue& value, const std::string&) {
            if (field.Type->Kind != TypeKind::Reference)
                Detail::ReadAssetField(field, value, _file);
            else if (value.IsNull())
                field.Type->SetObject(field.Value, nullptr);
            else
                readReference(field, pending.Target->Owner(), value.AsText());
        };
        Json::ReadInto(record, fields, {.Strict = true, .Place = pending.Place, .ReadOther = readLink});
    }

    const AssetFile& _file;
    std::vector<Pending> _pending;
};

template <class Tree>
std::shared_ptr<Asset> readTree(const AssetFile& file)
{
    // The default root name is the file name up to its first dot: "ui/Menu.template.json" gives
    // "Menu". Without a slash, rfind's npos plus 1 wraps to 0 and the whole name is used.
    const std::string name = file.FileName.substr(file.FileName.rfind('/') + 1);
    return std::make_shared<Tree>(TreeReader(file).Read(name.substr(0, name.find('.'))));
}

// These references exist for their initialisers, which register the readers during static
// initialisation.
[[maybe_unused]] const auto& templateReader = AssetReader::Add<Template>({".template.json"}, &readTree<Template>);
[[maybe_unused]] const auto& sceneReader = AssetReader::Add<SceneAsset>({".scene.json"}, &readTree<SceneAsset>);

} // namespace
} // namespace Veltra
