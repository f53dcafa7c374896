#pragma once

#include "Engine/Content/Asset.h"

#include <memory>
#include <string>
#include <vector>

/// Makes assets addressable for the rest of the engine's run, with no pack and no network; the app's local catalog is
/// then left out. A later asset hides an earlier one of the same address.
/// `ContentSystem::HandleCount(address)` tells how many handles hold one.
namespace Veltra::TestContent {

/// An asset made in code: `TestContent::Add("Icons/Gem", sprite)`. One without a name is named after its address.
void Add(const std::string& address, std::shared_ptr<Asset> asset, std::vector<std::string> labels = {});

/// A file, addressed by its name without the ending: `TestContent::AddFile("UI/Shop.template.json", json)`.
/// What it refers to comes from the app's resources.
void AddFile(const std::string& name, std::string bytes, std::vector<std::string> labels = {});

/// The assets that the folder's "addresses.json" declares, without its table bundles.
void AddFolder(const std::string& folder);

/// The launcher's own addressable assets, such as its sounds.
void AddLauncherContent();

} // namespace Veltra::TestContent
