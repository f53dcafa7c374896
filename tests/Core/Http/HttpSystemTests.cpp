#include "Core/Http/HttpSystem.h"
#include "Core/Http/UrlBuilder.h"
#include "Engine/Scene/Scene.h"
#include "Support/HttpAnswers.h"

#include <gmock/gmock.h>

namespace Veltra::Core {
namespace {

struct HttpSystemTest : EngineTest {
    TestServer server;
    HttpAnswers answers;

    HttpSystemTest() { server.Answer("/a", TestReply::Ok("你好😀")); }

    HttpBuilder To(const std::string& url)
    {
        return HttpSystem::Create(url).OnSuccess(answers.Success()).OnFailure(answers.Failure());
    }
};

TEST_F(HttpSystemTest, ChoicesReachTheWire)
{
    const auto to = [&](const char* target = "/a") { return To(server.Url(target)); };
    const struct {
        HttpBuilder builder;
        const char* wire;
    } cases[] = {
        {to().AddQuery("a", 1).AddQuery("", 2).AddQuery({{"b c", "x&y"}, {"n", nullptr}, {"t", true}}),
         "GET ?a=1&b+c=x%26y&n=&t=True [(absent)] "},
        {to("/a?z=0").AddQuery("a", 1).Content(ContentType::JSON), "GET ?z=0&a=1 [application/json] "},
        {to().WithPost(), "POST ? [application/x-www-form-urlencoded] "},
        {to().WithPost().WithBody("raw"), "POST ? [application/json] raw"},
        {to().WithPost()
             .WithBody("raw")
             .AddFormField("i", 5)
             .AddFormField("l", int64_t{5})
             .AddFormField("b", true)
             .AddFormField("n", nullptr),
         "POST ? [multipart/form-data] i=5&l=5&b=1&n="},
        {to().WithPost().Content(ContentType::X_WWW_FORM_URLENCODED).WithForm({}).AddFormField("k", "v"),
         "POST ? [application/x-www-form-urlencoded;charset=UTF-8] k=v"},
        {to().WithPut().AddFormField("k", "v").AddHeader("content-type", "text/plain").WithJson("{}"),
         "PUT ? [application/json] {}"},
        {to().WithDelete(), "DELETE ? [(absent)] "},
    };
    for (const auto& c : cases) {
        c.builder.Send();
        EXPECT_EQ(answers.Next(), "ok:你好😀");
        const TestRequest got = server.LastRequest();
        EXPECT_EQ(Format("{0} ?{1} [{2}] {3}", got.Method, got.Query, got.Header("Content-Type"), got.Body), c.wire);
    }
}

TEST_F(HttpSystemTest, LogsNeitherQueryNorResponse)
{
    HttpSystem::Send(server.Url("/a?token=hush"), HttpData::Allocate(MethodType::GET, {{"X-A", "1"}}),
                     {{"x-a", "2"}, {"", "3"}}, answers.Success(), answers.Failure());
    answers.Next();
    EXPECT_EQ(server.LastRequest().Header("X-A"), "2");
    EXPECT_EQ(Logged("Request url: " + server.Url("/a"), LogLevel::Warning), 1);
    EXPECT_EQ(Logged("Response data: 4 url: " + server.Url("/a ")), 1);
    EXPECT_EQ(Logged("hush") + Logged("你好"), 0);
}

TEST_F(HttpSystemTest, FailuresCarryTheirCodes)
{
    To("").Send();
    EXPECT_EQ(answers.Next(), "-200:url_empty");
    HttpSystem::Send(server.Url("/a"), std::nullopt, {{"X-A", "1"}}, answers.Success(), answers.Failure());
    EXPECT_EQ(answers.Next(), "-201:data_null");
    To(server.Url("/missing")).Send();
    EXPECT_EQ(answers.Next(), "404:HTTP status 404");
    EXPECT_EQ(Logged("Response failed Reason: HTTP status 404 - Response Code: 404", LogLevel::Error), 1);
    To(TestServer::DeadUrl()).Send();
    EXPECT_THAT(answers.Next(), testing::StartsWith("0:"));

    EXPECT_THROW(To(server.Url("/a")).Content(ContentType{7}).Send(), InvalidContentTypeException);
    EXPECT_EQ(HttpData::Allocate(MethodType::GET).WithTimeout(-5).TimeoutSeconds(), 0);
    EXPECT_EQ(HttpData::Allocate(MethodType::GET).WithTimeout(75).TimeoutSeconds(), 60);
}

TEST_F(HttpSystemTest, ADestroyedRunnerDropsItsRequestsAndIsReplaced)
{
    server.Hold();
    To(server.Url("/dropped")).Send();
    StepUntil([&] { return !server.Requests().empty(); });
    Scene::Find("---[HttpSystem]---")->DestroyNow();
    server.Release();

    To(server.Url("/a")).Send();
    EXPECT_EQ(answers.Next(), "ok:你好😀");
}

TEST(UrlBuilder, AppendsEscapedEntriesAndProviders)
{
    struct Language : IQueryParamsProvider {
        void Build(UrlBuilder& builder) override { builder.Add("lang", "zh CN"); }
    };
    EXPECT_EQ(UrlBuilder::Create("u").Add("", 1).Build(), "u");
    EXPECT_EQ(UrlBuilder::Create("u").Add("f", 0.5f).AddProvider<Language>().Build(), "u?f=0.5&lang=zh+CN");
    EXPECT_EQ(UrlBuilder::Create("u?a=1").Add("b", nullptr).Build(), "u?a=1&b=");
}

} // namespace
} // namespace Veltra::Core
