/*
 * Checks that the launcher believes a catalog only when a key it trusts has signed it, whether the
 * catalog comes from the CDN or from its own disk. A test publishes a module whose log lines carry
 * a tag, damages the catalog or its signature, and launches. The tag in the log then tells which
 * module ran, and the backend's requests tell whether it was downloaded. A refused catalog must
 * lead to the game that the app ships, and an unusable key must stop the start.
 */
#include "Engine/Base/Base64.h"
#include "Engine/Base/Digest.h"
#include "Engine/Base/Files.h"
#include "Engine/Content/ContentLayout.h"
#include "Engine/Host/Settings.h"
#include "Support/SamplePack.h"
#include "Support/ScriptedLaunchTest.h"
#include "Support/TestCdn.h"

#include <filesystem>
#include <sys/stat.h>

namespace Veltra {
namespace {

namespace fs = std::filesystem;
using namespace testing;

// Put in front of a launch's script, it makes the run wait for the refusal before it waits for the
// game.
const std::string Refused = "wait-log is refused\n";
const std::string Sample = "[Sample]";
const std::string Neutral = std::string(1, '\x01') + std::string(31, '\0');

/// A trusted key whose 32 bytes are `point`.
std::string publicKeyWithPoint(const std::string& point)
{
    // The length is given because the prefix ends in a zero byte, which a plain C string would
    // lose. With the point the key has 12 + 32 = 44 bytes.
    return Base64::Encode(std::string("\x30\x2a\x30\x05\x06\x03\x2b\x65\x70\x03\x21\x00", 12) + point);
}

/// A CDN that an attacker can write to: it holds the sample as the app ships it, and whatever a test makes of the
/// catalogs beside it.
class SignedCatalogTest : public ScriptedLaunchTest {
protected:
    // Packs and returns its argument, so that the CDN is already filled when the member below is
    // initialised and the backend starts on it.
    static std::string withSample(const std::string& cdn)
    {
        PackSample(cdn, SampleModule());
        return cdn;
    }

    std::string channel() const { return cdn + TestBackend::ChannelFolder; }
    std::string catalogPath(const std::string& version) const { return channel() + "/catalog_" + version + ".json"; }
    std::string signaturePath(const std::string& version) const { return catalogPath(version) + ".sig"; }
    std::string keptPath(const std::string& version) const
    {
        return TempFolder() + "/data/ContentCache/catalogs/catalog_" + version + ".json";
    }

    /// Packs the sample with a module whose every line says `tag` in place of "[Sample]", makes its catalog the one
    /// that the gateway names, and answers its version.
    std::string publish(const std::string& tag)
    {
        // The tags used here have eight characters, as "[Sample]" has, so the module keeps its
        // size. Its digest changes, and with it the path that expectUntouched looks up.
        const std::string module = Strings::Replace(SampleModule(), Sample, tag);
        PackSample(cdn, module);
        modules[tag] = TestBackend::ChannelFolder + std::string("/files/") + Digest::Sha256(module);
        // The file ends in a line break, which would otherwise get into the paths made from the
        // version.
        return std::string(Strings::Trim(Files::Read(channel() + "/catalog.version")));
    }

    /// Has the gateway name `version`, whether or not the CDN has it.
    void announce(const std::string& version) const { Files::Replace(channel() + "/catalog.version", version + "\n"); }

    /// Launches until `tag`'s game has signed in, and answers the log.
    std::string launch(const std::string& before, const std::string& tag, EnvironmentChanges settings = {})
    {
        // The requests looked at after a launch are then those of that launch alone.
        backend.ForgetRequests();
        // merge leaves entries that are already there, so the caller's settings win over the
        // backend's.
        settings.merge(backend.Settings());
        const LauncherRun run = RunLauncher(TempFolder(), before + "wait-log " + tag + " signed in\n", {}, settings);
        EXPECT_EQ(run.ExitStatus, 0) << run.Log;
        EXPECT_THAT(run.Log, Not(HasSubstr("[Exception]")));
        return run.Log;
    }

    /// Fails unless the module published as `tag` was neither downloaded nor run.
    void expectUntouched(const std::string& tag, const std::string& log) const
    {
        // The tag must have been published before, or `at` throws. The requests are those since
        // the last launch.
        EXPECT_THAT(log, Not(HasSubstr(tag)));
        EXPECT_THAT(backend.RequestsWith(modules.at(tag)), IsEmpty());
    }

    // Counts lines, not occurrences, so a line that says `part` twice counts once.
    static size_t linesWith(const std::string& log, const std::string& part)
    {
        return std::ranges::count_if(Strings::Split(log, '\n'),
                                     [&](const std::string& line) { return Strings::Contains(line, part); });
    }

    // Must stay above `backend`, which is built from it: members are initialised in the order of
    // their declaration.
    const std::string cdn = withSample(TempFolder() + "/cdn");
    TestBackend backend{Dev::UpdatePolicy::None, cdn};
    std::map<std::string, std::string> modules;
};

TEST_F(SignedCatalogTest, AForgedCatalogIsRefusedAndTheLaunchGoesOnWithTheAppsOwn)
{
    const SigningKey otherKey = SigningKey::Generate();
    const struct {
        const char* name;
        std::function<void(const std::string& version)> forge;
    } cases[] = {
        {"one byte changed",
         [this](const std::string& version) {
             // Still a sound catalog, which would load.
             std::string catalog = Files::Read(catalogPath(version));
             // The A is the tenth character of the text searched for, at offset 9. A small letter
             // keeps the JSON well formed and its length the same, so nothing but the signature
             // can tell.
             catalog[catalog.find("\"path\": \"A") + 9] = 'a';
             Files::Replace(catalogPath(version), catalog);
         }},
        {"signed by another key",
         [&](const std::string& version) {
             // A sound signature over the right bytes; only the key is not one that the launcher
             // trusts.
             Files::Replace(signaturePath(version), otherKey.Sign(Files::Read(catalogPath(version))));
         }},
        {"without a signature", [this](const std::string& version) { fs::remove(signaturePath(version)); }},
        {"with an empty signature", [this](const std::string& version) { Files::Replace(signaturePath(version), ""); }},
        {"with a signature that is too long",
         [this](const std::string& version) { Files::Replace(signaturePath(version), std::string(1 << 20, 'A')); }},
        {"with a signature that is not Base64",
         [this](const std::string& version) { Files::Replace(signaturePath(version), std::string(88, '#')); }},
        {"with the signature of another catalog",
         [this](const std::string& version) {
             // Takes a signature that belongs to another version in the same folder. The copy has
             // to overwrite, as publishing has already put the right signature there.
             for (const auto& file : fs::directory_iterator(channel())) {
                 const std::string name = file.path().filename();
                 if (name.ends_with(".json.sig") && !Strings::Contains(name, version))
                     fs::copy_file(file.path(), signaturePath(version), fs::copy_options::overwrite_existing);
             }
         }},
        {"genuine, but served under another version's name",
         [this](const std::string& version) {
             // The catalog and its signature still fit each other, so checking the signature alone
             // would accept them; the version asked for has to be compared too.
             fs::copy_file(catalogPath(version), catalogPath("renamed"));
             fs::copy_file(signaturePath(version), signaturePath("renamed"));
             announce("renamed");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A catalog kept by an earlier case could otherwise be used in place of the forged one.
        fs::remove_all(TempFolder() + "/data");
        const std::string version = publish("[Forged]");
        c.forge(version);
        // Waits for the plain sample to sign in, which is the module that the app ships.
        const std::string log = launch(Refused, Sample);
        // Exactly one refusal, followed by one fallback: the launcher neither asks for the forged
        // catalog again nor reports it twice.
        EXPECT_EQ(linesWith(log, "is refused"), 1u) << log;
        EXPECT_EQ(linesWith(log, "[AssetBootstrap]远端catalog加载失败，使用本地catalog"), 1u) << log;
        expectUntouched("[Forged]", log);
    }
}

TEST_F(SignedCatalogTest, ALauncherThatTrustsTwoKeysTakesCatalogsSignedByEither)
{
    const SigningKey newKey = SigningKey::Generate();
    // The setting takes several keys with a comma between them, and a space after the comma does
    // no harm.
    const EnvironmentChanges bothKeys{
        {"VELTRA_CONTENT_KEYS", TestCdn::BuildKey().PublicKeyText() + ", " + newKey.PublicKeyText()}};

    publish("[OldKey]");
    EXPECT_THAT(launch("", "[OldKey]", bothKeys), Not(HasSubstr("is refused")));

    const std::string version = publish("[NewKey]");
    // Replaces the signature made while packing, so that only the second key of the list fits this
    // catalog.
    Files::Replace(signaturePath(version), newKey.Sign(Files::Read(catalogPath(version))));
    EXPECT_THAT(launch("", "[NewKey]", bothKeys), Not(HasSubstr("is refused")));
    // The same catalog without the second key is refused, which shows that this key was what let
    // it pass. The launch is an argument and so runs first; the requests examined are its own.
    expectUntouched("[NewKey]", launch(Refused, Sample));
}

TEST_F(SignedCatalogTest, AKeptCatalogChangedOnDiskIsReplacedByTheGenuineOneInTheSameLaunch)
{
    // One more space leaves the meaning of the JSON as it was but not its bytes, and the signature
    // covers the bytes. The unnamed parameter gives the lambda the form that `damage` needs.
    const auto changeAByte = [](const std::string& catalog, const std::string&) {
        Files::Replace(catalog, Strings::Replace(Files::Read(catalog), "\"format\": 1", "\"format\": 1 "));
    };
    const struct {
        const char* name;
        std::function<void(const std::string& catalog, const std::string& signature)> damage;
        const char* reason;
    } cases[] = {
        {"a byte changed", changeAByte, "not made by a trusted key"},
        {"cut to nothing", [](const std::string& catalog, const std::string&) { fs::resize_file(catalog, 0); },
         "not made by a trusted key"},
        {"signature changed",
         [](const std::string&, const std::string& signature) {
             std::string text = Files::Read(signature);
             // Swaps to a letter that is sure to differ and is still valid Base64, so the
             // signature is decoded and fails only when it is checked.
             text[10] = text[10] == 'A' ? 'B' : 'A';
             Files::Replace(signature, text);
         },
         "not made by a trusted key"},
        // A reader that waited for a writer would never start the game.
        {"signature a pipe",
         [](const std::string&, const std::string& signature) {
             fs::remove(signature);
             ASSERT_EQ(mkfifo(signature.c_str(), 0600), 0);
         },
         "is not a plain file"},
    };
    // Launches once so that the launcher keeps the catalog, then damages the kept copy or its
    // signature. The CDN's files stay as they are. It uses EXPECT throughout, as ASSERT cannot
    // stand in a function that returns a value.
    const auto keepAndDamage = [&](const std::string& tag, const auto& damage) {
        fs::remove_all(TempFolder() + "/data");
        const std::string version = publish(tag);
        EXPECT_THAT(launch("", tag), Not(HasSubstr("is refused")));
        EXPECT_TRUE(Files::Exists(keptPath(version)));
        damage(keptPath(version), keptPath(version) + ".sig");
        return version;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string version = keepAndDamage("[KeptOn]", c.damage);
        // Waits for the tag and not for the plain sample: the published game must run in this very
        // launch, with no fallback to the app's own.
        const std::string log = launch("", "[KeptOn]");
        // The one refusal is that of the kept copy; a second would mean that the genuine catalog
        // was refused as well.
        EXPECT_EQ(linesWith(log, "is refused"), 1u) << log;
        EXPECT_EQ(linesWith(log, "The kept copy of the catalog"), 1u) << log;
        EXPECT_THAT(log, HasSubstr(c.reason));
        EXPECT_THAT(log, Not(HasSubstr("[AssetBootstrap]远端catalog加载失败")));
        // The disk must hold the CDN's bytes again, catalog and signature, or the next launch
        // would meet the same damage.
        EXPECT_EQ(Files::Read(keptPath(version)), Files::Read(catalogPath(version)));
        EXPECT_EQ(Files::Read(keptPath(version) + ".sig"), Files::Read(signaturePath(version)));
    }

    // The catalog fetched in its place is checked like any other.
    const std::string version = keepAndDamage("[Forged]", changeAByte);
    // Now the CDN's copy has the same change as the kept one, so both are refused: hence two
    // refusals below and one fallback.
    changeAByte(catalogPath(version), signaturePath(version));
    const std::string log = launch(Refused, Sample);
    EXPECT_EQ(linesWith(log, "is refused"), 2u) << log;
    EXPECT_EQ(linesWith(log, "[AssetBootstrap]远端catalog加载失败，使用本地catalog"), 1u) << log;
    EXPECT_THAT(log, Not(HasSubstr("[Forged]")));
    // A refused catalog must not stay on the disk, neither the old copy nor the one fetched in its
    // place.
    EXPECT_FALSE(Files::Exists(keptPath(version)));
}

TEST_F(SignedCatalogTest, ALauncherWithoutUsableKeysDoesNotStart)
{
    const std::string key = TestCdn::BuildKey().PublicKeyText();
    // A sound key with one byte too many: it decodes, so only a check of the exact length or form
    // can refuse it.
    const std::string withTrailingBytes = Base64::Encode(Base64::Decode(key) + std::string(1, '\0'));
    // The private key pasted in the place of the public one: no message may repeat it.
    const std::string privateKey = Files::Read(Settings::Get(ContentLayout::SigningKeySetting));
    // The second line of the key file, below its heading. Looking for this part finds a leak even
    // in a message that leaves the heading out.
    const std::string privateKeyBody = Strings::Split(privateKey, '\n').at(1);
    // Several of these lists also hold a sound key: one bad entry must spoil the whole list rather
    // than be passed over.
    for (const std::string& keys :
         {std::string(), std::string(" , "), std::string("not a key"), key.substr(0, 30) + "=", key + ",",
          key + " " + key, withTrailingBytes, publicKeyWithPoint(std::string(32, '\0')),
          key + "," + publicKeyWithPoint(Neutral),
          publicKeyWithPoint("\xc7\x17\x6a\x70\x3d\x4d\xd8\x4f\xba\x3c\x0b\x76\x0d\x10\x67\x0f\x2a\x20\x53\xfa\x2c\x39"
                             "\xcc\xc6\x4e\xc7\xfd\x77\x92\xac\x03\x7a"),
          privateKeyBody, key + "," + privateKey}) {
        SCOPED_TRACE(keys);
        EnvironmentChanges settings{{"VELTRA_CONTENT_KEYS", keys}};
        settings.merge(backend.Settings());
        const LauncherRun run = RunLauncher(TempFolder(), "", {}, settings);
        EXPECT_EQ(run.ExitStatus, 1);
        // One line is all that the log may hold, even when the setting itself spans several lines.
        EXPECT_THAT(Strings::Split(Strings::Trim(run.Log), '\n'), ElementsAre(HasSubstr("[Launcher] Cannot start:")));
        EXPECT_THAT(run.Log, Not(HasSubstr(Sample)));
        EXPECT_THAT(run.Log, Not(HasSubstr(privateKeyBody)));
    }
}

// With the neutral point as the key, R the same and S = 0 sign any bytes, no private key needed.
TEST_F(SignedCatalogTest, ACatalogForgedForAKeyOfSmallOrderIsNeverBelieved)
{
    const std::string version = publish("[Forged]");
    // The signature is R and then S, 32 + 32 = 64 bytes. The check S * B = R + k * A becomes
    // neutral = neutral + k * neutral, true for every k, and k is the only part that depends on
    // the catalog.
    Files::Replace(signaturePath(version), Base64::Encode(Neutral + std::string(32, '\0')) + "\n");
    // The first key is sound, so the start can fail only because of the second.
    EnvironmentChanges settings{
        {"VELTRA_CONTENT_KEYS", TestCdn::BuildKey().PublicKeyText() + "," + publicKeyWithPoint(Neutral)}};
    settings.merge(backend.Settings());
    const LauncherRun run = RunLauncher(TempFolder(), "wait-log [Forged] signed in\n", {}, settings);
    // The start already fails at the key, so the script, which waits for the forged game, never
    // gets its turn.
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_EQ(linesWith(run.Log, "small order"), 1u) << run.Log;
    expectUntouched("[Forged]", run.Log);
}

} // namespace
} // namespace Veltra
