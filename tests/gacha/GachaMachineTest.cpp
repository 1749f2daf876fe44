// The chara machine of the Gacha scene with its own templates: loads held until the test hands
// them over, frames on the harness's manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Common/Extensions/RectTransformExtensions.h"
#include "Common/Network/Http/Protocol/GachaLotteryResponse.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Gacha/Data/GachaInfo.h"
#include "Scenes/Gacha/Machine/CharaGachaMachine.h"
#include "Scenes/Gacha/Performance/GachaResultPerformance.h"
#include "Scenes/Gacha/Result/GachaResultPanel.h"
#include "Scenes/Gacha/Result/UICharaGachaResult.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/framework/SoundFixture.h"

namespace Zavel::Scenes::Gacha::Machine {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Extensions::CreateStretchedChild;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// Step counts below are in frames, sixty to the second: a fade of 0.5 lasts 30 of them, and
// kSecond / 4 stops after 15, halfway through it.
constexpr int kSecond = 60;

// Builds the server's answer with one card per name, in the order given. The id is fixed, and it
// is the one the back callback is expected to hand over.
Protocol::GachaLotteryResponse Draw(std::vector<std::string> names) {
    Protocol::GachaLotteryResponse res;
    res.gachaId = "gacha_0001";
    // The list is optional, so it has to be made present first. With no names the answer would
    // then hold an empty list, not a missing one.
    res.charaCardList.emplace();
    for (auto& name : names) {
        Protocol::Data::GachaCharaCardData card;
        card.name = std::move(name);
        res.charaCardList->push_back(card);
    }
    return res;
}

// The sound base comes first, so it is set up before the chrome fixture and taken down after it.
// The constructor wires the machine's parents by hand, and each test then drives the machine
// through Start, released loads and stepped frames.
struct GachaMachineTest : framework_test::SoundSetUp, chrome_test::ChromeFixture {
    GachaMachineTest() {
        engine::SceneObject& canvas = Screen();
        machine = engine::SceneObject::Create("Machines")->AddComponent<CharaGachaMachine>();
        machine->mainParent = CreateStretchedChild("MainParent", canvas);
        machine->machineParent = CreateStretchedChild("MachineParent", canvas);
        machine->machineParent->AddComponent<engine::CanvasGroup>();
        // A child of machineParent, not of the canvas, so a result on screen shares that parent's
        // fade and is hidden whenever that parent is inactive.
        machine->resultParent = CreateStretchedChild("ResultParent", *machine->machineParent);
        machine->performanceParent = CreateStretchedChild("PerformanceParent", canvas);
    }
    ~GachaMachineTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // Only starts the task. Nothing gets past the loading until the test releases the held loads
    // and steps frames. The callback captures the fixture and notes each return to the main view.
    void Start(const Protocol::GachaLotteryResponse& res) {
        machine->StartTask(machine->PlayGachaResultPerformance(
            res, info, nullptr, [this](GachaMachine& from, const std::string& gachaId) {
                EXPECT_EQ(&from, machine.Get());
                backs.push_back(gachaId);
            }));
    }
    // The performance waits for its flick; its skip button ends it.
    void Skip() {
        // Reads the performance object straight away, so call this only after the fade has ended
        // and the performance has been made.
        auto* performance =
            machine->gachaResultPerformanceGO->GetComponent<Performance::GachaResultPerformance>();
        // A failed ASSERT leaves only this helper, and the calling test runs on to its own checks.
        ASSERT_NE(performance, nullptr);
        h.Tap(0, ScreenPoint(performance->skipButton->Owner()));
        h.StepFrames(chrome_test::kReleaseFrames);
    }
    engine::Vec2 ScreenPoint(engine::SceneObject& target) {
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (0, 0) and
        // (100, 40) give (50, 20). The canvas then turns that point into the screen point a tap
        // needs.
        const auto corners = engine::RectTransform::Of(target).WorldCorners();
        return target.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }
    float Alpha() const {
        return machine->machineParent->GetComponent<engine::CanvasGroup>()->Alpha();
    }

    // Installed by the member initializer, which runs before the constructor body, so recording is
    // already on when the machine is created. The destructor uninstalls it.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    // The cards of the draw's result, in order, and whether each is shown.
    std::vector<bool> ShownCards() const {
        auto* result = machine->gachaResultGO->GetComponent<Result::UICharaGachaResult>();
        std::vector<bool> shown;
        // Hidden cards are listed too, as false. Comparing with {true, true} therefore demands
        // exactly two cards, both shown; a spare hidden third would make the vectors differ.
        for (const auto& card : result->ActivePanel()->CardList()) {
            shown.push_back(card->ActiveSelf());
        }
        return shown;
    }

    Data::GachaInfo info;
    engine::Ref<CharaGachaMachine> machine;
    // One entry per call of the back callback, so the size tells how often the machine went back
    // and not just whether it did.
    std::vector<std::string> backs;
};

// Follows one machine through a first draw, a play-again over the old result, the footer's back
// button and the final cleaning. Each stage needs the state the one before it left.
TEST_F(GachaMachineTest, FadesExactlyItsTimeThenPlaysAndShowsTheResultInItsRoot) {
    machine->fadeOutTime = 0.5f;
    Start(Draw({"card_a", "card_b"}));
    EXPECT_EQ(stopper->StopCount(), 1) << "touches wait for both templates";
    // Both paths must be pending before either is handed over, which shows that the templates are
    // requested together and not one after the other.
    ASSERT_EQ(loads->PendingPaths().size(), 2u);
    loads->ReleaseAll();
    h.StepFrames(kSecond / 4);
    EXPECT_TRUE(machine->machineParent->ActiveSelf());
    EXPECT_LT(Alpha(), 1.0f);
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_TRUE(machine->mainParent->ActiveSelf());
    EXPECT_EQ(stopper->StopCount(), 1);

    // 15 + 17 = 32 frames since the release, two more than the 30 the fade takes.
    h.StepFrames(kSecond / 4 + 2);
    EXPECT_EQ(stopper->StopCount(), 0) << "released once, before the performance plays";
    EXPECT_FALSE(machine->mainParent->ActiveSelf());
    EXPECT_EQ(Alpha(), 1.0f) << "the next draw starts from full opacity";
    Skip();
    h.StepFrames(kSecond);
    EXPECT_EQ(machine->gachaResultPerformanceGO.Get(), nullptr) << "gone once it finished";
    ASSERT_NE(machine->gachaResultGO.Get(), nullptr);
    EXPECT_TRUE(machine->machineParent->ActiveSelf());
    EXPECT_TRUE(machine->gachaResultGO->ActiveInHierarchy());
    EXPECT_EQ(ShownCards(), (std::vector<bool>{true, true}));

    // A play-again keeps the old result on screen until its own fade has ended.
    engine::Ref<engine::SceneObject> old = machine->gachaResultGO;
    // The fade time set at the top still holds, so the same frame counts apply to the second draw.
    Start(Draw({"card_c"}));
    loads->ReleaseAll();
    h.StepFrames(kSecond / 4);
    // The reference does not keep its object alive: it turns false once the object is destroyed.
    // Testing it first avoids a call on a dead object, and below it proves that the old result is
    // really gone and not just hidden.
    EXPECT_TRUE(old && old->ActiveInHierarchy());
    h.StepFrames(kSecond / 4 + 2);
    EXPECT_FALSE(old);
    Skip();
    h.StepFrames(kSecond);
    ASSERT_NE(machine->gachaResultGO.Get(), nullptr);
    EXPECT_EQ(ShownCards(), std::vector<bool>{true}) << "the new draw's one card";

    // The footer's back button leaves once, however often it is tapped.
    auto* footer = machine->gachaResultGO->GetComponentInChildren<Scenes::Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    EXPECT_FALSE(footer->centerButton->Owner().ActiveSelf());
    for (int tap = 0; tap < 2; ++tap) {
        h.Tap(0, ScreenPoint(footer->leftButton->Owner()));
        h.StepFrames(chrome_test::kReleaseFrames);
    }
    // Exactly one entry, so the second tap added nothing and neither of the two draws went back by
    // itself.
    EXPECT_EQ(backs, std::vector<std::string>{"gacha_0001"});
    // Called twice on purpose: the second call finds the result already cleaned and must do no
    // harm.
    machine->CleanResultObject();
    machine->CleanResultObject();
    h.StepFrames(1);
    EXPECT_EQ(machine->gachaResultGO.Get(), nullptr);
    EXPECT_EQ(machine->resultParent->ChildCount(), 0u);
}

// One machine serves all three cases, so each later case also shows that a draw can start again
// after one that failed.
TEST_F(GachaMachineTest, ADrawTemplateThatCannotLoadReleasesTouchesReportsOnceAndGoesBack) {
    engine::Log::SetEnabled(true);  // the app keeps its log off
    for (AssetBundleItem missing : {AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaAnime,
                                    AssetBundleItem::Scenes__Gacha__UITemplates__GachaCharaResult,
                                    AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer}) {
        SCOPED_TRACE(AssetPath(missing));
        // Replaces the list, so a single template is missing in each case: the performance, the
        // result or the footer.
        loads->missing = {AssetPath(missing)};
        // The fixture outlives each pass of the loop. Without clearing the ids and the logs, the
        // second case would count the first one's return and error as well.
        backs.clear();
        h.ClearLogs();
        Start(Draw({"card_a"}));
        loads->ReleaseAll();
        h.StepFrames(kSecond * 2);
        h.StepFrames(1);
        EXPECT_EQ(stopper->StopCount(), 0);
        EXPECT_EQ(backs, std::vector<std::string>{"gacha_0001"});
        const auto errors = h.LogsOfType(engine::LogType::Error);
        // Counts only the errors with this phrase and wants exactly one, so neither a silent
        // failure nor a repeated report passes.
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [](const engine::LogMessage& m) {
                                    return m.condition.find("could not be loaded") !=
                                           std::string::npos;
                                }),
                  1);
        // Neither parent may keep a half-built object, even when the other template did load, and
        // the main view must be there to return to.
        EXPECT_EQ(machine->performanceParent->ChildCount(), 0u);
        EXPECT_EQ(machine->resultParent->ChildCount(), 0u);
        EXPECT_TRUE(machine->mainParent->ActiveSelf());
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Gacha::Machine
