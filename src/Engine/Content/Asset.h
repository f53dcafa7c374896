#pragma once

#include "Engine/Base/Delegate.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Veltra {

/// Something loaded from a file: a texture, a clip, a template. It is shared (`std::shared_ptr`) and lives for as
/// long as anyone holds it.
class Asset {
public:
    virtual ~Asset() = default;

    /// The file's name without folder and ending, unless it was set.
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

private:
    std::string _name;
};

/// A file's bytes as they are: ".txt", ".bytes", and a ".json" that is nothing more special.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string text) : _text(std::move(text)) {}
    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

/// Finds the asset at a path (without its ending) as the given type; null when there is none.
using AssetResolver = Delegate<std::shared_ptr<Asset>(const std::string& path, const std::type_info& type)>;

/// What a reader is given, whether the file is one of the app's resources or was downloaded.
struct AssetFile {
    /// With folders and ending, as in "Art/Panel.svg".
    std::string FileName;
    std::string Bytes;
    /// Finds the assets that this file names.
    AssetResolver Resolve;

    /// The asset that this file names by `path`. Throws `FormatError` when there is none.
    template <class T>
    std::shared_ptr<T> Dependency(const std::string& path) const
    {
        return std::static_pointer_cast<T>(Dependency(path, typeid(T)));
    }

    std::shared_ptr<Asset> Dependency(const std::string& path, const std::type_info& type) const;
};

/// Turns files with certain endings into one type of asset. Register one with a static object:
///
///     const auto& reader = AssetReader::Add<AnimationClip>({".clip.json"}, &readClip);
///
/// Several readers may share an ending, as a picture can be read as a sprite or as a texture.
class AssetReader {
public:
    using Function = Delegate<std::shared_ptr<Asset>(const AssetFile&)>;

    /// Whether the reader also serves a load that names no type.
    enum class Use { ByDefault, OnlyWhenAsked };

    template <std::derived_from<Asset> T>
    static const AssetReader& Add(std::vector<std::string> endings, Function read, Use use = Use::ByDefault)
    {
        return add(typeid(T), std::move(endings), std::move(read), use);
    }

    static std::vector<const AssetReader*> All();

    /// The reader of `fileName` that gives exactly `type`; for `Asset`, the default one with the longest ending.
    /// Null when there is none.
    static const AssetReader* For(std::string_view fileName, const std::type_info& type = typeid(Asset));

    const std::type_info& Type() const { return *_type; }
    const std::vector<std::string>& Endings() const { return _endings; }

    /// `fileName` without this reader's ending: the path that the asset goes by.
    std::string PathOf(std::string_view fileName) const;

    /// Throws `FormatError`, naming the file, when the file is damaged. Main thread only.
    std::shared_ptr<Asset> Read(const AssetFile& file) const;

private:
    static const AssetReader& add(const std::type_info& type, std::vector<std::string> endings, Function read, Use use);
    size_t endingLength(std::string_view fileName) const;

    const std::type_info* _type = nullptr;
    std::vector<std::string> _endings;
    Function _read;
    Use _use = Use::ByDefault;
};

} // namespace Veltra
