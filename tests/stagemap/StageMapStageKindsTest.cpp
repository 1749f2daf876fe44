// The stage kinds on a map that holds one of each (stagemap_903: a normal stage, a movie stage, a
// boss scene stage and a secret stage between the opening and the ending), in the app against
// the local servers and walked by taps: each kind stands by its own template, the secret stage
// hides until the server shows it and then tells what opens it, the boss figure follows the
// scroll once its stage is no longer new, a scene-card stage ripples under the mascot's landing,
// the movie stage replays its movie, and the ending stands only once the map is cleared. The
// mascot stands above a normal stage and beside a scene-card stage's picture, and the stage it
// stands on turns upright from its place's tilt.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/Loading/LoadingManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/StageMap/StageMapBossFigure.h"
#include "Scenes/StageMap/StageMapFubo.h"
#include "Scenes/StageMap/StageMapMovieViewPopup.h"
#include "Scenes/StageMap/StageMapScrollArea.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "Scenes/StageMap/StageMapStageFriendPopup.h"
#include "Scenes/StageMap/StageMapStageList.h"
#include "Scenes/StageMap/StageMapStageRippleMaterial.h"
#include "Scenes/StageMap/StageMapTemplates.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/rect_transform.h"
#include "tests/stagemap/StageMapAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::StageMap {
namespace {

constexpr const char* kMap = "stagemap_903";
// The lock button on a secret stage's closed look, the map's meadow, and the boss picture's
// ground (content/assetbundle/Ids/Boss/boss_001).
constexpr engine::Color kLock{0.75f, 0.6f, 0.15f, 1};
constexpr engine::Color kGround{0.55f, 0.8f, 0.45f, 1};
constexpr engine::Color kBossPicture{90 / 255.0f, 30 / 255.0f, 120 / 255.0f, 1};

class StageMapStageKindsTest : public StageMapAppFixture {
protected:
    StageMapStageKindsTest() : StageMapAppFixture("stage_map_stage_kinds") {}

    // The back button takes touches only once the popup has opened and its loads have let the
    // cover go; a tap before is eaten, which a loaded machine makes likely.
    bool CloseSetupPopup() {
        if (!Settle([] {
                return SetupPopup() && SetupPopup()->IsOpen() &&
                       Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0;
            })) {
            return false;
        }
        Tap(ScreenCentreOf(SetupPopup()->backButton->Owner()));
        return Settle([] { return SetupPopup() == nullptr; });
    }

    // The map's content asked for and downloaded on the first entry, then the map played in.
    StageMapScene* EnterTheMap(bool isDownload) {
        if (isDownload) {
            AreaMap::AreaMapStageMapAssetBundleDownloader::DownloadAssetBundle(
                {kMap}, [] { LoadStageMap(kMap); }, nullptr);
            EXPECT_TRUE(Pump(
                [] { return framework_test::NewestDialogBody().find("MB") != std::string::npos; }));
            Tap(kStageMapYes);
            // The download on the standing clock, until the map's load starts.
            EXPECT_TRUE(Pump([] { return SceneManager::Instance()->IsSceneLoading(); }));
        } else {
            LoadStageMap(kMap);
        }
        if (!PumpUntilSceneOpen(SceneBuildIndex::StageMap)) {
            ADD_FAILURE() << "the map does not open";
            return nullptr;
        }
        auto* scene = engine::SceneObject::FindFirstActive<StageMapScene>();
        EXPECT_NE(scene, nullptr);
        if (scene) {
            FinishArrival(*scene, true);
        }
        return scene;
    }

    // Home by the frame's back button, then the map again.
    StageMapScene* ReenterTheMap(StageMapScene& scene) {
        Tap(ScreenCentreOf(scene.Frame()->backButton->Owner()));
        // A change started before home has opened would be refused.
        if (!PumpUntilSceneOpen(SceneBuildIndex::AreaMap)) {
            ADD_FAILURE() << "home does not open";
            return nullptr;
        }
        harness.StepFrames(30);
        return EnterTheMap(false);
    }

    // A drag across the road by `dy` (the road follows the finger), brought to rest before the
    // release so that it does not run on.
    void DragRoad(float dy) {
        harness.TouchDown(0, {320, 560});
        harness.StepFrames(2);
        for (int move = 1; move <= 6; ++move) {
            harness.TouchMove(0, {320, 560 + dy * static_cast<float>(move) / 6});
            harness.StepFrames(1);
        }
        for (int settle = 0; settle < 8; ++settle) {
            harness.TouchMove(0, {320, 560 + dy + (settle % 2 == 0 ? 1.0f : 0.0f)});
            harness.StepFrames(1);
        }
        harness.TouchUp(0, {320, 560 + dy});
        harness.StepFrames(60);
    }

    // Drags until the stage stands within `within` of the screen's middle.
    bool DragUntilNearTheMiddle(const StageMapScene& scene, const std::string& stageId,
                                float within) {
        for (int drag = 0; drag < 30; ++drag) {
            const float y = scene.StageOnScreen(stageId)->y;
            if (std::fabs(y) < within) {
                return true;
            }
            DragRoad(std::clamp(-y, -300.0f, 300.0f));
        }
        return false;
    }

    // Drags until the stage stands further than `beyond` from the middle, either way.
    bool DragAway(const StageMapScene& scene, const std::string& stageId, float beyond) {
        float direction = 0;
        for (int drag = 0; drag < 30; ++drag) {
            const float y = scene.StageOnScreen(stageId)->y;
            if (std::fabs(y) > beyond) {
                return true;
            }
            // Towards the side the road can go; the other when it stands at its end.
            if (direction == 0 || drag == 10) {
                direction = direction == 0 ? (y < 0 ? -1.0f : 1.0f) : -direction;
            }
            DragRoad(200 * direction);
        }
        return false;
    }

    static StageMapStage& StageOf(const StageMapScene& scene, const char* stageId) {
        StageMapStage* stage = scene.StageList()->Find(stageId);
        EXPECT_NE(stage, nullptr) << stageId;
        return *stage;
    }

    // How the stage stands on the screen, in degrees from -180 to 180: its "RotationLayer"'s.
    static float Tilt(const StageMapStage& stage) {
        const float z = stage.Owner().Parent()->GetTransform().EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    // Where the mascot stands on the stage layer.
    static engine::Vec2 MascotAt(const StageMapScene& scene) {
        return engine::RectTransform::Of(scene.Fubo()->Owner()).AnchoredPosition();
    }

    static void ExpectMascotAt(const StageMapScene& scene, engine::Vec2 at) {
        EXPECT_NEAR(MascotAt(scene).x, at.x, 0.01f);
        EXPECT_NEAR(MascotAt(scene).y, at.y, 0.01f);
    }
};

TEST_F(StageMapStageKindsTest, EachKindStandsByItsTemplateAndTheSecretAndTheEndingComeOut) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NE(EnterTheFirstMap(true), nullptr);
    StageMapScene* scene = EnterTheMap(true);
    ASSERT_NE(scene, nullptr);

    // Each kind's own parts, and what the first visit shows of them.
    StageMapStage& normal = StageOf(*scene, "stage_903_01");
    StageMapStage& movie = StageOf(*scene, "stage_903_02");
    StageMapStage& boss = StageOf(*scene, "stage_903_03");
    StageMapStage& secret = StageOf(*scene, "stage_903_04");
    StageMapStage& ending = StageOf(*scene, "ending");
    EXPECT_TRUE(normal.bossFigure == nullptr && normal.rippleMaterial == nullptr &&
                normal.lockButton == nullptr && normal.stageNameImage == nullptr);
    EXPECT_TRUE(movie.stageNameImage != nullptr && movie.rippleMaterial == nullptr);
    EXPECT_TRUE(boss.bossFigure != nullptr && boss.rippleMaterial != nullptr);
    EXPECT_TRUE(secret.lockButton != nullptr && secret.rippleMaterial != nullptr);
    EXPECT_TRUE(normal.IsOpenLook());
    EXPECT_FALSE(movie.IsOpenLook());
    EXPECT_TRUE(secret.IsHeldBack()) << "hidden until the server shows it";
    EXPECT_FALSE(ending.Owner().ActiveInHierarchy()) << "a closed ending is not drawn";
    EXPECT_FALSE(StageOf(*scene, "opening").IsHeldBack());
    // The mascot walked from the opening to stage 1 and stands above it: stage 1 stands upright
    // from its tilt of 350, the opening and stage 2 keep their places' tilts.
    EXPECT_EQ(scene->Fubo()->StageId(), "stage_903_01");
    const auto place1 = scene->StageList()->GetOnLayerPosition("stage_903_01");
    ASSERT_TRUE(place1);
    ExpectMascotAt(*scene, {place1->x, place1->y + kStageCenterFuboHeight});
    EXPECT_TRUE(scene->Fubo()->IsRightPanel()) << "straight above its stage";
    // The turn, a fifth of a second from the walk's end.
    harness.StepFrames(13);
    EXPECT_NEAR(Tilt(normal), 0, 0.01f);
    EXPECT_NEAR(Tilt(movie), 20, 0.01f);
    EXPECT_NEAR(Tilt(StageOf(*scene, "opening")), 0, 0.01f);
    // An uncleared scene-card stage keeps its template's full ripple.
    ASSERT_NE(boss.rippleMaterial->targetImage->GetMaterial(), nullptr);
    EXPECT_EQ(boss.rippleMaterial->Type(), StageMapStageRippleMaterial::RippleType::full);
    EXPECT_FLOAT_EQ(boss.rippleMaterial->targetImage->GetMaterial()->GetFloat("_Power"), 0.4f);
    ASSERT_TRUE(DragUntilNearTheMiddle(*scene, "stage_903_04", 300));
    harness.StepFrames(2);
    TestSupport::ExpectPixel(backend, ScreenPointOf(*scene, "stage_903_04"), kGround);

    // The map stands outside the story's parts: its info popup's title is its name alone.
    ASSERT_TRUE(Settle(
        [] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; }));
    Tap(ScreenCentreOf(scene->Frame()->infoButton->Owner()));
    ASSERT_TRUE(Settle([] { return InfoPopup() != nullptr; }));
    harness.StepFrames(10);
    EXPECT_EQ(InfoPopup()->titleText->GetViewText(), "ひみつの洞くつ");
    Tap(ScreenCentreOf(InfoPopup()->closeButton->Owner()));
    ASSERT_TRUE(Settle([] { return InfoPopup() == nullptr; }));

    // A clear of stage 1 opens stages 2 and 3 and brings the secret stage out, locked.
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_903_01", 1000, kMap));
    scene = ReenterTheMap(*scene);
    ASSERT_NE(scene, nullptr);
    StageMapStage& secretShown = StageOf(*scene, "stage_903_04");
    EXPECT_FALSE(secretShown.IsHeldBack());
    // The mascot left stage 1, which leans back to its 350 the short way.
    EXPECT_NE(scene->Fubo()->StageId(), "stage_903_01");
    harness.StepFrames(13);
    EXPECT_NEAR(Tilt(StageOf(*scene, "stage_903_01")), -10, 0.01f);
    EXPECT_NEAR(Tilt(StageOf(*scene, scene->Fubo()->StageId().c_str())), 0, 0.01f);
    EXPECT_FALSE(secretShown.IsOpenLook());
    EXPECT_TRUE(StageOf(*scene, "stage_903_02").IsOpenLook());
    StageMapStage& bossNew = StageOf(*scene, "stage_903_03");
    EXPECT_TRUE(bossNew.IsOpenLook());
    // Newly opened, the boss never shows, wherever the road stands.
    ASSERT_TRUE(DragAway(*scene, "stage_903_03", 300));
    EXPECT_FALSE(bossNew.bossFigure->IsBossVisible());

    ASSERT_TRUE(DragUntilNearTheMiddle(*scene, "stage_903_04", 300));
    harness.StepFrames(2);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_stage_map_secret.png").string());
    const engine::Vec2 lock = ScreenPointOf(*scene, "stage_903_04");
    TestSupport::ExpectPixel(backend, {lock.x - 24, lock.y}, kLock);
    // A stage without stars shows none of its template's gauges, nor their tracks, under its
    // 110-high plate; the boss scene stage has only its clear challenge.
    for (int star = 0; star < 3; ++star) {
        TestSupport::ExpectPixel(
            backend, {lock.x + static_cast<float>(star - 1) * 30, lock.y - 119}, kGround);
    }
    for (const auto* stage : {&secretShown, &bossNew}) {
        for (const auto& gauge : stage->starGaugeObjectList) {
            EXPECT_FALSE(gauge->ActiveSelf()) << stage->StageId();
        }
    }
    // The stage's own tap asks nothing of a locked stage; its lock tells what opens it.
    const std::size_t stageInfos = Sent("stage/info");
    Tap(lock);
    ASSERT_TRUE(harness.StepUntil([] { return DialogCount() > 0; }, 120));
    EXPECT_EQ(framework_test::NewestDialogBody(),
              "「ひみつの洞くつ 3」をクリアすると\nひみつのステージが開きます");
    Tap(kOk);
    harness.StepFrames(10);
    EXPECT_EQ(Sent("stage/info"), stageInfos);

    // Stages 2 and 3 cleared: the map's clear, the secret stage open, the ending out.
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_903_02", 1000, kMap));
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_903_03", 1000, kMap));
    scene = ReenterTheMap(*scene);
    ASSERT_NE(scene, nullptr);
    StageMapStage& secretOpen = StageOf(*scene, "stage_903_04");
    StageMapStage& endingOpen = StageOf(*scene, "ending");
    EXPECT_TRUE(secretOpen.IsOpenLook());
    EXPECT_TRUE(endingOpen.Owner().ActiveInHierarchy() && !endingOpen.IsHeldBack());
    EXPECT_TRUE(endingOpen.IsOpenLook()) << "its open clip played in the open sequence";

    // No longer new, the boss fades out near the scroll's origin and in beyond it.
    StageMapStage& bossCleared = StageOf(*scene, "stage_903_03");
    ASSERT_TRUE(DragUntilNearTheMiddle(*scene, "stage_903_03", 200));
    EXPECT_FALSE(bossCleared.bossFigure->IsBossVisible());
    ASSERT_TRUE(DragAway(*scene, "stage_903_03", 300));
    EXPECT_TRUE(bossCleared.bossFigure->IsBossVisible());
    harness.StepFrames(40);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_stage_map_boss.png").string());
    const auto at = scene->StageOnScreen("stage_903_03");
    if (at && std::fabs(at->y) < 450) {
        // The figure over the stage's right shoulder, clear of the frame's info button.
        TestSupport::ExpectPixel(backend, {320 + at->x + 45, 568 + at->y + 60}, kBossPicture);
    }
    // Cleared, its picture ripples now and then, resting between.
    const engine::MaterialPtr& picture = bossCleared.rippleMaterial->targetImage->GetMaterial();
    EXPECT_TRUE(harness.StepUntil([&picture] { return picture->GetFloat("_Power") == 0; }, 600));
    EXPECT_TRUE(harness.StepUntil([&picture] { return picture->GetFloat("_Power") > 0; }, 600));

    // The opened secret stage: the mascot lands, the picture ripples with touches held, then
    // its setup opens.
    ASSERT_TRUE(DragUntilNearTheMiddle(*scene, "stage_903_04", 300));
    Tap(ScreenPointOf(*scene, "stage_903_04"));
    StageMapStageRippleMaterial& ripple = *secretOpen.rippleMaterial;
    ASSERT_TRUE(Settle([&ripple] {
        return ripple.Type() == StageMapStageRippleMaterial::RippleType::circleManual;
    }));
    EXPECT_TRUE(scene->touchStopper->ActiveSelf()) << "touches wait for the ripple";
    EXPECT_EQ(SetupPopup(), nullptr);
    ASSERT_TRUE(harness.StepUntil(
        [&ripple] { return ripple.Type() == StageMapStageRippleMaterial::RippleType::full; }, 180));
    ASSERT_TRUE(harness.StepUntil([] { return SetupPopup() != nullptr; }, 120));
    EXPECT_FALSE(scene->touchStopper->ActiveSelf());
    // On the left half of the road the mascot stands right of the picture, its panel right.
    const auto place4 = scene->StageList()->GetOnLayerPosition("stage_903_04");
    ASSERT_TRUE(place4 && place4->x < 0);
    ExpectMascotAt(*scene, secretOpen.GetOnLayerFuboPosition());
    EXPECT_GT(MascotAt(*scene).x, place4->x + 55) << "clear of the picture";
    EXPECT_TRUE(scene->Fubo()->IsRightPanel());
    ASSERT_TRUE(CloseSetupPopup());

    // The mascot jumps over to the movie stage, which turns upright from 20 in a fifth of a
    // second once the mascot has landed.
    StageMapStage& movieOpen = StageOf(*scene, "stage_903_02");
    ASSERT_TRUE(DragUntilNearTheMiddle(*scene, "stage_903_02", 300));
    ASSERT_NEAR(Tilt(movieOpen), 20, 0.01f);
    Tap(ScreenPointOf(*scene, "stage_903_02"));
    ASSERT_TRUE(Settle([&movieOpen] { return Tilt(movieOpen) < 19.99f; }));
    EXPECT_GT(Tilt(movieOpen), 0.01f) << "it turns, not jumps";
    EXPECT_NEAR(Tilt(secretOpen), 0, 0.01f) << "the secret stage stands upright on its place";
    harness.StepFrames(13);
    EXPECT_NEAR(Tilt(movieOpen), 0, 0.01f);
    ASSERT_TRUE(harness.StepUntil([] { return SetupPopup() != nullptr; }, 120));
    ExpectMascotAt(*scene, movieOpen.GetOnLayerFuboPosition());
    ASSERT_TRUE(CloseSetupPopup());

    // Over to stage 1 and back: each stage turns the short way, the movie stage from upright
    // back to 20, stage 1 from 350 up to upright and then from 360 down to 350.
    StageMapStage& normalOpen = StageOf(*scene, "stage_903_01");
    const auto tapAndBack = [&](const char* stageId) {
        ASSERT_TRUE(harness.StepUntil([] { return SetupPopup() != nullptr; }, 300)) << stageId;
        ASSERT_TRUE(CloseSetupPopup()) << stageId;
    };
    ASSERT_TRUE(DragUntilNearTheMiddle(*scene, "stage_903_01", 300));
    Tap(ScreenPointOf(*scene, "stage_903_01"));
    ASSERT_TRUE(Settle([&movieOpen] { return Tilt(movieOpen) > 0.01f; }));
    EXPECT_LT(Tilt(movieOpen), 19.99f);
    ASSERT_TRUE(Settle([&normalOpen] { return Tilt(normalOpen) > -9.99f; }));
    EXPECT_LT(Tilt(normalOpen), -0.01f);
    ASSERT_NO_FATAL_FAILURE(tapAndBack("stage_903_01"));
    EXPECT_NEAR(Tilt(normalOpen), 0, 0.01f);
    EXPECT_NEAR(Tilt(movieOpen), 20, 0.01f);
    ASSERT_TRUE(DragUntilNearTheMiddle(*scene, "stage_903_02", 300));
    Tap(ScreenPointOf(*scene, "stage_903_02"));
    ASSERT_TRUE(Settle([&normalOpen] { return Tilt(normalOpen) < -0.01f; }));
    EXPECT_GT(Tilt(normalOpen), -9.99f) << "down from 360, not round from 0";
    ASSERT_NO_FATAL_FAILURE(tapAndBack("stage_903_02"));
    EXPECT_NEAR(Tilt(normalOpen), -10, 0.01f);

    // In replay mode the movie stage replays its movie.
    Tap(ScreenCentreOf(scene->Frame()->replayButton->Owner()));
    harness.StepFrames(2);
    ASSERT_TRUE(scene->IsReplayMode());
    ASSERT_TRUE(DragUntilNearTheMiddle(*scene, "stage_903_02", 300));
    ASSERT_TRUE(StageOf(*scene, "stage_903_02").IsReplayButtonShown());
    Tap(ScreenPointOf(*scene, "stage_903_02"));
    ASSERT_TRUE(harness.StepUntil(
        [] { return engine::SceneObject::FindFirstActive<StageMapMovieViewPopup>() != nullptr; },
        120));
}

// A friend's icon on a scene-card stage the player last played: the mascot stands beside the
// picture, towards the road's middle, so the icon stands aside only on the left half, where the
// mascot stands over its usual place; on the right half it keeps its place.
TEST_F(StageMapStageKindsTest, AFriendsIconOnASceneStageStandsAsideOnlyOnTheRoadsLeftHalf) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    const std::string self = CompletedPlayer();
    const std::int32_t other = JoinClearAndApply(UserNoOf(self), "Ren", "", std::nullopt,
                                                 {{"stage_903_01", kMap},
                                                  {"stage_903_02", kMap},
                                                  {"stage_903_03", kMap},
                                                  {"stage_903_04", kMap}});
    ASSERT_NO_FATAL_FAILURE(SignInAs(self));
    for (const char* stageId : {"stage_903_01", "stage_903_02", "stage_903_03"}) {
        ASSERT_NO_FATAL_FAILURE(ClearStage(stageId, 1000, kMap));
    }
    ASSERT_NO_FATAL_FAILURE(AcceptFriendsAndComeHome(self, {other}));
    ASSERT_NE(EnterTheFirstMap(true), nullptr);
    StageMapScene* scene = EnterTheMap(true);
    ASSERT_NE(scene, nullptr);

    // Last played: the boss scene stage, on the right half.
    const StageMapStage& boss = StageOf(*scene, "stage_903_03");
    ASSERT_EQ(boss.Friends().size(), 1u);
    EXPECT_TRUE(boss.friendNormalButton->Owner().ActiveSelf());
    EXPECT_FALSE(boss.friendOnFuboButton->Owner().ActiveSelf());
    const auto bossPlace = scene->StageList()->GetOnLayerPosition("stage_903_03");
    ASSERT_TRUE(bossPlace && bossPlace->x > 0);
    EXPECT_LT(boss.GetOnLayerFuboPosition().x, bossPlace->x - 75) << "left of the picture";

    // Last played: the secret stage, on the left half.
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_903_04", 1000, kMap));
    scene = ReenterTheMap(*scene);
    ASSERT_NE(scene, nullptr);
    const StageMapStage& secret = StageOf(*scene, "stage_903_04");
    ASSERT_EQ(secret.Friends().size(), 1u);
    EXPECT_FALSE(secret.friendNormalButton->Owner().ActiveSelf());
    EXPECT_TRUE(secret.friendOnFuboButton->Owner().ActiveSelf());
    EXPECT_TRUE(StageOf(*scene, "stage_903_03").friendNormalButton->Owner().ActiveSelf());
    ASSERT_TRUE(DragUntilNearTheMiddle(*scene, "stage_903_04", 300));
    harness.StepFrames(2);
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_stage_map_friend_aside.png").string());
    // The aside icon, left of the plate, shows the friend's default icon; the mascot stands
    // over the usual place on the right.
    constexpr engine::Color kDefaultIcon{158 / 255.f, 200 / 255.f, 230 / 255.f, 1};
    constexpr engine::Color kMascot{1.0f, 0.55f, 0.7f, 1};
    const engine::Vec2 at = ScreenPointOf(*scene, "stage_903_04");
    EXPECT_EQ(scene->Fubo()->StageId(), "stage_903_04");
    TestSupport::ExpectPixel(backend, {at.x - 89, at.y}, kDefaultIcon);
    TestSupport::ExpectPixel(backend, {at.x + 89, at.y}, kMascot);
    Tap({at.x - 89, at.y});
    EXPECT_TRUE(Settle([] {
        return engine::SceneObject::FindFirstActive<StageMapStageFriendPopup>() != nullptr;
    })) << "the aside icon lists the friend";
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
