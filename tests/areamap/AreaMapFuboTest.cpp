// The area map's mascots in the app against the local server, walked by taps at screen points:
// each stands where its place puts it, takes one tap, and plays the server's answer: the
// intimacy gauge of a use-point mascot, the hop of a plain one, the leaving of one the server
// no longer has.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/AreaMapFuboTapRequest.h"
#include "Common/Network/Http/Protocol/AreaMapFuboTapResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Fubo/AreaMapFubo.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Fubo/AreaMapFuboManager.h"
#include "Scenes/Common/Dialog/UsePointUpResultDialog.h"
#include "Scenes/SceneBuildIndex.h"
#include "engine/core/time.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/render/texture_codec.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "tests/areamap/AreaMapAppFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/handlers/card_store.h"

namespace Zavel::Scenes::AreaMap {
namespace {

// The use-point figure's own icon, over its head.
constexpr engine::Color kFuboIcon{0.95f, 0.3f, 0.45f, 1};

class AreaMapFuboTest : public AreaMapAppFixture {
protected:
    AreaMapFuboTest() : AreaMapAppFixture("area_map_fubo") {}

    static std::vector<AreaMapFubo*> Standing() {
        auto* layer = Scroll().field->Find("LayerFubo");
        return layer ? layer->GetComponentsInChildren<AreaMapFubo>() : std::vector<AreaMapFubo*>{};
    }
    static AreaMapFubo* Fubo(const std::string& id) {
        for (auto* fubo : Standing()) {
            if (fubo->Data().areamapFuboId == id) {
                return fubo;
            }
        }
        return nullptr;
    }
    // The starter card's use points on the server's record.
    std::int64_t CardUsePoint() {
        static const localserver::Fixtures fixtures =
            localserver::Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
        std::int64_t points = -1;
        const auto deviceId = Zavel::Common::SavePrefs::SavePrefs::Get<std::string>(
            Zavel::Common::SavePrefs::SaveKey::DeviceId);
        server.Api().WithPlayer(deviceId.value_or(""), [&](const localserver::Player& player) {
            const localserver::CardStore store = localserver::ReadCardStore(player, fixtures);
            const auto card = store.charaCards.find("chara_card_001_01");
            points = card != store.charaCards.end() ? card->second.usePoint : -1;
        });
        return points;
    }
    static engine::Image* Heart(AreaMapFubo& fubo) {
        engine::SceneObject* heart = nullptr;
        for (auto* image : fubo.Owner().GetComponentsInChildren<engine::Image>(true)) {
            if (image->Owner().Name() == "iconHeart") {
                heart = &image->Owner();
            }
        }
        return heart ? heart->GetComponent<engine::Image>() : nullptr;
    }
};

TEST_F(AreaMapFuboTest, EachMascotTakesOneTapAndPlaysTheServersAnswer) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 900)) << "the new map";
    Tap(kOk);
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());

    // The first building's two mascots stand; the locked building's do not.
    std::vector<std::string> ids;
    for (auto* fubo : Standing()) {
        ids.push_back(fubo->Data().areamapFuboId);
        EXPECT_TRUE(fubo->IsTappable()) << fubo->Data().areamapFuboId;
    }
    EXPECT_EQ(ids, (std::vector<std::string>{"fubo_001", "fubo_002"}));
    AreaMapFubo* usePoint = Fubo("fubo_001");
    ASSERT_NE(usePoint, nullptr);
    engine::SceneObject* ownIcon = usePoint->Owner().Find("FuboUsePoint/icon");
    ASSERT_NE(ownIcon, nullptr);
    Zavel::TestSupport::ExpectPixel(backend, ScreenCentreOf(*ownIcon), kFuboIcon);
    if (const char* shots = std::getenv("ZAVEL_SCREENSHOT_DIR")) {
        engine::SavePng(backend.Frame(), std::string(shots) + "/area_map_fubo.png");
    }

    // The use-point mascot: a second tap while its answer is on its way sends nothing (the
    // server would answer it with the leaving dialog).
    engine::Image* heart = Heart(*usePoint);
    ASSERT_NE(heart, nullptr);
    engine::SceneObject* gauge = &heart->Owner();
    while (gauge && gauge->Name() != "iconanimation") {
        gauge = gauge->Parent();
    }
    ASSERT_NE(gauge, nullptr);
    EXPECT_FALSE(gauge->ActiveSelf()) << "the gauge waits for a gain";

    const engine::Vec2 at = ScreenCentreOf(usePoint->Owner());
    const std::int64_t tapped = engine::Time::FrameCount();
    Tap(at);
    Tap(at);
    EXPECT_FALSE(usePoint->IsTappable());
    ASSERT_TRUE(StepAtPaceUntil([&] { return gauge->ActiveSelf(); }, 300));
    EXPECT_FALSE(ownIcon->ActiveSelf()) << "its own icon gives way to the gauge";
    // The heart runs from the card's points on the server to ten more.
    const std::int64_t before = CardUsePoint();
    ASSERT_GE(before, 10);
    engine::Ref<engine::SceneObject> mascot = &usePoint->Owner();
    engine::Ref<engine::Image> heartImage = heart;
    std::vector<float> fills{heart->FillAmount()};
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            if (heartImage) {
                fills.push_back(heartImage->FillAmount());
            }
            return !mascot;
        },
        900));
    EXPECT_GE(fills.front(), AreaMapFubo::HeartFill(before - 10));
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end())) << "the heart only fills";
    EXPECT_NEAR(fills.back(), AreaMapFubo::HeartFill(before), 1e-6f);
    // Ten points at 0.4 s each, between the gauge's two clips.
    EXPECT_GE(engine::Time::FrameCount() - tapped, (4 + 0.6) * 60);
    EXPECT_EQ(DialogCount(), 0u) << "no reward crossed, and the second tap sent nothing";

    // The plain mascot the server already counts as tapped (here by a call of the client's
    // own pipeline) has left: the dialog says so, and the mascot is gone behind it.
    namespace Protocol = Zavel::Common::Network::Http::Protocol;
    const auto earlier = Call<Protocol::AreaMapFuboTapRequest, Protocol::AreaMapFuboTapResponse>(
        Protocol::AreaMapFuboTapRequest("fubo_002"));
    ASSERT_TRUE(earlier);
    EXPECT_EQ(earlier->status, Protocol::AreaMapFuboTapResponse::ResultStatus::update_only);
    AreaMapFubo* plain = Fubo("fubo_002");
    ASSERT_NE(plain, nullptr);
    engine::Ref<engine::SceneObject> left = &plain->Owner();
    Tap(ScreenCentreOf(plain->Owner()));
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 300));
    EXPECT_EQ(framework_test::NewestDialogBody(), "ふぼはどこかへ行ってしまいました");
    EXPECT_FALSE(left) << "gone behind its dialog";
    Tap(kOk);
    EXPECT_TRUE(harness.StepUntil([] { return DialogCount() == 0; }, 60));
}

// The second building's mascots: the skit plays in place of the figure; the use-point gain
// crosses a reward, whose dialog waits for its OK before the gauge goes.
TEST_F(AreaMapFuboTest, ASkitPlaysInPlaceOfTheFigureAndARewardWaitsForItsOk) {
    PlayerAt(Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::completed);
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 20000));
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_02", 20000));
    ASSERT_NO_FATAL_FAILURE(BringTheStandardSetHome());
    Tap(kTitleScreen);
    ASSERT_TRUE(PumpUntilSceneOpen(Scenes::SceneBuildIndex::AreaMap));
    for (int map = 0; map < 3; ++map) {
        ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 900)) << map;
        Tap(kOk);
    }
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());

    AreaMapFubo* skit = Fubo("fubo_003");
    ASSERT_NE(skit, nullptr);
    ASSERT_TRUE(skit->skitFubo) << "the skit mascot holds its skit";
    EXPECT_FALSE(skit->skitFubo->ActiveSelf());
    engine::Ref<engine::SceneObject> skitScene = skit->skitFubo;
    engine::Ref<engine::SceneObject> skitMascot = &skit->Owner();
    engine::SceneObject* figure = skit->Owner().Find("FuboSkit");
    ASSERT_NE(figure, nullptr);
    Scroll().StartTask(Scroll().ScrollTo({180, 300}, 0));
    harness.StepFrames(5);
    Tap(ScreenCentreOf(skit->Owner()));
    ASSERT_TRUE(StepAtPaceUntil([&] { return skitScene && skitScene->ActiveSelf(); }, 300));
    EXPECT_FALSE(figure->ActiveSelf()) << "the skit plays in place of the figure";
    ASSERT_TRUE(harness.StepUntil([&] { return !skitMascot; }, 120));

    AreaMapFubo* usePoint = Fubo("fubo_004");
    ASSERT_NE(usePoint, nullptr);
    const std::int64_t before = CardUsePoint();
    ASSERT_LT(before, 1000);
    ASSERT_GE(before + 950, 1000);
    engine::Ref<engine::SceneObject> mascot = &usePoint->Owner();
    Scroll().StartTask(Scroll().ScrollTo({-220, 620}, 0));
    harness.StepFrames(5);
    const std::int64_t tapped = engine::Time::FrameCount();
    Tap(ScreenCentreOf(usePoint->Owner()));
    using Zavel::Scenes::Common::Dialog::UsePointUpResultDialog;
    ASSERT_TRUE(harness.StepUntil(
        [] { return engine::SceneObject::FindFirstActive<UsePointUpResultDialog>() != nullptr; },
        60 * 20));
    // The long gain's gauge stops growing at its bound before the reward: unbounded, its 950
    // points would grow for minutes. The frames count from the tap, so they hold the answer's
    // way too, which a loaded machine steps through for many frames.
    EXPECT_GE(engine::Time::FrameCount() - tapped, AreaMapFubo::gaugeDurationMax * 60);
    EXPECT_LT(engine::Time::FrameCount() - tapped, AreaMapFubo::gaugeDurationMax * 2 * 60);
    harness.StepFrames(60);
    EXPECT_TRUE(mascot) << "the mascot waits for the reward's OK";
    Tap(ScreenCentreOf(
        engine::SceneObject::FindFirstActive<UsePointUpResultDialog>()->okButton->Owner()));
    ASSERT_TRUE(harness.StepUntil([&] { return !mascot; }, 120));
    EXPECT_EQ(CardUsePoint(), before + 950);
}

TEST(AreaMapFuboGaugeTest, TheHeartAndItsRunFollowTheServersNumbersWithinBounds) {
    struct Case {
        std::int64_t usePoint;
        float fill;
    };
    for (const Case& c : {Case{95, 0.95f}, Case{100, 0}, Case{105, 0.05f}, Case{250, 0.5f},
                          Case{-5, 0} /* a negative count shows an empty heart */}) {
        EXPECT_NEAR(AreaMapFubo::HeartFill(c.usePoint), c.fill, 1e-6f) << c.usePoint;
    }
    struct Run {
        std::int32_t addUsePoint;
        float seconds;
    };
    for (const Run& r : {Run{10, 4}, Run{0, 0}, Run{-3, 0} /* ends at the next frame */,
                         Run{950, AreaMapFubo::gaugeDurationMax}}) {
        EXPECT_NEAR(AreaMapFubo::GaugeSeconds(r.addUsePoint), r.seconds, 1e-5f) << r.addUsePoint;
    }
}

TEST(AreaMapFuboManagerTest, NoMascotStandsWhileTheIntroductionRuns) {
    engine::testing::Harness harness;
    harness.GetRuntime().Scenes().Register(0, "Bare", [] {});
    harness.Boot();
    auto* layer = engine::SceneObject::Create("LayerFubo");
    AreaMapFuboManager manager(*layer);
    AreaMapFuboManager::FuboList list(3);
    for (std::size_t i = 0; i < list.size(); ++i) {
        list[i].areamapFuboId = "fubo_00" + std::to_string(i + 1);
        list[i].animationPosId = "fubo_pos_00" + std::to_string(i + 1);
    }
    Zavel::Common::Utility::LoadChecker checker;
    bool finished = false;
    checker.SetOnAllFinish([&finished] { finished = true; });
    checker.LoadStart();
    manager.LoadResources(list, true, checker);
    checker.LoadFinish();
    EXPECT_TRUE(finished) << "nothing was loaded";
    harness.StepFrames(3);
    EXPECT_EQ(layer->ChildCount(), 0u);
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
