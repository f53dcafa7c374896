#pragma once

#include "Core/Storage/JsonBlock.h"
#include "Engine/Host/Application.h"

namespace Veltra::Core::Storage {

/// The blocks that belong to the app as a whole, whoever plays.
class StorageGlobal {
public:
    static std::string Directory() { return Application::DataFolder() + "/StorageGlobal/"; }

    /// Make one and `Load` it; until then it answers its defaults.
    ///
    ///     struct Options : StorageGlobal::Block {
    ///         std::string BlockName() const override { return "options"; }
    ///         bool Vibrates() const { return GetKV("vibrates", true); }
    ///         void SetVibrates(bool value) { SetKV("vibrates", value); }
    ///     };
    class Block : public JsonBlock {
    public:
        using JsonBlock::Load;
        using JsonBlock::Save;

    private:
        std::string Directory() const final { return StorageGlobal::Directory(); }
    };
};

} // namespace Veltra::Core::Storage
