/*
 * Tests the path by which the game's modules reach the running app: a manifest names them, and the
 * loader checks each image's hash and the libraries it was built against, loads it and returns the
 * entry module. HotAssemblyLoaderTest puts manifests and images straight into the test content,
 * while HotUpdateRoadTest packs them with the real pack program, serves them over the web and
 * downloads them. Bytes that are already loaded are not loaded again, so newEdition gives out
 * images with bytes of their own.
 */
#include "Core/Asset/AssetBootstrap.h"
#include "Core/Asset/AssetLink.h"
#include "Engine/Base/Base64.h"
#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Base/Signature.h"
#include "Engine/Base/Strings.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Settings.h"
#include "HotAssemblyKit/HotAssemblyLoader.h"
#include "HotAssemblyKit/HotAssemblyManifest.h"
#include "Modules/TestRules.h"
#include "Support/ChildProcess.h"
#include "Support/EngineTest.h"
#include "Support/TerminalRun.h"
#include "Support/TestCdn.h"
#include "Support/TestContent.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Veltra::HotAssemblyKit {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Core::AssetBootstrap;
using Core::AssetLink;

std::string builtModule(const std::string& name)
{
    return Files::Read(Application::ShareFolder() + "/../../tests/lib" + name + ".so");
}

struct Edition {
    std::string Name;
    std::string Image;
};

/// A build of the test game that this process has not loaded yet.
Edition newEdition()
{
    static int count = 0;
    const std::string name = Format("edition-{0:D4}", ++count);
    // The new name, such as edition-0001, is as long as edition-0000, so nothing else in the
    // library's bytes moves; past 9999 it would grow by a character.
    return {name, Strings::Replace(builtModule("TestGame"), "edition-0000", name)};
}

class HotAssemblyLoaderTest : public EngineTest {
protected:
    HotAssemblyLoaderTest()
    {
        fs::create_directories(metadata);
        // This must come before the streaming folder is redirected, because it reads from the
        // folder that the app had until then.
        fs::copy(Application::StreamingAssetsFolder() + "/hotasm/metadata", metadata);
        Application::SetStreamingAssetsFolder(app);
    }

    static const Module* load(bool initial = true)
    {
        return Await(HotAssemblyLoader::PrepareAndLoadHotUpdateAssemblyAsync(initial));
    }

    // Only InvalidOperationError becomes text; another exception passes through and fails the
    // test.
    static std::string failure(bool initial = true)
    {
        try {
            load(initial);
            return "(no failure)";
        } catch (const InvalidOperationError& error) {
            return error.what();
        }
    }

    // Stores the image under the address that the item names, with a hash that fits; tests that
    // want a mismatch change the item afterwards.
    static HotAssemblyItem offer(const std::string& name, const std::string& image)
    {
        TestContent::AddFile(name + ".bytes", image);
        return {name + ".dll", name, Digest::Sha256(image)};
    }

    static void setManifest(const std::string& json)
    {
        TestContent::Add("hotasm/manifest.json", std::make_shared<TextAsset>(json));
    }

    static void setGame(const HotAssemblyItem& game, const std::string& entry = "Game")
    {
        // Rules stands before the game, so it is loaded even when the game is then refused.
        setManifest(Json::Write(HotAssemblyManifest{.entryAssemblyAddress = entry,
                                                    .assemblies = {offer("Rules", builtModule("TestRules")), game}}));
    }

    // Declared before metadata, which is built from it: members are initialised in the order of
    // their declaration.
    const std::string app = TempFolder() + "/app";
    const std::string metadata = app + "/hotasm/metadata";
};

TEST_F(HotAssemblyLoaderTest, FindsTheEntryIgnoringCaseAndKeepsItForARelaunch)
{
    EXPECT_EQ(failure(false), "[HotAsm] 未找到入口程序集");
    HotAssemblyItem game = offer("Game", newEdition().Image);
    // The hash must match whatever the case of its letters.
    game.sha256 = Strings::ToUpper(game.sha256);
    setGame(game, "Elsewhere");
    EXPECT_EQ(failure(), "[HotAsm] 未找到入口程序集: Elsewhere");

    setGame(game, "GAME");
    const Module* module = load();
    // The entry is chosen by its address, Game, but the module goes by the name it carries itself.
    EXPECT_EQ(module->Name(), "HotUpdate");
    // The failed search for Elsewhere had loaded the game already, so the second attempt only
    // finds it again.
    EXPECT_EQ(Logged("initialised edition"), 1) << "the same bytes are not loaded twice";
    EXPECT_TRUE(module->HasType("HotUpdate.HotUpdateEntry"));
    EXPECT_FALSE(module->HasType("HotUpdateEntry"));
    EXPECT_FALSE(module->FindStaticMethod("HotUpdate.HotUpdateEntry", "Stop"));

    // Passing false asks for the module that was loaded before, so its result is read here without
    // Await.
    EXPECT_EQ(HotAssemblyLoader::PrepareAndLoadHotUpdateAssemblyAsync(false).Result(), module);
}

TEST_F(HotAssemblyLoaderTest, AModuleSharesItsHostsSingletonsAndErrorTypes)
{
    setGame(offer("Game", newEdition().Image));
    load();
    const auto score = Module::Find("Rules")->FindStaticMethod("Referee", "Score");
    Scoreboard::I().Score = 41;
    // The call runs inside the module and must raise the host's own score from 41 to 42, not that
    // of a second copy.
    score();
    EXPECT_EQ(Scoreboard::I().Score, 42);
    // At 42 the module throws, and the host can catch that as ArgumentError only if both sides
    // share the type.
    EXPECT_THROW(score(), ArgumentError);
}

TEST_F(HotAssemblyLoaderTest, DamagedAndForeignModulesNeverRun)
{
    const std::string image = newEdition().Image;
    std::string flipped = image;
    flipped[image.size() / 2] ^= 1;
    const std::string ourCore = Files::Read(metadata + "/Core.dll.bytes");
    // The image carries the text of the Core metadata it was built with; putting another version
    // in its place makes it foreign to this app.
    const std::string foreign = Strings::Replace(image, ourCore, "Core 0123456789abcdef\n");
    const std::string cut = image.substr(0, image.size() / 2);
    // The first three cases fail at the hash, and an empty hash is a mismatch, not a way to skip
    // the check. The others carry a fitting hash, so they get as far as the checks of the library
    // itself.
    const struct {
        std::string image, sha256, message;
    } cases[] = {
        {flipped, Digest::Sha256(image), "[HotAsm] 文件校验失败: Game.dll"},
        {cut, Digest::Sha256(image), "[HotAsm] 文件校验失败: Game.dll"},
        {image, "", "[HotAsm] 文件校验失败: Game.dll"},
        {cut, Digest::Sha256(cut), "cut short"},
        {"text", Digest::Sha256("text"), "not a shared library"},
        {foreign, Digest::Sha256(foreign), "built against version 0123456789abcdef of the library Core"},
    };
    for (const auto& c : cases) {
        HotAssemblyItem game = offer("Game", c.image);
        game.sha256 = c.sha256;
        setGame(game);
        EXPECT_THAT(failure(), HasSubstr(c.message));
    }
    EXPECT_EQ(Logged("initialised"), 0);
    EXPECT_TRUE(Module::Find("Rules"));
    EXPECT_EQ(failure(false), "[HotAsm] 未找到入口程序集");

    // After all these refusals the undamaged image still loads, so a failed attempt does not block
    // a later one.
    setGame(offer("Game", image));
    load();
    EXPECT_EQ(Logged("initialised"), 1);
}

TEST_F(HotAssemblyLoaderTest, ManifestWithoutModulesFails)
{
    setManifest("");
    EXPECT_EQ(failure(), "[HotAsm] 未加载到 manifest.json");
    for (const char* json : {"null", "{}", R"({"assemblies": []})", "<html>"}) {
        setManifest(json);
        EXPECT_EQ(failure(), "[HotAsm] manifest 内容为空") << json;
    }
}

TEST_F(HotAssemblyLoaderTest, MetadataComesFromItsManifestOrElseFromTheFolder)
{
    setGame(offer("Game", newEdition().Image));
    fs::remove_all(metadata);
    EXPECT_EQ(failure(), "[HotAsm] 本地 metadata 目录不存在: " + metadata);
    // Neither file counts: the search stays in the folder itself and takes only names that end in
    // .dll.bytes.
    WriteFile("app/hotasm/metadata/deeper/x.dll.bytes", "X 1\n");
    WriteFile("app/hotasm/metadata/notes.txt", "X 1\n");
    EXPECT_EQ(failure(), "[HotAsm] 本地 metadata 目录为空: " + metadata);

    WriteFile("app/hotasm/metadata/a.dll.bytes", "A 1\n");
    WriteFile("app/hotasm/metadata/B.dll.bytes", "garbage");
    WriteFile("app/hotasm/metadata/c.dll.bytes", "");
    EXPECT_THAT(failure(), HasSubstr("for which this app has no metadata"));
    EXPECT_EQ(Logged("metadata为空，跳过: c.dll.bytes", LogLevel::Warning), 1);
    EXPECT_EQ(Logged("补充元数据完成: BadImage"), 1);
    // The empty file is skipped but still counted, and the bytes are 4 + 7 + 0 = 11.
    EXPECT_EQ(Logged("metadata总加载完成 count=3, bytes=11, "), 1);

    const std::string manifest = WriteFile("app/hotasm/metadata/metadata_manifest.json", "");
    EXPECT_EQ(failure(), "[HotAsm] metadata manifest为空: " + manifest);
    Files::Replace(manifest, "{}");
    EXPECT_EQ(failure(), "[HotAsm] metadata manifest内容为空: " + manifest);

    // Once there is a manifest, its list replaces the search of the folder. Blank and null entries
    // are dropped, and the rest is read in order of name without regard to case: a, B, gone.
    Files::Replace(manifest, R"({"files": ["gone", "B.dll.bytes", " ", null, "a.dll.bytes"]})");
    TestServer server;
    server.ServeFolder(app);
    Application::SetStreamingAssetsFolder(server.Url("/"));
    EXPECT_THAT(failure(), StartsWith("[HotAsm] 读取 metadata 失败: " + server.Url("/hotasm/metadata/gone, ")));
    ASSERT_EQ(server.Requests().size(), 4u);
    EXPECT_EQ(server.Requests()[1].Path, "/hotasm/metadata/a.dll.bytes");
}

TEST_F(HotAssemblyLoaderTest, EditorUsesTheCompiledInModule)
{
    Application::SetEditorState(true, true);
    // No manifest is set up here: in the editor, a module object that exists under this name is
    // enough to be the entry.
    const Module compiledIn("HotUpdate", {});
    EXPECT_EQ(load(), &compiledIn);
}

/// The whole road: `pack`, a web server, the catalog switch, the download, the module.
class HotUpdateRoadTest : public HotAssemblyLoaderTest {
protected:
    HotUpdateRoadTest()
    {
        // The launcher's file gets its bare name as its address, Click. The game's files get the
        // label by which launch downloads them.
        WriteFile("launcher/addresses.json", R"([{"files": "Sounds/*", "address": "{name}"}])");
        WriteFile("launcher/Sounds/Click.txt", "click");
        WriteFile("game/addresses.json", R"([{"files": "*.txt", "labels": ["HotUpdate"]}])");
        WriteFile("game/Story/One.txt", "once upon a time");
        WriteFile("game/Story/Two.txt", "happily ever after");
        WriteFile("rules.so", builtModule("TestRules"));
        WriteFile("game.so", edition.Image);
        cdn.ServeFolder(TempFolder() + "/cdn");
    }

    /// The catalog's version, or the error.
    std::string pack(std::vector<std::string> arguments = {}, const EnvironmentChanges& environment = {})
    {
        const std::string root = TempFolder() + "/";
        // The fixed options go in front, so the program comes first and a test's own options are
        // added to them, such as a further --module.
        arguments.insert(arguments.begin(),
                         {ChildProcess::BuiltProgram("pack"), "--cdn", root + "cdn", "--resources", root + "launcher",
                          "--content", root + "game", "--module", "Rules=" + root + "rules.so", "--module",
                          "HotUpdate=" + root + "game.so"});
        ChildProcess process(arguments, environment);
        const int status = process.WaitForExit();
        // Success gives the bare output, which is the version, so that it can go straight to
        // launch; failure puts the exit status in front.
        return Format(status == 0 ? "{0}" : "exit {1}: {0}", Strings::Trim(process.Output()), status);
    }

    /// A new Ed25519 private key file's bytes, as `openssl genpkey` writes it with `options`.
    std::string newKey(const std::vector<std::string>& options = {}) const
    {
        const std::string path = TempFolder() + "/new-key.pem";
        std::vector<std::string> command{"openssl", "genpkey", "-algorithm", "ed25519", "-out", path};
        command.insert(command.end(), options.begin(), options.end());
        ChildProcess openssl(command);
        EXPECT_EQ(openssl.WaitForExit(), 0) << openssl.Output();
        return Files::Read(path);
    }
    /// One that is locked with a passphrase.
    std::string lockedKey() const { return newKey({"-aes256", "-pass", "pass:for-this-test"}); }

    /// Starts the app anew, and answers how many files it downloaded.
    size_t launch(const std::string& version)
    {
        // The log is cleared so that later counts cover this launch alone, and the app's folder is
        // set anew after the restart.
        Restart();
        ClearLog();
        Application::SetStreamingAssetsFolder(app);
        Await(AssetBootstrap::InitForAppAsync(cdn.Url(), version));
        Await(AssetBootstrap::DownloadByLabelAsync("HotUpdate"));
        load()->FindStaticMethod("HotUpdate.HotUpdateEntry", "Run")();
        return cdn.TakeFileRequests().size();
    }

    static std::string text(const std::string& address)
    {
        return Await(AssetLink::LoadAsync<TextAsset>(address, AssetLink::PersistentHost()))->Text();
    }

    const Edition edition = newEdition();
    TestCdn cdn;
};

TEST_F(HotUpdateRoadTest, PlayersDownloadOnlyWhatHasChanged)
{
    // The rule for *.txt could match this file too, so a sixth download below would betray that
    // the hidden folder was packed.
    WriteFile("game/.history/Secret.txt", "not for players");
    const std::string first = pack({"--app", app});
    EXPECT_EQ(pack(), first);
    EXPECT_EQ(launch(first), 5u) << "two texts, two modules and the manifest";
    EXPECT_EQ(Logged("running " + edition.Name + " to 42"), 1);
    EXPECT_EQ(text("Click"), "click");
    EXPECT_EQ(launch(first), 0u);

    WriteFile("game/Story/Two.txt", "to be continued");
    EXPECT_EQ(launch(pack()), 1u);
    EXPECT_EQ(text("Story/Two"), "to be continued");

    const Edition update = newEdition();
    WriteFile("game.so", update.Image);
    EXPECT_EQ(launch(pack()), 2u) << "the module and the manifest";
    EXPECT_EQ(Logged("running " + update.Name), 1);

    // With a version that the server lacks, the app falls back to the content that --app packed
    // into it, hence the first edition rather than the update.
    EXPECT_EQ(launch("missing"), 0u);
    EXPECT_EQ(Logged("running " + edition.Name), 1);
}

TEST_F(HotUpdateRoadTest, GameThatTheBuildPackedLaunches)
{
    const std::string folder = Application::ShareFolder() + "/../../tests/cdn/T7_Prod/V4/tap_android_cn";
    cdn.ServeFolder(folder);
    TestCdn::InstallApp(app, {});
    launch(std::string(Strings::Trim(Files::Read(folder + "/catalog.version"))));
    EXPECT_EQ(Logged("running edition-0000 to 42"), 1);
}

TEST_F(HotUpdateRoadTest, PackSignsEachCatalogAndWritesNoneWithoutItsKey)
{
    const std::string keyText = Files::Read(Settings::Get("VELTRA_CONTENT_SIGNING_KEY"));
    // The second line of the PEM file is the key itself, which later checks look for in messages
    // and in served files.
    const std::string keyBody = Strings::Split(keyText, '\n').at(1);
    const std::string pasted = "pack: The signing key was given itself where the name of its file belongs";
    const auto file = [this](const std::string& name, const std::string& bytes) {
        return std::vector<std::string>{"--signing-key", WriteFile(name, bytes)};
    };
    const auto armoured = [](const std::string& kind, const std::string& der) {
        return "-----BEGIN " + kind + "-----\n" + Base64::Encode(der) + "\n-----END " + kind + "-----\n";
    };
    const std::string root = TempFolder() + "/";
    const std::string otherKey = SigningKey::Generate().PublicKeyText();
    // The length of 12 is given because the literal contains a zero byte, at which a plain C
    // string would end.
    const std::string smallOrderKey =
        std::string("\x30\x2a\x30\x05\x06\x03\x2b\x65\x70\x03\x21\x00", 12) + std::string(32, '\0');
    // Each row leaves pack without a key it may use, through an option or an environment variable,
    // and gives the part of the message that names the reason. Paths that fail only when read, or
    // that never end, are among them, since a check for existence alone would let these pass.
    const struct {
        std::vector<std::string> arguments;
        EnvironmentChanges environment;
        std::string outcome;
    } cases[] = {
        {{}, {{"VELTRA_CONTENT_SIGNING_KEY", ""}}, "pack: No key to sign the catalog with"},
        {{"--signing-key", root + "missing.pem"}, {}, "pack: The signing key '" + root + "missing.pem' does not exist"},
        {{},
         {{"VELTRA_CONTENT_SIGNING_KEY", root + "moved.pem"}},
         "'" + root +
             "moved.pem' does not exist: give the name of the file that holds it. VELTRA_CONTENT_SIGNING_KEY "
             "names it: when it is the development key of a build folder that has been moved, give the key's new "
             "place"},
        {{"--signing-key", root + "game"}, {}, "The signing key '" + root + "game' is a folder: give"},
        {{"--signing-key", "/proc/self/mem"}, {}, "'/proc/self/mem' cannot be read (Input/output error): give"},
        {{"--signing-key", "/dev/zero"}, {}, "'/dev/zero' is far larger than a key file: give"},
        {file("locked.pem", lockedKey()),
         {},
         "'" + root + "locked.pem' is locked with a passphrase, and none is ever asked for: give a copy without one"},
        {file("public.pem", "-----BEGIN PUBLIC KEY-----\nMCowBQYDK2VwAyEA\n"),
         {},
         "'" + root + "public.pem' holds no Ed25519 private key in PEM form: give"},
        {file("small.pem", armoured("PUBLIC KEY", smallOrderKey)),
         {},
         "'" + root + "small.pem' holds a public key: give"},
        {file("trailing.pem", armoured("PRIVATE KEY", Base64::Decode(keyBody) + std::string(2, '\0'))),
         {},
         "'" + root + "trailing.pem' holds bytes after its key: give"},
        {file("two.pem", keyText + keyText), {}, "'" + root + "two.pem' holds more than its key: give"},
        // The launcher of this build would refuse every catalog that it signed.
        {file("other.pem", newKey()),
         {},
         "'" + root +
             "other.pem' is not one that the launcher of this build trusts: its public key is MCowBQYDK2VwAyEA"},
        // A development launcher takes its keys from the environment, and so does the pack beside it.
        {{},
         {{"VELTRA_CONTENT_KEYS", otherKey}},
         "is not one that the launcher of this build trusts: its public key is " + TestCdn::BuildKey().PublicKeyText() +
             ", and the launcher trusts " + otherKey + " (VELTRA_CONTENT_KEYS)."},
        // What a CI that keeps its secrets as texts would hand over.
        {{"--signing-key", keyText}, {}, pasted},
        {{}, {{"VELTRA_CONTENT_SIGNING_KEY", keyBody}}, pasted},
    };
    for (const auto& c : cases) {
        const std::string outcome = pack(c.arguments, c.environment);
        EXPECT_THAT(outcome, StartsWith("exit 1: pack: "));
        EXPECT_THAT(outcome, HasSubstr(c.outcome));
        EXPECT_THAT(outcome, Not(HasSubstr(keyBody))) << "a key never reaches a message";
        EXPECT_FALSE(fs::exists(TempFolder() + "/cdn")) << "nothing is written";
    }

    const std::string version = pack();
    const std::string catalog = Files::Read(TempFolder() + "/cdn/catalog_" + version + ".json");
    const std::string signature = Files::Read(TempFolder() + "/cdn/catalog_" + version + ".json.sig");
    const TrustedKeys build = TrustedKeys::Parse(TestCdn::BuildKey().PublicKeyText());
    // Check throws when the signature does not fit, so this shows that a plain pack signs with the
    // key of this build.
    EXPECT_NO_THROW(build.Check(catalog, signature));
    EXPECT_EQ(ContentCatalog::Parse(catalog).Version(), version);

    // The private key goes nowhere near what is served.
    for (const auto& file : fs::recursive_directory_iterator(TempFolder() + "/cdn")) {
        if (file.is_regular_file())
            EXPECT_FALSE(Strings::Contains(Files::Read(file.path()), keyBody)) << file.path();
    }
}

// A CI job may have a terminal, where a prompt would hold it until the job's time runs out.
TEST_F(HotUpdateRoadTest, PackWithALockedKeyStopsAtOnceEvenInATerminal)
{
    const std::string root = TempFolder() + "/";
    // The program is run directly instead of through pack(), because it needs a terminal; the 30
    // seconds keep a prompt from holding up the tests.
    const TerminalRun run = RunInTerminal({ChildProcess::BuiltProgram("pack"), "--cdn", root + "cdn", "--content",
                                           root + "game", "--signing-key", WriteFile("locked.pem", lockedKey())},
                                          std::chrono::seconds(30));
    EXPECT_EQ(run.ExitStatus, 1) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("is locked with a passphrase"));
    EXPECT_FALSE(fs::exists(root + "cdn"));
}

TEST_F(HotUpdateRoadTest, PackRefusesWhatCouldNotBeLoaded)
{
    // The version becomes part of the catalog's file name, so it must not contain a path.
    EXPECT_THAT(pack({"--version", "../up"}), StartsWith("exit 1: pack: '../up' cannot be a catalog version"));
    EXPECT_THAT(pack({"--module", "Text=" + TempFolder() + "/game/Story/One.txt"}), HasSubstr("not a shared library"));
    // A --module without an equals sign gives exit status 2, unlike the refused version above,
    // which gives 1.
    EXPECT_THAT(pack({"--module", "nameless"}), StartsWith("exit 2"));

    // The launcher's Sounds/Click.txt already has this address. The file is removed again so that
    // the next pack fails for its own reason.
    const std::string clash = WriteFile("game/Click.txt", "clack");
    EXPECT_THAT(pack(), HasSubstr("two assets have the address 'Click'"));
    fs::remove(clash);

    WriteFile("game/addresses.json", R"([{"files": "Tables/*", "bundle": "Tables"}])");
    // Within a bundle a table is known by its file name alone, so the subfolder does not tell
    // these two apart.
    for (const char* table : {"game/Tables/Item.json", "game/Tables/Old/Item.json"})
        WriteFile(table, R"({"columns": {"Id": "int32"}, "rows": []})");
    EXPECT_THAT(pack(), HasSubstr("the bundle already has a table 'Item'"));

    // Only Shop* is packed, so the template would refer to a Shelf that no player has.
    WriteFile("game/addresses.json", R"([{"files": "Shop*"}])");
    WriteFile("game/Shop.template.json", R"({"from": "Shelf"})");
    WriteFile("game/Shelf.template.json", "{}");
    EXPECT_THAT(pack(), HasSubstr("Shop.template.json refers to Shelf.template.json"));
    EXPECT_FALSE(fs::exists(TempFolder() + "/cdn"));
}

} // namespace
} // namespace Veltra::HotAssemblyKit
