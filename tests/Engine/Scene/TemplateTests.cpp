/*
 * Templates and scenes are written as JSON resources, loaded, and compared with the objects they
 * become. Card has one field for each kind of value under test: number, colour, references to
 * objects and a text resource. The last test carries a whole scene change from boot to unloading,
 * where each step depends on the one before.
 */
#include "Engine/Content/Resources.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/Scene/Template.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Veltra {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Card : Component {
    int32_t Cost = 0;
    Color Tint;
    Ref<Transform> Icon;
    Ref<Card> Next;
    std::shared_ptr<TextAsset> Story;
    VELTRA_COMPONENT(Card, Component, Cost, Tint, Icon, Next, Story)

    bool SawTableOnWake = false;
    // In the scene test Table stands after the card, so this is true only if the scene is complete
    // before anything wakes.
    void OnWake() override { SawTableOnWake = static_cast<bool>(Scene::Find("Table")); }
};
VELTRA_REGISTER(Card)

using Templates = EngineTest;

TEST_F(Templates, AFileBecomesCopiesThatPointIntoThemselves)
{
    AddResource("Story.txt", "once");
    AddResource("Card.template.json", R"({
        "size": [100, 40], "components": {"Card": {"Cost": 3, "Tint": "#FF000080", "Icon": "Icon", "Story": "Story"}},
        "children": [{"name": "Icon", "margins": [10, 0, 20, 0]}]})");
    // Both children start from Card and override parts of it. B's entry for "Icon" amends the icon
    // it already has and does not add a second one.
    AddResource("Hand.template.json", R"({"children": [
        {"name": "A", "from": "Card", "components": {"Card": {"Next": "B", "enabled": false}}},
        {"name": "B", "from": "Card", "size": [200, 40], "anchor": [1, 1], "position": [5, 6],
         "components": {"Card": {"Cost": 9}}, "children": [{"name": "Icon", "active": false}]}]})");

    const auto hand = Resources::Load<Template>("Hand")->Instantiate();
    Await(Resources::UnloadUnused());
    // What remains is the story, which the cards still hold. The templates are free to go once
    // their copies exist.
    EXPECT_EQ(Resources::LoadedCount(), 1u);

    const auto a = hand->Find("A")->GetComponent<Card>();
    // "B" in the file became a reference to the sibling within this copy.
    ASSERT_EQ(a->Next, hand->Find("B")->GetComponent<Card>());
    EXPECT_EQ(hand->Name(), "Hand");
    EXPECT_FALSE(a->IsEnabled());
    EXPECT_EQ(a->Cost, 3);
    EXPECT_EQ(a->Tint.r, 1);
    EXPECT_EQ(a->Story->Text(), "once");
    // Margins of 10 and 20 leave 70 of 100. In B, 200 wide, the same margins leave 170.
    EXPECT_EQ(a->Icon->Size(), Vector2(70, 40));

    const auto b = a->Next;
    EXPECT_EQ(b->Cost, 9);
    EXPECT_EQ(b->GetTransform()->AnchoredPosition(), Vector2(5, 6));
    EXPECT_EQ(b->Icon->Owner()->Path(), "Hand/B/Icon");
    EXPECT_EQ(b->Icon->Size(), Vector2(170, 40));
    EXPECT_FALSE(b->Icon->Owner()->IsActive());
}

TEST_F(Templates, AMistakeNamesTheFileAndThePlace)
{
    // These cover unknown names, a string for a number, references that lead nowhere or to an
    // object without the component, a position that is too short, and a template built from
    // itself.
    const struct {
        const char* child;
        const char* place;
    } cases[] = {
        {R"("components": {"Crad": {}})", "Bad/X: unknown component \"Crad\""},
        {R"("components": {"Card": {"Cots": 1}})", "Cots"},
        {R"("components": {"Card": {"Cost": "1"}})", "Bad/X.Card.Cost"},
        {R"("components": {"Card": {"Icon": "Nowhere"}})", "Bad/X.Card.Icon"},
        {R"("components": {"Card": {"Next": "Bad"}})", "has no Card"},
        {R"("components": {"Card": {"Story": "Lost"}})", "no TextAsset \"Lost\""},
        {R"("sise": [1, 2])", "children[0]"},
        {R"("position": [1])", "Bad/X: \"position\""},
        {R"("from": "Bad")", "depends on itself"},
    };
    for (const auto& c : cases) {
        // The same name is used again for every case, so a failed load must not be remembered.
        AddResource("Bad.template.json", std::string(R"({"children": [{"name": "X", )") + c.child + "}]}");
        EXPECT_THAT([] { Resources::Load<Template>("Bad"); },
                    ThrowsMessage<FormatError>(AllOf(HasSubstr("Bad.template.json"), HasSubstr(c.place))));
    }
    // An absent file is no mistake and gives null instead of an exception.
    EXPECT_EQ(Resources::Load<Template>("Absent"), nullptr);
}

TEST_F(Templates, ASceneReplacesAllButWhatIsKept)
{
    // The first entry is the boot scene.
    AddResource("Settings/Scenes.json", R"(["S/Home", "S/Game"])");
    AddResource("S/Home.scene.json", R"({"children": [{"name": "Door"}, {"name": "Music"}]})");
    AddResource("S/Game.scene.json",
                R"({"children": [{"name": "Ace", "components": {"Card": {}}}, {"name": "Table"}]})");
    SceneLoader::LoadBootScene();
    // Moves Music out of reach of the scene change. Door stays behind and goes with its scene.
    Scene::Find("Music")->KeepAcrossScenes();

    // The name is found without its folder and regardless of case.
    const auto loading = SceneLoader::LoadAsync("game");
    loading->AllowActivation = false;
    Step(5);
    // While activation is held back, progress waits at 0.9 and the old scene stays in place.
    EXPECT_EQ(loading->Progress, 0.9f);
    EXPECT_TRUE(Scene::Find("Door"));

    loading->AllowActivation = true;
    Step();
    EXPECT_TRUE(loading->IsDone);
    EXPECT_FALSE(Scene::Find("Door"));
    EXPECT_TRUE(Scene::FindFirst<Card>()->SawTableOnWake);

    // Home was replaced by the load, so there is nothing to unload.
    EXPECT_EQ(SceneLoader::UnloadAsync("Home"), nullptr);
    const auto unloading = SceneLoader::UnloadAsync("Game");
    Step();
    EXPECT_TRUE(unloading->IsDone);
    // Music is the one root left, having outlived both scenes.
    EXPECT_EQ(Scene::Roots().size(), 1u);
    EXPECT_THROW(SceneLoader::Load("Shop"), ArgumentError);
}

} // namespace
} // namespace Veltra
