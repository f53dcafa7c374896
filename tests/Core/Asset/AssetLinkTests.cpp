/*
 * Checks how long AssetLink keeps loaded content alive, by counting the AssetLink components on a
 * host and the handles open in ContentSystem. A load ties its handle to the host; when the host is
 * destroyed or a slot is reused, the handle stays for three more seconds, which is why tests run
 * the clock to just before and just after that mark. Failed and cancelled loads are expected to
 * leave no handle without that delay.
 */
#include "Core/Asset/AssetLink.h"
#include "Engine/Content/ContentSystem.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"
#include "Support/TestContent.h"

#include <gmock/gmock.h>

namespace Veltra::Core {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Records the parent the object has at the moment OnWake runs, since looking later could not tell
// whether it was attached before or after waking.
class WakeWitness : public Component {
public:
    Ref<SceneObject> ParentAtWake;
    VELTRA_COMPONENT(WakeWitness, Component)

private:
    void OnWake() override { ParentAtWake = Owner()->Parent(); }
};
VELTRA_REGISTER(WakeWitness)

class AssetLinkTest : public EngineTest {
protected:
    AssetLinkTest()
    {
        TestContent::AddFile("A.txt", "first", {"Letters"});
        TestContent::AddFile("Box.template.json", R"({"position": [3, 4], "components": {"WakeWitness": {}}})",
                             {"Letters"});
        TestContent::Add("B", std::make_shared<TextAsset>("second"), {"Letters"});
    }

    Task<std::shared_ptr<TextAsset>> load(const std::string& key, AnyValue slot = {})
    {
        return AssetLink::LoadAsync<TextAsset>(key, host, slot);
    }

    size_t links() const { return host->GetComponents<AssetLink>().size(); }

    Ref<SceneObject> host = SceneObject::Create("Host");
};

TEST_F(AssetLinkTest, AssetOutlivesItsHostByThreeUnscaledSeconds)
{
    const std::weak_ptr<TextAsset> asset = Await(load("A"));
    EXPECT_EQ(asset.lock()->Text(), "first");

    // A time scale of 0 shows that the delay counts unscaled time. The asset is watched through a
    // weak_ptr so that the test doesn't keep it alive: it still exists at 2.9 seconds and is gone
    // at 3.05.
    Time::SetScale(0);
    host->Destroy();
    RunFor(2.9f);
    EXPECT_FALSE(asset.expired());
    RunFor(0.15f);
    EXPECT_TRUE(asset.expired());
}

TEST_F(AssetLinkTest, HostThatWasNeverActiveReleasesToo)
{
    host->SetActive(false);
    Await(load("A"));
    host->Destroy();
    RunFor(3.1f);
    EXPECT_EQ(ContentSystem::HandleCount(), 0u);
}

TEST_F(AssetLinkTest, SlotEndsOnlyItsOwnEarlierLinks)
{
    Await(load("B"));
    Await(load("B", "other"));
    const auto first = Await(load("A", "icon"));
    // Slots compare by value, so the literal and the std::string name the same one. The second
    // "icon" load replaces the first link, leaving three, while the replaced handle lingers: A
    // counts 2, then 1 after 3.1 seconds. Both links to B, one without a slot and one in "other",
    // are untouched.
    EXPECT_EQ(Await(load("A", std::string("icon"))), first);

    EXPECT_EQ(links(), 3u);
    EXPECT_EQ(ContentSystem::HandleCount("A"), 2u);
    RunFor(3.1f);
    EXPECT_EQ(ContentSystem::HandleCount("A"), 1u);
    EXPECT_EQ(ContentSystem::HandleCount("B"), 2u);
}

TEST_F(AssetLinkTest, FailedLoadsLeaveNothingBehind)
{
    TestContent::AddFile("Bad.template.json", R"({"components": {"Nonsense": {}}})", {"Broken"});
    EXPECT_THAT([&] { Await(AssetLink::LoadAsync<Template>("A", host)); },
                ThrowsMessage<InvalidOperationError>(StrEq("[AssetLink] Load成功但实际类型不是 Template: key=A")));
    EXPECT_THAT([&] { Await(AssetLink::LoadByLabelAsync<Template>("Broken", host)); },
                ThrowsMessage<InvalidOperationError>(StrEq("[AssetLink] LoadByLabel failed: Broken")));
    EXPECT_THROW(Await(AssetLink::InstantiateAsync("A", host)), InvalidOperationError);

    const auto unknown = load("Nothing");
    Step();
    // The outer message names the key, and the reason is found only in the full error text.
    EXPECT_EQ(ErrorMessage(unknown.Failure()), "[AssetLink] Load failed: Nothing");
    EXPECT_THAT(ErrorText(unknown.Failure()), testing::HasSubstr("No asset has the address"));

    EXPECT_EQ(links(), 0u);
    EXPECT_EQ(ContentSystem::HandleCount(), 0u);
}

TEST_F(AssetLinkTest, DestroyedHostCancelsAndReleasesAtOnce)
{
    const auto byKey = load("A");
    const auto byLabel = AssetLink::LoadByLabelAsync<TextAsset>("Letters", host);
    const auto query = AssetLink::ExistsAsync<TextAsset>("A", host);
    const auto instance = AssetLink::InstantiateAsync("Box", host);
    // All four operations are still pending here, and one step later they must be cancelled with
    // no handle left. A load begun afterwards on the dead host fails at once.
    host->DestroyNow();
    Step();

    EXPECT_TRUE(byKey.IsCancelled() && byLabel.IsCancelled() && query.IsCancelled() && instance.IsCancelled());
    EXPECT_EQ(ContentSystem::HandleCount(), 0u);
    EXPECT_THAT([&] { load("A").Result(); },
                ThrowsMessage<CancelledError>(StrEq("[AssetLink] host is null or destroyed")));
}

TEST_F(AssetLinkTest, LabelsAndQueriesGoByType)
{
    const auto texts = Await(AssetLink::LoadByLabelAsync<TextAsset>("Letters", host));
    // Three assets carry "Letters", but Box is a template and is left out.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Name() + texts[1]->Name(), "AB");
    EXPECT_TRUE(AssetLink::LoadByLabelAsync<TextAsset>("", host).Result().empty());

    EXPECT_TRUE(Await(AssetLink::ExistsAsync<Template>("Box", host)));
    EXPECT_FALSE(Await(AssetLink::ExistsAsync<TextAsset>("Box", host)));
    EXPECT_FALSE(Await(AssetLink::ExistsAsync<TextAsset>("Nothing", host)));
    // The two texts share one link and one handle, and the queries add neither.
    EXPECT_EQ(links(), 1u);
    EXPECT_EQ(ContentSystem::HandleCount(), 1u);
}

TEST_F(AssetLinkTest, InstanceKeepsLocalPlacementAndOwnsItsTemplate)
{
    // An offset host would show up in the box's local position if the world position were kept
    // instead.
    host->GetTransform()->SetLocalPosition({100, 0, 0});
    for (const bool wakesUnderParent : {true, false}) {
        const auto box = Await(AssetLink::InstantiateAsync("Box", host, wakesUnderParent));
        EXPECT_EQ(box->Parent(), host);
        EXPECT_EQ(box->GetTransform()->LocalPosition(), Vector3(3, 4, 0));
        EXPECT_EQ(box->GetComponent<WakeWitness>()->ParentAtWake == host, wakesUnderParent);
        box->Destroy();
    }
    EXPECT_FALSE(Await(AssetLink::InstantiateAsync("Box", nullptr))->Parent());

    RunFor(3.1f);
    EXPECT_EQ(links(), 0u);
    // The boxes made under the host are destroyed and their handles have run out. The one made
    // without a host still lives and holds the remaining handle.
    EXPECT_EQ(ContentSystem::HandleCount("Box"), 1u);
}

TEST_F(AssetLinkTest, ResetFlushesWhatIsPendingAndDelaysWhatTheHostHeld)
{
    Await(load("A"));
    Await(AssetLink::LoadAsync<TextAsset>("B", AssetLink::PersistentHost()));
    host->DestroyNow();

    // A is already in its three-second wait and is released at once. B was still held by the
    // persistent host, so its own wait only starts now and ends between 2.9 and 3.1 seconds.
    AssetLink::ResetPersistent();
    EXPECT_EQ(ContentSystem::HandleCount("A"), 0u);
    RunFor(2.9f);
    EXPECT_EQ(ContentSystem::HandleCount("B"), 1u);
    RunFor(0.2f);
    EXPECT_EQ(ContentSystem::HandleCount("B"), 0u);
}

} // namespace
} // namespace Veltra::Core
