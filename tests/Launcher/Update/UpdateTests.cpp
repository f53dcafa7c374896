/*
 * Plays the launcher by script against a test backend and judges each update case by the log it
 * leaves. The backend's app-info answer sets the kind of update, the script taps one button and
 * then waits for the sample's running line. The log then shows whether a page was opened and
 * whether the game started.
 */
#include "Support/HttpAnswers.h"
#include "Support/ScriptedLaunchTest.h"

namespace Veltra {
namespace {

using namespace testing;
using Dev::UpdatePolicy;
using UpdateTest = ScriptedLaunchTest;

// Stands for an opened page in the log; the address follows it after a colon and a space.
const std::string OpenedPage = "[UrlHandler] No window, so only recorded";
const std::string Running = "[Sample] running";

TEST_F(UpdateTest, EachButtonOfEachKindDecidesThePageAndTheLaunch)
{
    const struct {
        UpdatePolicy policy;
        std::string button;
        bool opensPage, runsGame;
    } cases[] = {
        {UpdatePolicy::HotFix, "BtnGo", false, true},         {UpdatePolicy::HotFix, "BtnClose", false, true},
        {UpdatePolicy::Recommended, "BtnUpdate", true, true}, {UpdatePolicy::Recommended, "BtnClose", false, true},
        {UpdatePolicy::Forced, "BtnUpdate", true, false},     {UpdatePolicy::Forced, "BtnClose", true, false},
    };
    // For a hot fix both buttons lead into the game, while for a forced update both open the page
    // and neither does.
    for (const auto& c : cases) {
        const std::string log = Play(TestBackend(c.policy), "tap " + c.button + "\nwait-log " + Running);
        EXPECT_EQ(Strings::Contains(log, OpenedPage), c.opensPage) << log;
        EXPECT_EQ(Strings::Contains(log, Running), c.runsGame) << log;
    }
}

TEST_F(UpdateTest, WithoutAnAddressAForcedUpdateQuitsAndAnOlderVersionGoesOn)
{
    TestBackend backend;
    const std::string script = "tap BtnUpdate\nwait-log " + Running;
    backend.AnswerOnce(AppInfoRoute, Envelope(R"({"app_update":{"force":true}})"));
    EXPECT_THAT(Play(backend, script), AllOf(HasSubstr("强更缺少download_url"), Not(HasSubstr(Running))));
    EXPECT_THAT(backend.RequestsWith("/files/"), IsEmpty());

    backend.AnswerOnce(AppInfoRoute, Envelope(R"({"app_update":{"latest_app_version":"0.0.1"}})"));
    EXPECT_THAT(Play(backend, script), AllOf(HasSubstr(Running), Not(HasSubstr(OpenedPage))));
}

TEST_F(UpdateTest, AForcedUpdateHandsOnlyAWebAddressOn)
{
    const struct {
        std::string url;
        bool isHandedOn;
    } cases[] = {
        {"smb://192.0.2.1/share", false}, {"sftp://192.0.2.1/a", false},         {"ssh://192.0.2.1", false},
        {"javascript:alert(1)", false},   {"mailto:player@example.test", false}, {"HTTPS://example.test/app", true},
    };
    for (const auto& c : cases) {
        TestBackend backend;
        // The address is pasted into the JSON unescaped, so a row must not hold quotes or
        // backslashes.
        backend.AnswerOnce(AppInfoRoute, Envelope(R"({"app_update":{"force":true,"download_url":")" + c.url + "\"}}"));
        const std::string log = Play(backend, "tap BtnUpdate\nwait-log " + Running);
        // The upper-case row shows that the scheme is matched regardless of case and that the
        // address is handed on as written.
        EXPECT_EQ(Strings::Contains(log, OpenedPage + ": " + c.url), c.isHandedOn) << log;
        EXPECT_EQ(Strings::Contains(log, "[UrlHandler] Refused to open \"" + c.url + "\""), !c.isHandedOn) << log;
        EXPECT_FALSE(Strings::Contains(log, Running)) << log;
    }
}

} // namespace
} // namespace Veltra
