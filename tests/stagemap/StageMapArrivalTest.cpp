// The stage map in the app against the local game and content servers, walked by taps: the
// first map's icon enters the real stage map, whose road shows its stages, line, mascot and
// frame; the arrival opens what the player's record opened; a tap on an open stage asks for
// its setup and opens the setup popup, a closed one asks nothing; after a cleared play the
// next arrival opens the next stage last and the mascot walks to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIcon.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/DeckEdit/DeckEditDisplayOption.h"
#include "Scenes/PuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Setting/SettingSceneController.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StageMap/StageMapFrame.h"
#include "Scenes/StageMap/StageMapFubo.h"
#include "Scenes/StageMap/StageMapLine.h"
#include "Scenes/StageMap/StageMapLineList.h"
#include "Scenes/StageMap/StageMapScene.h"
#include "Scenes/StageMap/StageMapScrollArea.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "Scenes/StageMap/StageMapStageList.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/network/ContentAppFixture.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/wait_until.h"

namespace Zavel::Scenes::StageMap {
namespace {

namespace fs = std::filesystem;
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::TestSupport::ExpectPixel;

constexpr engine::Vec2 kYes{450, 408};
constexpr engine::Vec2 kNo{190, 408};
// The template's looks: an open normal stage, a closed one, the mascot, the frame's back
// button.
constexpr engine::Color kOpenStage{0.95f, 0.6f, 0.2f, 1};
constexpr engine::Color kClosedStage{0.55f, 0.55f, 0.58f, 1};
constexpr engine::Color kMascot{1.0f, 0.55f, 0.7f, 1};
constexpr engine::Color kBackButton{0.2f, 0.36f, 0.55f, 1};

class StageMapArrivalTest : public Zavel::TestSupport::ContentAppFixture {
protected:
    StageMapArrivalTest() : ContentAppFixture("stage_map_arrival") {
        // The real home and stage map in place of their stand-ins, as the app registers them.
        AreaMap::AreaMapScene::Register(harness.GetRuntime().Scenes());
        StageMapScene::Register(harness.GetRuntime().Scenes());
    }

    void ArriveHome() {
        ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
        // The first map is new: its dialog goes before the map takes touches.
        ASSERT_TRUE(harness.StepUntil([] { return DialogCount() > 0; }, 600));
        Tap(kOk);
        ASSERT_NO_FATAL_FAILURE(TapThroughTheLoginBonuses());
        harness.StepFrames(30);
    }

    // From home, the icon's tap (the map's content asked for the first time) and the arrival
    // played to its end.
    StageMapScene* EnterTheFirstMap(bool isDownload) {
        auto* icon = engine::SceneObject::FindFirstActive<AreaMap::AreaMapStageMapIcon>();
        EXPECT_NE(icon, nullptr);
        if (icon) {
            Tap(ScreenCentreOf(*icon->Owner().Find("NormalImage")));
        }
        if (isDownload) {
            EXPECT_TRUE(Pump(
                [] { return framework_test::NewestDialogBody().find("MB") != std::string::npos; }));
            Tap(kYes);
        }
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
        auto* scene = engine::SceneObject::FindFirstActive<StageMapScene>();
        EXPECT_NE(scene, nullptr);
        if (scene) {
            EXPECT_TRUE(harness.StepUntil([scene] { return scene->IsArrivalFinished(); }, 600))
                << "the arrival ends";
            harness.StepFrames(2);
        }
        return scene;
    }

    static engine::Vec2 ScreenPointOf(const StageMapScene& scene, const std::string& stageId) {
        const auto at = scene.StageOnScreen(stageId);
        EXPECT_TRUE(at) << stageId;
        return at ? engine::Vec2{320 + at->x, 568 + at->y} : engine::Vec2{};
    }

    static PuzzleSetup::PuzzleSetupPopup* SetupPopup() {
        return engine::SceneObject::FindFirstActive<PuzzleSetup::PuzzleSetupPopup>();
    }

    std::size_t Sent(const char* path) { return server.Log().EntriesFor(path).size(); }
    // An answer in real time, then what it starts on the frames' clock.
    bool Settle(const std::function<bool()>& condition) {
        return engine::loopback::WaitUntil(
            [&] {
                harness.StepFrames(1);
                return condition();
            },
            20);
    }
};

TEST_F(StageMapArrivalTest, TheRoadOpensByTheRecordAndAnOpenStageTapOpensItsSetup) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Sent("stageMap/info"), 1u);

    // The first visit: stage 1 opened (its line from the opening grows), stage 2 closed, the
    // mascot walked from the opening to stage 1.
    const StageMapStageList& list = *scene->StageList();
    ASSERT_NE(list.Find("stage_001_01"), nullptr);
    ASSERT_NE(list.Find("stage_001_02"), nullptr);
    ASSERT_NE(list.Find("opening"), nullptr) << "the client's viewer stages";
    ASSERT_NE(list.Find("ending"), nullptr);
    EXPECT_TRUE(list.Find("stage_001_01")->IsOpenLook());
    EXPECT_FALSE(list.Find("stage_001_02")->IsOpenLook());
    ASSERT_EQ(scene->LineList()->Lines().size(), 2u) << "opening→1 and the opening's own";
    for (const auto& line : scene->LineList()->Lines()) {
        EXPECT_TRUE(line->Owner().ActiveSelf());
    }
    ASSERT_NE(scene->Fubo(), nullptr);
    EXPECT_EQ(scene->Fubo()->StageId(), "stage_001_01");
    EXPECT_TRUE(scene->Fubo()->IsRightPanel()) << "it walked to the right";
    harness.StepFrames(2);
    backend.SaveScreenshot(
        (fs::temp_directory_path() / "zavel_stage_map_first_visit.png").string());
    const engine::Vec2 first = ScreenPointOf(*scene, "stage_001_01");
    const engine::Vec2 second = ScreenPointOf(*scene, "stage_001_02");
    // Below the stage's centre: the mascot stands over it.
    ExpectPixel(backend, {first.x, first.y - 30}, kOpenStage);
    ExpectPixel(backend, second, kClosedStage);
    ExpectPixel(backend, {first.x, first.y + StageMapFubo::kStandHeight}, kMascot);
    ExpectPixel(backend, ScreenCentreOf(scene->Frame()->backButton->Owner()), kBackButton);

    // The open stage's tap asks for its setup; the setup popup opens over the map.
    Tap(ScreenPointOf(*scene, "stage_001_01"));
    ASSERT_TRUE(Settle([] { return SetupPopup() != nullptr; })) << "the setup opens";
    EXPECT_EQ(Sent("stage/info"), 1u);
    EXPECT_EQ(scene->Fubo()->StageId(), "stage_001_01") << "the jump on the spot comes back";
    ASSERT_TRUE(harness.StepUntil([] { return SetupPopup()->IsOpen(); }, 240));
    Tap(ScreenCentreOf(SetupPopup()->backButton->Owner()));
    ASSERT_TRUE(harness.StepUntil([] { return SetupPopup() == nullptr; }, 120));

    // A closed stage asks nothing; a drag across the road scrolls it down to its limit.
    Tap(second);
    EXPECT_EQ(Sent("stage/info"), 1u);
    StageMapScrollArea& scroll = *scene->ScrollArea();
    const float before = scroll.Position();
    harness.TouchDown(0, {320, 600});
    harness.StepFrames(2);
    for (int step = 1; step <= 10; ++step) {
        harness.TouchMove(0, {320, 600 - 30.0f * static_cast<float>(step)});
        harness.StepFrames(1);
    }
    harness.TouchUp(0, {320, 300});
    harness.StepFrames(kReleaseFrames);
    EXPECT_LT(scroll.Position(), before);
    EXPECT_GE(scroll.Position(), scroll.PositionMin());
    EXPECT_EQ(Sent("stage/info"), 1u) << "a drag is no tap";

    // After a cleared play of stage 1 the way home and back brings the next arrival: stage 2
    // opens, its line grows from stage 1 and the mascot walks there.
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 10000));
    Tap(ScreenCentreOf(scene->Frame()->backButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    harness.StepFrames(30);
    scene = EnterTheFirstMap(false);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Sent("stageMap/info"), 2u);
    EXPECT_TRUE(scene->StageList()->Find("stage_001_02")->IsOpenLook());
    EXPECT_EQ(scene->Fubo()->StageId(), "stage_001_02");
    EXPECT_FALSE(scene->Fubo()->IsRightPanel()) << "stage 2 lies to the left";
    ASSERT_EQ(scene->LineList()->Lines().size(), 3u);
    harness.StepFrames(2);
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_next.png").string());
    const engine::Vec2 next = ScreenPointOf(*scene, "stage_001_02");
    ExpectPixel(backend, {next.x, next.y - 30}, kOpenStage);
    ExpectPixel(backend, {next.x, next.y + StageMapFubo::kStandHeight}, kMascot);
    Tap(next);
    ASSERT_TRUE(Settle([] { return SetupPopup() != nullptr; })) << "stage 2's setup opens";
    EXPECT_EQ(Sent("stage/info"), 2u);
    ASSERT_TRUE(harness.StepUntil([] { return SetupPopup()->IsOpen(); }, 240));
    Tap(ScreenCentreOf(SetupPopup()->backButton->Owner()));
    ASSERT_TRUE(harness.StepUntil([] { return SetupPopup() == nullptr; }, 120));

    // Stage 2's clear is the map's: the settings' way back reloads the map, whose arrival
    // walks the mascot to the ending and asks whether to go home; No keeps the map.
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_02", 20000));
    auto* outside = engine::SceneObject::FindFirstActive<Common::Header::HeaderOutsideButton>();
    ASSERT_NE(outside, nullptr);
    Tap(ScreenCentreOf(outside->settingButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::Setting));
    auto* settings = engine::SceneObject::FindFirstActive<Setting::SettingSceneController>();
    ASSERT_TRUE(settings && settings->footer);
    Tap(ScreenCentreOf(settings->footer->leftButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
    EXPECT_EQ(Sent("stageMap/info"), 3u) << "the return action asks for the map";
    scene = engine::SceneObject::FindFirstActive<StageMapScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(harness.StepUntil(
        [] {
            return framework_test::NewestDialogBody().find("エリアマップに戻りますか") !=
                   std::string::npos;
        },
        600));
    EXPECT_EQ(scene->Fubo()->StageId(), "ending");
    EXPECT_TRUE(scene->StageList()->Find("ending")->IsOpenLook());
    EXPECT_FALSE(scene->IsArrivalFinished()) << "the flow waits for the answer";
    Tap(kNo);
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->IsArrivalFinished(); }, 60));
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::StageMap);
}

// An answer that reopens a stage's setup (a Retry, or the way back from deck edit through the
// setup) opens the popup during the load: the pieces show at once and no arrival plays.
TEST_F(StageMapArrivalTest, AReopenedSetupOpensDuringTheLoadWithoutTheArrival) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NE(EnterTheFirstMap(true), nullptr);
    const auto answer = Call<Protocol::StageMapInfoRequest, Protocol::StageMapInfoResponse>(
        Protocol::StageMapInfoRequest("stagemap_001", "stage_001_01"));
    ASSERT_TRUE(answer && answer->openPuzzleSetupData);
    DeckEdit::DeckEditFinishData deckEdit(
        DeckEdit::DeckEditDisplayOption::CreateForFromStagemap("stagemap_001"));
    deckEdit.LastDisplayDeckNo = 1;
    SceneManager::Instance()->LoadScene(SceneBuildIndex::StageMap,
                                        std::make_shared<StageMapDataPack>(*answer, deckEdit),
                                        Zavel::Common::Transition::Pattern::Fade);
    ASSERT_TRUE(Settle([] {
        return SceneManager::Instance()->ActiveScene() == SceneBuildIndex::StageMap &&
               !SceneManager::Instance()->IsSceneLoading();
    }));
    auto* scene = engine::SceneObject::FindFirstActive<StageMapScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(SetupPopup(), nullptr) << "opened during the load";
    EXPECT_TRUE(scene->Frame()->Owner().ActiveSelf()) << "the pieces show at once";
    EXPECT_TRUE(scene->Fubo()->Owner().ActiveInHierarchy());
    harness.StepFrames(120);
    EXPECT_FALSE(scene->IsArrivalFinished()) << "no arrival plays";
    EXPECT_FALSE(scene->touchStopper->ActiveSelf()) << "touches come back after the transition";
}

// The scroll range by the list's height: a list no taller than the screen stands still.
TEST(StageMapScrollLimitsTest, AShortListCannotScrollAndATallOneStopsAtItsEnds) {
    struct Case {
        const char* name;
        float height;
        float highestOpen;
        float max;
        float min;
    };
    constexpr float kNone = -1e9f;
    const Case cases[] = {
        {"a screen high", 1136, kNone, 0, 0},
        {"shorter than the screen", 800, kNone, 0, 0},
        {"1600, nothing open above", 1600, kNone, 232, -232},
        {"3000, a scene stage open at -500", 3000, -500, 932, -636},
        {"3000, a scene stage open at the top", 3000, 1400, 932, -932},
    };
    engine::testing::Harness harness;
    for (const Case& c : cases) {
        auto* area = engine::SceneObject::Create("ScrollArea")->AddComponent<StageMapScrollArea>();
        area->Initialize(c.height, c.highestOpen, nullptr, nullptr);
        EXPECT_FLOAT_EQ(area->PositionMax(), c.max) << c.name;
        EXPECT_FLOAT_EQ(area->PositionMin(), c.min) << c.name;
        area->OnDrag(3000);
        EXPECT_FLOAT_EQ(area->Position(), c.max) << c.name;
        area->OnDrag(-3000);
        EXPECT_FLOAT_EQ(area->Position(), c.min) << c.name;
    }
}

// Where a line begins, by the stage's open type.
TEST(StageMapLineBeginTest, EachOpenTypeBeginsWhereItsConditionPoints) {
    using OpenType = StageMapLineList::OpenType;
    struct Case {
        OpenType type;
        const char* parameter;
        bool isHard;
        bool hasLine;
        const char* begin;
    };
    const Case cases[] = {
        {OpenType::open, "", false, true, "opening"},
        {OpenType::open, "", true, true, "s"},
        {OpenType::opened, "", false, true, "opening"},
        {OpenType::stage_clear, "a", false, true, "a"},
        {OpenType::three_star_get, "a", false, true, "a"},
        {OpenType::stagemap_clear, "", false, true, "last"},
        {OpenType::stage_hiscore, "a,1000", false, true, "a"},
        {OpenType::stage_score_get_total, "b,5", false, true, "b"},
        {OpenType::stage_clear_stagemap, "3", false, false, ""},
        {OpenType::star_get_stagemap, "9", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(StageMapLineList::HasLine(c.type), c.hasLine);
        EXPECT_EQ(StageMapLineList::BeginStageId(c.type, c.parameter, "s", c.isHard, "last"),
                  c.begin);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::StageMap
