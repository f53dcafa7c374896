/*
 * Command-line front end of the packer. It parses the options, settles which private key signs the
 * catalog and checks that key against the launcher's trusted ones, and only then gathers content
 * and modules in a GamePack and writes them out. Standard output gets the catalog's version on
 * success, so a script can capture it, while failures go to standard error with a non-zero exit
 * code.
 */
#include "Engine/Base/Errors.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Signature.h"
#include "Engine/Base/Strings.h"
#include "Engine/Content/ContentLayout.h"
#include "Engine/Host/Settings.h"
#include "GamePack.h"

#include <CLI/CLI.hpp>

#include <cstdio>

using namespace Veltra::Pack;

namespace {

// An empty string or list means that the option was not given; only the CDN folder is required.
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
    // A CLI11 check answers an empty string to accept a value and a message to refuse it. It makes
    // sure that there is a '=', which the split in pack relies on.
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

/// The file that holds the key, as given or as the setting names it.
std::string signingKeyFile(const Options& options)
{
    // The command line wins over the setting, which is not even looked up then.
    if (!options.SigningKey.empty())
        return options.SigningKey;
    const std::string setting(Veltra::ContentLayout::SigningKeySetting);
    const std::string path = Veltra::Settings::Get(setting);
    if (path.empty())
        throw Veltra::ArgumentError("No key to sign the catalog with: give --signing-key or set " + setting);
    return path;
}

/// Read before anything is written, so that a pack without its key leaves the folders as they were.
Veltra::SigningKey signingKey(const Options& options)
{
    const std::string setting(Veltra::ContentLayout::SigningKeySetting);
    const std::string path = signingKeyFile(options);
    try {
        return Veltra::SigningKey::FromFile(path);
    } catch (const Veltra::FileNotFoundError& error) {
        // A path given on the command line needs no advice about the setting, so the original
        // error goes on unchanged.
        if (!options.SigningKey.empty())
            throw;
        // The build that made this program names its development key by where that build folder was.
        throw Veltra::FileNotFoundError(std::string(error.what()) + ". " + setting +
                                        " names it: when it is the development key of a build folder that has been "
                                        "moved, give the key's new place with --signing-key or " +
                                        setting + ", or build again in a new build folder");
    }
}

/// A catalog that the launcher of this build would refuse is no use to anyone, and a release signed by mistake with
/// the development key would have every update refused by the players' launchers.
void requireTrusted(const Veltra::SigningKey& key, const Options& options)
{
    // The trusted public keys come from the settings, and the private key passes when its public
    // half is among them.
    const auto trusted = Veltra::TrustedKeys::Parse(Veltra::Settings::Get(Veltra::ContentLayout::TrustedKeysSetting));
    if (trusted.Trusts(key))
        return;
    const std::vector<std::string> texts = trusted.Texts();
    throw Veltra::ArgumentError(
        "The signing key '" + signingKeyFile(options) + "' is not one that the launcher of this build trusts: its " +
        "public key is " + key.PublicKeyText() + ", and the launcher trusts " + (texts.size() == 1 ? "" : "only ") +
        Veltra::Strings::Join(texts, ", ") + " (" + std::string(Veltra::ContentLayout::TrustedKeysSetting) +
        "). Give the private key of one of those, or build the launcher with this public key among its keys");
}

// The order matters: both key steps can throw, and they come before the first write. Resources are
// added before the game's content, and that before the modules.
std::string pack(const Options& options)
{
    const Veltra::SigningKey key = signingKey(options);
    requireTrusted(key, options);
    GamePack game;
    if (!options.Resources.empty())
        game.AddResources(options.Resources);
    for (const std::string& folder : options.Content)
        game.AddContent(folder);

    std::vector<GamePack::ModuleFile> modules;
    // Splits at the first '=', so a path may hold more of them: "HotUpdate=out/a=b.dll" gives the
    // name "HotUpdate" and the path "out/a=b.dll".
    for (const std::string& module : options.Modules)
        modules.push_back({module.substr(0, module.find('=')), module.substr(module.find('=') + 1)});
    // AddModules insists on an entry module, so a pack of content alone has to skip it.
    if (!modules.empty())
        game.AddModules(modules, options.GeneratedAt);

    // The answer can differ from the option: without --version it is the digest, which is why this
    // value is returned and printed.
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
        // CLI11 also reports --help as a ParseError, with exit code 0. exit prints the help or the
        // message, and every real usage error becomes 2, which keeps it apart from the 1 of a
        // failed pack.
        return command.exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "pack: %s\n", error.what());
        return 1;
    }
}
