/*
 * Shows counters, timers, rewards and a collecting animation on one gallery page. A tap on
 * `BtnCollect` runs `collect`, which sends six coins flying to `Purse`; `count` books each
 * arrival, and `gainLevel` moves the bar when the flight is complete. `_points` holds the running
 * total that `placeOf` turns into a stage, and `_isCollecting` keeps a second collection from
 * starting before the bar has come to rest.
 */
#include "AOT/AOTEntry.h"
#include "Core/Logger/VLogger.h"
#include "Core/Touch/TouchSystem.h"
#include "Core/Touch/TweenPunch.h"
#include "Core/UI/Agreement/AgreementFacade.h"
#include "Core/UI/Reward/RewardItemListBuilder.h"
#include "Core/UI/Tab/Com_TabBasePage.h"
#include "Core/UI/Text/UIExtension.h"
#include "Core/UI/Widget/Com_ProgressDisplayer.h"
#include "Core/UI/Widget/Com_ResourceFly.h"
#include "Core/UI/Widget/Com_Timer.h"
#include "Core/Window/InfoWindowBase.h"
#include "Core/Window/WindowBindComponent.h"
#include "Core/Window/WindowMgr.h"
#include "Engine/Content/Resources.h"
#include "Engine/Scene/ComponentRegistry.h"
#include "HOT/Fly/FlySystem.h"

namespace HotUpdate {

using namespace Veltra;
using namespace Veltra::Core;
using HOT::FlySystem;

struct RewardInfoBindComponent : WindowBindComponent {
    Ref<UI::TextPro> TxtCount;

    VELTRA_COMPONENT(RewardInfoBindComponent, WindowBindComponent, TxtCount)
};
VELTRA_REGISTER(RewardInfoBindComponent)

/// Tells what a gem is. Its data is the number of gems that the reward gives.
struct UI_RewardInfo : InfoWindowBase {
    // The base class sets itself up first; then the count that `RewardCell` passed on opening goes
    // into the text.
    void InitUI() override
    {
        InfoWindowBase::InitUI();
        UIExtension::SetTextLng(GetSceneObject()->GetComponent<RewardInfoBindComponent>()->TxtCount,
                                "GALLERY_GEM_COUNT", GetData<int32_t>());
    }
};

struct RewardCell : Com_RewardItemBase {
    // The values index `icons` below, so a new kind needs its picture at the same place in that
    // array.
    enum Kind { Coin, Gem, Star };

    Task<std::shared_ptr<Sprite>> GetIconByRewardType() override
    {
        constexpr const char* icons[] = {"Art/Coin", "Art/Gem", "Art/Star"};
        co_return Resources::Load<Sprite>(icons[Reward()->RewardType]);
    }

    // Only gems answer a tap, because the window that opens describes gems and nothing else.
    bool IsCanClickByRewardType() override { return Reward()->RewardType == Gem; }
    void OnClickByRewardType() override
    {
        // `UI_RewardInfo` reads this back as an `int32_t`, so the two must agree on the type.
        WindowMgr::I().OpenWindow<UI_RewardInfo>(WindowParameter::WithData(Reward()->Value)).Forget();
    }
};
VELTRA_REGISTER(RewardCell)

class WidgetPage : public Com_TabBasePage {
    static constexpr const char* Sparkle = "Gallery/Sparkle";
    /// What fills each stage of the bar `Level`, in points: every coin that lands in the purse is one.
    static constexpr int32_t Stages[] = {10, 20, 40};

    void OnFirstEnter() override
    {
        FlySystem::I().Init(AOT::AOTEntry::I().RootFly()->Owner());
        FlySystem::I().InitObjPool({Sparkle}).Forget();
        Counter->SetValue(1200);
        Level->InitStageRequiredValues({std::begin(Stages), std::end(Stages)});
        // The 7 points at the start give stage 0 and value 7, so the bar opens at 7 of 10.
        const auto [stage, value] = placeOf(_points);
        Level->SetProgress(stage, value);
        // Durations are in seconds: three hours here, which needs the format with hours, and ten
        // minutes on the next line.
        TextTimer->WithDuration(3 * 3600).WithFormatTemplate(TimeTools::FMT_HH_MM_SS).StartTimer();
        ImageTimer->WithDuration(600).WithFormatTemplate(TimeTools::FMT_MM_SS).StartTimer();
        showRewards();
        TouchSystem::I().OnClick(BtnCollect, {this, &WidgetPage::collect}).OnClick(BtnAgreement, [](const auto&) {
            AgreementFacade::ShowUser();
        });
    }

    // Builds the cells from the pattern `Reward`. Coins are listed twice, as 100 and 50, which
    // gives the merging of equal rewards something to work on.
    void showRewards()
    {
        auto builder = RewardItemListBuilder::Create({});
        builder.WithParent(Rewards).WithRewardItemPrefab(Reward).WithMergeSameReward(true);
        for (const auto& [kind, value] :
             {std::pair{RewardCell::Coin, 100}, {RewardCell::Gem, 5}, {RewardCell::Coin, 50}, {RewardCell::Star, 3}})
            builder.AddReward(std::make_shared<RewardData>(RewardData{kind, kind, value}));
        // The cells are switched on here, so they show even if the pattern is kept inactive.
        for (const auto& cell : builder.Build())
            cell->Owner()->SetActive(true);
    }

    void collect(const Ref<SceneObject>&)
    {
        // Reads and sets the flag in one step: the first tap gets false and goes on, and later
        // ones return until `gainLevel` clears it.
        if (std::exchange(_isCollecting, true))
            return;
        const auto coins = Coins->SetDataWithNode(Coin, 6).GetIcons();
        // Notes where each coin lies before the flight is set up, so each sets off from its own
        // place.
        std::vector<Vector3> starts;
        for (const auto& coin : coins)
            starts.push_back(coin->GetTransform()->Position());

        // Flights are in world units, which the canvas's scale turns into those of the template.
        FlySystem::I()
            .Create()
            .SetSpawner(std::make_shared<HOT::ExistingObjectsSpawner>(coins))
            .SetCustomPositions(starts, {})
            .To(Purse)
            .UseBezier(400 * GetTransform()->WorldScale().x, HOT::CurveDirection::Left)
            .SetHideOnArrive()
            .SetFlyInParticle(Sparkle)
            .OnItemArrive(Action<Ref<SceneObject>, int32_t>(this, &WidgetPage::count))
            .OnComplete({this, [this] { gainLevel().Forget(); }})
            .Start();
    }

    // Called for each coin that lands: 25 on the counter but a single point on the bar. The six
    // coins of one collection add 150 and 6 points, which takes the counter from 1200 to 1350 the
    // first time.
    void count(Ref<SceneObject>, int32_t)
    {
        Counter->SetValue(Counter->value() + 25);
        ++_points;
        TweenPunch::PlayScale(Purse);
    }

    /// The stage that `points` reach and how far into it. Past the last stage the bar stays full.
    static std::pair<int32_t, int32_t> placeOf(int32_t points)
    {
        const int32_t last = std::ssize(Stages) - 1;
        int32_t stage = 0;
        // Takes off the cost of each stage that is filled. 13 points leave 3 in stage 1, exactly
        // 10 give stage 1 at 0, and 35 go through 25 to 5 in stage 2. Stopping at `last` keeps the
        // index within `Stages`.
        for (; stage < last && points >= Stages[stage]; ++stage)
            points -= Stages[stage];
        // The cap matters only in the last stage: 75 points leave 45 there, shown as 40.
        return {stage, std::min(points, Stages[stage])};
    }

    // Works out the place afresh from `_points`, which `count` has raised during the flight. After
    // the first collection that is 13 points, logged as level 2 at 3/20, since stages count from
    // 0.
    Task<> gainLevel()
    {
        const auto [stage, value] = placeOf(_points);
        VLOG_INFO(
            Format("[Gallery] collected {0}, level {1} at {2}/{3}", Counter->value(), stage + 1, value, Stages[stage]));
        co_await Level->AnimateProgressAsync(stage, value, 0.6f);
        // Cleared only after the wait, so a new collection can't move the bar while it is still
        // being animated.
        _isCollecting = false;
    }

    Ref<SceneObject> Purse, Coin, BtnCollect, Rewards, Reward, BtnAgreement;
    Ref<Com_ImageLabelPro> Counter;
    Ref<Com_ResourceFly> Coins;
    Ref<Com_TimerWithTextPro> TextTimer;
    Ref<Com_TimerWithImageLabelPro> ImageTimer;
    Ref<Com_ProgressDisplayer> Level;
    /// Some to begin with, so that the first collection already fills a stage.
    int32_t _points = 7;
    // True from the tap that starts a collection to the end of the bar's animation.
    bool _isCollecting = false;

    VELTRA_COMPONENT(WidgetPage, Com_TabBasePage, Purse, Coin, BtnCollect, Rewards, Reward, BtnAgreement, Counter,
                     Coins, TextTimer, ImageTimer, Level)
};
VELTRA_REGISTER(WidgetPage)

} // namespace HotUpdate
