/*
 * Runs a real DevServer inside the test process and talks to it over HTTP, as a client would. Most
 * tests build a server with just the options they need, send requests to the address it reports
 * and compare status codes or JSON fields. Files served come from the test's temporary folder,
 * while codes and passwords live in the server, so the order of requests matters in the
 * credentials test.
 */
#include "DevServer/DevServer.h"
#include "Engine/Analytics/HttpAnalyticsSdk.h"
#include "Engine/Json/JsonValue.h"
#include "Engine/Net/WebRequest.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace Veltra::Dev {
namespace {

namespace fs = std::filesystem;

struct DevServerTest : EngineTest {
    static WebResponse Get(const std::string& url) { return Await(WebRequest({.Url = url}).Send()); }

    static JsonValue Post(const std::string& url, const std::string& body, const WebHeaders& headers = {})
    {
        WebRequest request({.Method = WebMethod::Post, .Url = url, .Headers = headers, .Body = body});
        return JsonValue::Parse(Await(request.Send()).Body);
    }

    // Unwraps the envelope of the /api routes. The passport routes under /user/v1 keep their
    // status at the top level, so their tests read the answer of Post directly.
    static JsonValue ResultOf(const std::string& url) { return JsonValue::Parse(Get(url).Body)["result"]; }
};

TEST_F(DevServerTest, ServesItsFolderAndNothingElse)
{
    WriteFile("cdn/a/file", "inside");
    // The link lies inside the served folder but leads to a file outside it, so checking only the
    // requested path would not be enough to refuse it.
    fs::create_symlink(WriteFile("secret", "outside"), TempFolder() + "/cdn/link");
    // Declared outside the block because the server's callback holds a reference to it. The lines
    // are read once the server is gone.
    std::vector<std::string> lines;
    {
        const DevServer server({.CdnFolder = TempFolder() + "/cdn",
                                .OnRequestLine = [&](const std::string& line) { lines.push_back(line); }});
        EXPECT_EQ(Get(server.Url() + "/a/file?token=hush").Body, "inside");
        // In order: an absolute path, an encoded parent folder, a link leading out, a folder, a
        // name with an encoded zero byte and one with an encoded line feed. Each must look like a
        // missing file.
        for (const std::string& path : {TempFolder() + "/secret", std::string("..%2Fsecret"), std::string("link"),
                                        std::string("a"), std::string("a/file%00"), std::string("x%0Ay")})
            EXPECT_EQ(Get(server.Url() + '/' + path).StatusCode, 404) << path;

        // The port is cut from the running server's address, so the second server asks for one
        // that is already taken.
        EXPECT_THROW(DevServer({.Port = std::stoi(server.Url().substr(server.Url().rfind(':') + 1))}), IoError);
        Restart();
    }
    // The query is left out of the request line, so the token never gets there. The line feed
    // below stays encoded and cannot split one entry into two.
    EXPECT_EQ(lines.front(), "GET /a/file 200");
    EXPECT_EQ(lines.back(), "GET /x%0Ay 404");
}

TEST_F(DevServerTest, EachUpdatePolicyNamesTheCatalogPackedLast)
{
    // The order of these writes matters, since the catalog written last is the one expected. Its
    // version is reported without the line break.
    WriteFile("cdn/v4/other/catalog.version", "x\n");
    WriteFile("cdn/v4/shop/catalog.version", "new\n");
    // The policy is fixed when a server is built, so each call starts a new one over the same
    // folder.
    const auto infoFor = [&](UpdatePolicy policy) {
        const DevServer server({.CdnFolder = TempFolder() + "/cdn", .Update = policy});
        const JsonValue info =
            ResultOf(server.Url() + "/api/get-app-info?app_version=1.4.2&issue_channel=shop")["data"];
        Restart();
        return info;
    };

    const JsonValue hotFix = infoFor(UpdatePolicy::HotFix);
    EXPECT_FALSE(hotFix.Contains("app_update"));
    EXPECT_EQ(hotFix["res_update"]["patch_version"].AsText(), "new");

    // None repeats the version that the client sent, 1.4.2, while the other two name a higher one.
    // They differ only in the force flag, and the patch version is present in all three.
    const struct {
        UpdatePolicy policy;
        const char* latest;
        bool isForced;
    } cases[] = {{UpdatePolicy::None, "1.4.2", false},
                 {UpdatePolicy::Recommended, "2.0.0", false},
                 {UpdatePolicy::Forced, "2.0.0", true}};
    for (const auto& c : cases) {
        const JsonValue update = infoFor(c.policy)["app_update"];
        EXPECT_EQ(update["latest_app_version"].AsText(), c.latest);
        EXPECT_EQ(update["force"].AsBool(), c.isForced);
        EXPECT_EQ(update["latest_patch_version"].AsText(), "new");
    }
}

TEST_F(DevServerTest, ChecksSignaturesOfFormsOfAnySize)
{
    const DevServer server({.SigningSecret = "k"});
    const auto codeFor = [&](const std::string& form) {
        return Post(server.LogUrl() + "datalog/login", form,
                    {{"Content-Type", "application/x-www-form-urlencoded"}})["result"]["code"]
            .AsInt32();
    };
    // sha1sum of "a=&b=x y&c=ccc...&sign=&k".
    const std::string form = "sign=b1d6748990fe003b2b931883bd73b826d7d3aa45&b=x+y&a=&c=" + std::string(20000, 'c');
    EXPECT_EQ(codeFor(form), 0);
    // One more letter changes the signed text, so the old signature no longer fits. An empty
    // signature is refused as well.
    EXPECT_EQ(codeFor(form + 'c'), 10002);
    EXPECT_EQ(codeFor("sign=&a="), 10002);
}

TEST_F(DevServerTest, TakesTheAnalyticsSdksBatches)
{
    // Sends the request lines to the log, where the test waits for the batch to show up as
    // answered.
    const DevServer server({.OnRequestLine = &Log::Info});
    HttpAnalyticsSdk sdk;
    sdk.Start("app", server.Url());
    sdk.Track("level_end", {});
    FrameLoop::Step(60);
    StepUntil([&] { return Logged("POST /analytics/batch 200") > 0; });
    EXPECT_EQ(Logged("refused"), 0);
}

TEST_F(DevServerTest, RefusesCredentialsThatItDidNotIssue)
{
    const DevServer server({});
    const auto passport = [&](const std::string& route, const std::string& body) {
        return Post(server.Url() + "/user/v1/auth/official/" + route, body)["status"].AsInt32();
    };
    const std::string reset = R"({"mobile_phone":"1","code":"123456","password_new":"p"})";
    // These calls build on each other. A code must be requested first, a wrong guess does not use
    // it up, and the first successful reset does. The password set by that reset is then the only
    // one of the two tried that logs in.
    EXPECT_EQ(passport("resetPassword", reset), 10010) << "no code was sent";
    EXPECT_EQ(passport("code", R"({"mobile_phone":"1"})"), 0);
    EXPECT_EQ(passport("loginByCode", R"({"mobile_phone":"1","code":"654321"})"), 10010);
    EXPECT_EQ(passport("resetPassword", reset), 0);
    EXPECT_EQ(passport("resetPassword", reset), 10010) << "the code is used up";
    EXPECT_EQ(passport("loginByPassword", R"({"mobile_phone":"1","password":"q"})"), 10010);
    EXPECT_EQ(passport("loginByPassword", R"({"mobile_phone":"1","password":"p"})"), 0);
    EXPECT_EQ(passport("code", "<html>"), 10001);
    EXPECT_EQ(Post(server.Url() + "/user/v1/profile/nickname/set", R"({"nickname":"n"})", {{"token", "x"}})["status"]
                  .AsInt32(),
              10011);

    EXPECT_EQ(ResultOf(server.Url() + "/api/sdk-login?sdk_channel=official&platform_token=x")["code"].AsInt32(), 10011);
    EXPECT_EQ(ResultOf(server.Url() + "/api/sdk-login?sdk_channel=apple_id&platform_token=")["code"].AsInt32(), 10010);
    EXPECT_EQ(ResultOf(server.Url() + "/api/sdk-login?sdk_channel=guest&sid=x")["code"].AsInt32(), 50002);
    // An empty session header gets the same code as the unknown session above.
    EXPECT_EQ(Post(server.Url() + "/api/account/delete", "", {{"X-Sid", ""}})["result"]["code"].AsInt32(), 50002);
}

} // namespace
} // namespace Veltra::Dev
