#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Content/ContentLayout.h"
#include "Engine/Host/Settings.h"
#include "GamePack.h"

#include <CLI/CLI.hpp>

#include <cstdio>

using namespace Veltra::Pack;

namespace {

struct Options {
    std::string Cdn;
    std::string Resources;
    std::vector<std::string> Content;
    std::vector<std::string> Modules;
    std::string Version;
    std::string GeneratedAt;
    std::string App;
    std::string AppVersion;
    std::string SigningKey;
};

void declare(CLI::App& command, Options& options)
{
    const auto hasNameAndFile = [](const std::string& value) {
        return value.find('=') == std::string::npos ? "expected NAME=FILE" : "";
    };
    command.add_option("--cdn", options.Cdn, "The folder that gets the catalog and the files")->required();
    command.add_option("--resources", options.Resources, "The launcher's content folder");
    command.add_option("--content", options.Content, "A content folder of the game");
    command.add_option("--module", options.Modules, "A module, in load order; the entry module is named HotUpdate")
        ->type_name("NAME=FILE")
        ->check(hasNameAndFile);
    command.add_option(
        "--version", options.Version,
        "The catalog's version; by default a digest of the catalog. A version names one catalog for good: "
        "launchers keep the catalog that they loaded under it");
    command.add_option("--generated-at", options.GeneratedAt, "The build time to note in the module manifest");
    command.add_option("--app", options.App, "The streaming assets that get the local catalog");
    command.add_option("--app-version", options.AppVersion, "The version of that app");
    command.add_option("--signing-key", options.SigningKey,
                       "The file with the private key that signs the catalog; by default the one that the setting " +
                           std::string(Veltra::ContentLayout::SigningKeySetting) + " names");
}

/// Read before anything is written, so that a pack without its key leaves the folders as they were.
Veltra::SigningKey signingKey(const Options& options)
{
    const std::string setting(Veltra::ContentLayout::SigningKeySetting);
    if (!options.SigningKey.empty())
        return Veltra::SigningKey::FromFile(options.SigningKey);
    const std::string path = Veltra::Settings::Get(setting);
    if (path.empty())
        throw Veltra::ArgumentError("No key to sign the catalog with: give --signing-key or set " + setting);
    try {
        return Veltra::SigningKey::FromFile(path);
    } catch (const Veltra::FileNotFoundError& error) {
        // The build that made this program names its development key by where that build folder was.
        throw Veltra::FileNotFoundError(std::string(error.what()) + ". " + setting +
                                        " names it: when it is the development key of a build folder that has been "
                                        "moved, give the key's new place with --signing-key or " +
                                        setting + ", or build again in a new build folder");
    }
}

std::string pack(const Options& options)
{
    const Veltra::SigningKey key = signingKey(options);
    GamePack game;
    if (!options.Resources.empty())
        game.AddResources(options.Resources);
    for (const std::string& folder : options.Content)
        game.AddContent(folder);

    std::vector<GamePack::ModuleFile> modules;
    for (const std::string& module : options.Modules)
        modules.push_back({module.substr(0, module.find('=')), module.substr(module.find('=') + 1)});
    if (!modules.empty())
        game.AddModules(modules, options.GeneratedAt);

    const std::string version = game.WriteCdn(options.Cdn, options.Version, key);
    if (!options.App.empty())
        game.WriteApp(options.App, options.AppVersion);
    return version;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    CLI::App command("Packs a game's content and modules for the CDN, and prints the catalog's version.");
    declare(command, options);
    try {
        command.parse(argc, argv);
        std::puts(pack(options).c_str());
        return 0;
    } catch (const CLI::ParseError& error) {
        return command.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pack: %s\n", error.what());
        return 1;
    }
}
