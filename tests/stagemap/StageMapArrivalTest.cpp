// The stage map in the app against the local game and content servers, walked by taps: the
// first map's icon enters the real stage map, whose road shows its stages, line, mascot and
// frame; the arrival opens what the player's record opened; a tap on an open stage asks for
// its setup and opens the setup popup, a closed one asks nothing; after a cleared play the
// next arrival opens the next stage last and the mascot walks to it.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/Error/ServerLog.h"
#include "Common/Network/Http/Protocol/FriendApplyRequest.h"
#include "Common/Network/Http/Protocol/FriendApplyResponse.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/ProfileNickNameChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileNickNameChangeResponse.h"
#include "Common/Network/Http/Protocol/ProfileProfileIconChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileProfileIconChangeResponse.h"
#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Transition/TransitionPattern.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloader.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIcon.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/Common/StoreReviewPopup/StoreReviewPopup.h"
#include "Scenes/DeckEdit/DeckEditDisplayOption.h"
#include "Scenes/PuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Setting/SettingSceneController.h"
#include "Scenes/StageMap/StageMapBackground.h"
#include "Scenes/StageMap/StageMapBossFigure.h"
#include "Scenes/StageMap/StageMapClearPopup.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StageMap/StageMapFrame.h"
#include "Scenes/StageMap/StageMapFubo.h"
#include "Scenes/StageMap/StageMapHardClearPopup.h"
#include "Scenes/StageMap/StageMapInfoPopup.h"
#include "Scenes/StageMap/StageMapLine.h"
#include "Scenes/StageMap/StageMapLineList.h"
#include "Scenes/StageMap/StageMapNormalClearPopup.h"
#include "Scenes/StageMap/StageMapPopupOpening.h"
#include "Scenes/StageMap/StageMapReturn.h"
#include "Scenes/StageMap/StageMapScene.h"
#include "Scenes/StageMap/StageMapScrollArea.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopup.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopupMainImage.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopupParts.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopupText.h"
#include "Scenes/StageMap/StageMapStageClearText.h"
#include "Scenes/StageMap/StageMapStageFriendPopup.h"
#include "Scenes/StageMap/StageMapStageFriendPopupUser.h"
#include "Scenes/StageMap/StageMapStageList.h"
#include "Scenes/StageMap/StageMapStarRewardPopup.h"
#include "Scenes/StageMap/StageMapTemplates.h"
#include "engine/device/url_opener.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/stagemap/StageMapAppFixture.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/player.h"

namespace Zavel::Scenes::StageMap {
namespace {

namespace fs = std::filesystem;
namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::TestSupport::ExpectPixel;

constexpr engine::Vec2 kYes = kStageMapYes;
constexpr engine::Vec2 kNo = kStageMapNo;
constexpr engine::Vec2 kScreenMiddle = kStageMapScreenMiddle;
// The template's looks: an open normal stage, a closed one, the mascot, the frame's back
// button.
constexpr engine::Color kOpenStage{0.95f, 0.6f, 0.2f, 1};
constexpr engine::Color kClosedStage{0.55f, 0.55f, 0.58f, 1};
constexpr engine::Color kHardStage{0.55f, 0.15f, 0.2f, 1};
constexpr engine::Color kMascot{1.0f, 0.55f, 0.7f, 1};
constexpr engine::Color kBackButton{0.2f, 0.36f, 0.55f, 1};
constexpr engine::Color kStarOn{1.0f, 0.85f, 0.1f, 1};
constexpr engine::Color kStarOff{0.3f, 0.3f, 0.35f, 1};
constexpr engine::Color kUnlockLabel{0.9f, 0.15f, 0.15f, 1};
// The map content's pictures: the first cut-in slide of stage_901_01, the cut-in background,
// the stage's panel in the clear ticker, the map's character and its cleared name.
constexpr engine::Color kCutinSlide1{90 / 255.f, 180 / 255.f, 90 / 255.f, 1};
constexpr engine::Color kCutinBackground{225 / 255.f, 210 / 255.f, 160 / 255.f, 1};
constexpr engine::Color kPanelPicture{51 / 255.f, 179 / 255.f, 153 / 255.f, 1};
constexpr engine::Color kCharacter{242 / 255.f, 128 / 255.f, 153 / 255.f, 1};
constexpr engine::Color kClearName{255 / 255.f, 204 / 255.f, 51 / 255.f, 1};
// The map's background picture.
constexpr engine::Color kMeadow{0.55f, 0.8f, 0.45f, 1};
// The stage's friend marks and the default profile icon.
constexpr engine::Color kFriendMulti{0.15f, 0.45f, 0.9f, 1};
constexpr engine::Color kFriendUsed{0.95f, 0.4f, 0.1f, 1};
constexpr engine::Color kDefaultIcon{158 / 255.f, 200 / 255.f, 230 / 255.f, 1};
// The info popup's got mark and its slot plate.
constexpr engine::Color kInfoGot{0.9f, 0.25f, 0.3f, 1};
constexpr engine::Color kInfoRow{0.93f, 0.9f, 0.84f, 1};

// How far each star gauge of a scene-card stage is filled, in star order.
std::vector<float> GaugesOf(const StageMapStage& stage) {
    std::vector<float> fills;
    for (const auto& gauge : stage.starGaugeImageList) {
        if (gauge) {
            fills.push_back(gauge->FillAmount());
        }
    }
    return fills;
}

class StageMapArrivalTest : public StageMapAppFixture {
protected:
    StageMapArrivalTest() : StageMapAppFixture("stage_map_arrival") {}
};

TEST_F(StageMapArrivalTest, TheRoadOpensByTheRecordAndAnOpenStageTapOpensItsSetup) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(Sent("stageMap/info"), 1u);
    EXPECT_EQ(arrivalPopups, std::vector<std::string>{"cut-in opening"})
        << "the first visit tells the map's opening";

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
    EXPECT_TRUE(scene->Fubo()->IsRightPanel()) << "it stands straight above its stage";
    // Its figure came from the mascot figures' downloads, with its clips, before the map
    // took touches.
    ASSERT_NE(scene->Fubo()->figure, nullptr);
    EXPECT_EQ(scene->Fubo()->figure->Name(), StageMapFubo::kFigureTemplateId);
    EXPECT_EQ(scene->Fubo()->figure->Parent(), &scene->Fubo()->Owner());
    for (const char* clip : {StageMapFubo::kMoveClip, StageMapFubo::kJumpClip,
                             StageMapFubo::kFallClip, StageMapFubo::kJumpAndFallClip}) {
        EXPECT_TRUE(scene->Fubo()->animationPlayer->HasClip(clip)) << clip;
    }
    harness.StepFrames(2);
    backend.SaveScreenshot(
        (fs::temp_directory_path() / "zavel_stage_map_first_visit.png").string());
    const engine::Vec2 first = ScreenPointOf(*scene, "stage_001_01");
    const engine::Vec2 second = ScreenPointOf(*scene, "stage_001_02");
    // Below the stage's centre: the mascot stands over it.
    ExpectPixel(backend, {first.x, first.y - 30}, kOpenStage);
    ExpectPixel(backend, second, kClosedStage);
    ExpectPixel(backend, {first.x, first.y + kStageCenterFuboHeight}, kMascot);
    // The right panel shows the player's profile icon, the default one for an empty id.
    const engine::Image* panelIcon =
        scene->Fubo()->rightPanel->Find("ProfileIcon")->GetComponent<engine::Image>();
    ASSERT_TRUE(Settle([panelIcon] { return panelIcon->Enabled(); })) << "the icon comes";
    harness.StepFrames(1);
    backend.SaveScreenshot(
        (fs::temp_directory_path() / "zavel_stage_map_mascot_icon.png").string());
    ExpectPixel(backend, {first.x + 62, first.y + kStageCenterFuboHeight + 10}, kDefaultIcon);
    // Stage 2's clear clears the map, which opens the home's next building: its closed look
    // tells so above it.
    const StageMapStage& unlocking = *list.Find("stage_001_02");
    EXPECT_TRUE(unlocking.unlockDisableObject->ActiveSelf());
    EXPECT_EQ(unlocking.unlockDisableText->GetText(), "クリアで丘の塔が開放");
    EXPECT_FALSE(list.Find("stage_001_01")->IsUnlockLabelShown()) << "it unlocks nothing";
    ExpectPixel(backend, {second.x, second.y + 50 + kStageUnlockLabelHeight}, kUnlockLabel);
    ExpectPixel(backend, ScreenCentreOf(scene->Frame()->backButton->Owner()), kBackButton);

    // The open stage's tap asks for its setup; the mascot hops onto it by its clip, and the
    // setup popup opens over the map.
    Tap(ScreenPointOf(*scene, "stage_001_01"));
    StageMapFubo& mascot = *scene->Fubo();
    ASSERT_TRUE(Settle([&mascot] {
        return mascot.animationPlayer->IsPlay() &&
               engine::RectTransform::Of(*mascot.figure).AnchoredPosition().y > 10;
    })) << "the hop lifts the figure";
    ASSERT_TRUE(Settle([] { return SetupPopup() != nullptr; })) << "the setup opens";
    EXPECT_EQ(engine::RectTransform::Of(*mascot.figure).AnchoredPosition().y, 0)
        << "down again on its stand point";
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
    EXPECT_TRUE(scene->Fubo()->IsRightPanel())
        << "the side is the stand point's, not the walk's: straight above stage 2";
    ASSERT_EQ(scene->LineList()->Lines().size(), 3u);
    harness.StepFrames(2);
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_next.png").string());
    const engine::Vec2 next = ScreenPointOf(*scene, "stage_001_02");
    ExpectPixel(backend, {next.x, next.y - 30}, kOpenStage);
    ExpectPixel(backend, {next.x, next.y + kStageCenterFuboHeight}, kMascot);
    // The mascot walked onto stage 2: its unlock label rose clear of it.
    const StageMapStage& reached = *scene->StageList()->Find("stage_001_02");
    EXPECT_FALSE(reached.unlockNormalObject->ActiveSelf());
    EXPECT_FALSE(reached.unlockDisableObject->ActiveSelf());
    EXPECT_TRUE(reached.unlockNormalOnFuboObject->ActiveSelf());
    EXPECT_EQ(reached.unlockNormalOnFuboText->GetText(), "クリアで丘の塔が開放");
    ExpectPixel(backend, {next.x, next.y + 50 + kStageUnlockOnFuboLabelHeight}, kUnlockLabel);
    ExpectPixel(backend, {next.x, next.y + 50 + kStageUnlockLabelHeight + 10}, kMeadow);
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
    // After the walk to the ending, what the server granted for the map's clear, and OK.
    ASSERT_TRUE(harness.StepUntil([] { return MapClearPopup() != nullptr; }, 600));
    EXPECT_EQ(scene->Fubo()->StageId(), "ending") << "the walk came first";
    ASSERT_EQ(MapClearPopup()->Rows().size(), 1u);
    EXPECT_EQ(RowText(*MapClearPopup()->Rows()[0]), "ジェム ×10");
    ASSERT_NO_FATAL_FAILURE(TapThroughMapClearPopup());
    ASSERT_TRUE(harness.StepUntil(
        [] {
            return framework_test::NewestDialogBody().find("エリアマップに戻りますか") !=
                   std::string::npos;
        },
        600));
    EXPECT_EQ(scene->Fubo()->StageId(), "ending");
    EXPECT_TRUE(scene->StageList()->Find("ending")->IsOpenLook());
    EXPECT_FALSE(scene->StageList()->Find("stage_001_02")->IsUnlockLabelShown())
        << "cleared, it has nothing left to unlock";
    EXPECT_FALSE(scene->IsArrivalFinished()) << "the flow waits for the answer";
    // The player's first map clear: the store review lies above the question. Write hands
    // the build's store page to the opener and closes; the question still waits.
    std::vector<std::string> opened;
    engine::UrlOpener::SetOpeningAllowed(true);
    engine::UrlOpener::SetLauncher([&opened](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    harness.StepFrames(2);
    auto* review = StoreReview();
    ASSERT_NE(review, nullptr);
    Tap(ScreenCentreOf(review->writeButton->Owner()));
    harness.StepFrames(2);
    engine::UrlOpener::SetLauncher({});
    engine::UrlOpener::SetOpeningAllowed(false);
    EXPECT_EQ(opened, (std::vector<std::string>{"https://store.invalid/apps/zavel"}));
    EXPECT_EQ(StoreReview(), nullptr);
    EXPECT_FALSE(scene->IsArrivalFinished());
    Tap(kNo);
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->IsArrivalFinished(); }, 60));
    EXPECT_EQ(SceneManager::Instance()->ActiveScene(), SceneBuildIndex::StageMap);
}

// A clear cut-in once the map's stages have come in (as a replay plays it): the road, the
// mascot and the frame hide while it plays and the background greys; its close brings them
// and the colour back. The header and the background stay.
TEST_F(StageMapArrivalTest, ACutinAfterTheStagesCameInHidesTheRoadOverTheGreyedBackground) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->Background(), nullptr);
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->Background()->ToneLevel() <= 0; }, 120))
        << "the arrival's opening cut-in gave the colour back";
    const engine::Vec2 meadow{20, 600};
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_meadow.png").string());
    ExpectPixel(backend, meadow, kMeadow);
    const std::array<engine::SceneObject*, 5> hidden{
        scene->layerScrollImage.Get(), scene->layerLineList.Get(), scene->layerStageList.Get(),
        scene->layerFubo.Get(), scene->layerFrame.Get()};
    const auto shown = [&hidden] {
        std::vector<bool> active;
        for (engine::SceneObject* layer : hidden) {
            active.push_back(layer->ActiveSelf());
        }
        return active;
    };
    ASSERT_EQ(shown(), std::vector<bool>(5, true));

    Protocol::StageMapInfoResponse response;
    response.stageMapId = "stagemap_001";
    int closed = 0;
    ASSERT_NE(StageMapStageClearCutinPopup::Play(
                  response, "opening", [&closed] { ++closed; }, scene->ClearEffectHost()),
              nullptr);
    EXPECT_EQ(shown(), std::vector<bool>(5, false)) << "the view mode";
    EXPECT_TRUE(scene->layerHeader->ActiveSelf());
    EXPECT_TRUE(scene->layerBackground->ActiveSelf());
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->Background()->ToneLevel() >= 1; }, 120));
    ASSERT_NO_FATAL_FAILURE(TapThroughCutin());
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shown(), std::vector<bool>(5, true));
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->Background()->ToneLevel() <= 0; }, 120));
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_meadow.png").string());
    ExpectPixel(backend, meadow, kMeadow);
}

// Friends on the road, made through the server's own calls: two players befriend the player
// and clear stage 1 through the server's finish, the first with an item and a name with
// markup, the second with an icon the content lacks. Stage 1 shows the first friend's icon with
// the marks for more friends and for the item; a tap there lists both and asks nothing, the
// second never showing without its icon. Once the player last played stage 1 the icon stands
// aside, clear of the mascot.
TEST_F(StageMapArrivalTest, AStageShowsTheFriendsWhoClearedItAndItsIconListsThem) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    const std::string self = CompletedPlayer();
    const std::int32_t selfNo = UserNoOf(self);
    const std::int32_t first =
        JoinClearAndApply(selfNo, "<b>Zav</b>", "", std::vector<std::string>{"puzzle_item_score"});
    const std::int32_t second = JoinClearAndApply(selfNo, "Ren", "p_icon_scene001", std::nullopt);
    ASSERT_NO_FATAL_FAILURE(AcceptFriendsAndComeHome(self, {first, second}));
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);

    const StageMapStage& stage = *scene->StageList()->Find("stage_001_01");
    ASSERT_EQ(stage.Friends().size(), 2u);
    EXPECT_EQ(stage.Friends()[0].nicknameText, "<b>Zav</b>") << "the friendships' order";
    EXPECT_TRUE(stage.friendNormalButton->Owner().ActiveSelf());
    EXPECT_FALSE(stage.friendOnFuboButton->Owner().ActiveSelf());
    EXPECT_TRUE(stage.friendNormalMultiObject->ActiveSelf()) << "two friends";
    EXPECT_TRUE(stage.friendNormalUsedIcon->ActiveSelf()) << "the first cleared with an item";
    const StageMapStage& uncleared = *scene->StageList()->Find("stage_001_02");
    EXPECT_TRUE(uncleared.Friends().empty());
    EXPECT_FALSE(uncleared.friendNormalButton->Owner().ActiveSelf());
    EXPECT_FALSE(uncleared.friendOnFuboButton->Owner().ActiveSelf());
    harness.StepFrames(2);
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_friend.png").string());
    ExpectPixel(backend, ScreenCentreOf(stage.friendNormalProfielIcon->Owner()), kDefaultIcon);
    ExpectPixel(backend, ScreenCentreOf(*stage.friendNormalMultiObject), kFriendMulti);
    ExpectPixel(backend, ScreenCentreOf(*stage.friendNormalUsedIcon), kFriendUsed);

    Tap(ScreenCentreOf(stage.friendNormalButton->Owner()));
    StageMapStageFriendPopup* popup = nullptr;
    ASSERT_TRUE(Settle([&popup] {
        popup = engine::SceneObject::FindFirstActive<StageMapStageFriendPopup>();
        return popup && !popup->Users().empty() && popup->Users()[0]->Owner().ActiveSelf();
    })) << "the list opens and the first entry shows with its icon";
    EXPECT_EQ(Sent("stage/info"), 0u) << "the friend icon asks nothing";
    ASSERT_EQ(popup->Users().size(), 2u);
    EXPECT_EQ(popup->titleText->GetViewText(), "このステージをクリアしたフレンド");
    const StageMapStageFriendPopupUser& shown = *popup->Users()[0];
    EXPECT_EQ(shown.userNameText->GetViewText(), "<b>Zav</b>");
    EXPECT_FALSE(shown.userNameText->RichText()) << "markup in a name shows as written";
    EXPECT_EQ(shown.levelText->GetViewText(), "Lv." + std::to_string(stage.Friends()[0].level));
    EXPECT_EQ(shown.profileTitleText->GetViewText(), "") << "no title, an empty line";
    EXPECT_TRUE(shown.usedObject->ActiveSelf());
    EXPECT_FALSE(shown.notUsedObject->ActiveSelf());
    harness.StepFrames(30);
    EXPECT_FALSE(popup->Users()[1]->Owner().ActiveSelf()) << "an icon that never comes";
    backend.SaveScreenshot(
        (fs::temp_directory_path() / "zavel_stage_map_friend_popup.png").string());
    ExpectPixel(backend, ScreenCentreOf(shown.profileIconImage->Owner()), kDefaultIcon);
    ExpectPixel(backend, ScreenCentreOf(*shown.usedObject), kFriendUsed);
    Tap(ScreenCentreOf(popup->closeButton->Owner()));
    ASSERT_TRUE(harness.StepUntil(
        [] { return engine::SceneObject::FindFirstActive<StageMapStageFriendPopup>() == nullptr; },
        60));

    // The player's own play of stage 1: the next visit's mascot stood there, so the icon is
    // placed aside.
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 10000));
    Tap(ScreenCentreOf(scene->Frame()->backButton->Owner()));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
    harness.StepFrames(30);
    scene = EnterTheFirstMap(false);
    ASSERT_NE(scene, nullptr);
    const StageMapStage& played = *scene->StageList()->Find("stage_001_01");
    EXPECT_FALSE(played.friendNormalButton->Owner().ActiveSelf());
    EXPECT_TRUE(played.friendOnFuboButton->Owner().ActiveSelf());
    EXPECT_TRUE(played.friendOnFuboMultiObject->ActiveSelf());
    Tap(ScreenCentreOf(played.friendOnFuboButton->Owner()));
    EXPECT_TRUE(Settle([] {
        return engine::SceneObject::FindFirstActive<StageMapStageFriendPopup>() != nullptr;
    })) << "the aside icon opens the list too";
}

// A stage's first clear tells its clear text before the map comes in: the lines in their
// numbers' order, each in its slot with the server's colours, size (held within bounds) and
// alignment; a touch hurries every line still to come, the next closes it and the arrival
// goes on. The text is told once: the next visit plays none.
TEST_F(StageMapArrivalTest, AFirstClearTellsItsClearTextBeforeTheMapComesInAndOnlyOnce) {
    using Zavel::Common::Error::ServerLog;
    using Zavel::Common::UIComponents::UIText::UIText;
    std::vector<std::string> reports;
    ServerLog::Reset();
    ServerLog::SetSender([&reports](const ServerLog::Request& report) {
        if (report.tag == ServerLog::Request::Tag::StageMapStageClearTextEffectColorInvalidValue) {
            reports.push_back(report.message);
        }
    });
    struct SenderReset {
        ~SenderReset() {
            ServerLog::SetSender(nullptr);
            ServerLog::Reset();
        }
    } senderReset;
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 10000));
    const auto enterAgain = [&] { return ReenterTheFirstMap(*scene); };
    scene = enterAgain();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(harness.StepUntil(
        [] { return ClearText() != nullptr && !ClearText()->ShownLines().empty(); }, 600));
    StageMapStageClearText& popup = *ClearText();
    EXPECT_EQ(popup.ShownLines(), (std::vector<int>{1})) << "line 1 first, given second";
    EXPECT_FALSE(scene->layerHeader->ActiveSelf()) << "before the frame comes in";
    EXPECT_FALSE(scene->layerFubo->ActiveSelf());
    EXPECT_FALSE(scene->IsArrivalFinished());
    const auto text = [&popup](const char* path) {
        return popup.Owner().Find(path)->GetComponent<UIText>();
    };
    EXPECT_EQ(text("1/Text")->GetText(), "森の入り口に着いたよ！");
    EXPECT_EQ(text("1/Name/NameText")->GetText(), "ふぼ");
    EXPECT_EQ(text("1/Text")->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(text("1/Name/NameText")->GetColor(), (engine::Color{1, 0, 0, 1}));
    EXPECT_FALSE(popup.Owner().Find("2")->ActiveSelf()) << "line 2 waits for line 1's entry";
    harness.StepFrames(2);
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_clear_text.png").string());
    const engine::Vec2 plate = ScreenCentreOf(*popup.Owner().Find("1/Name"));
    ExpectPixel(backend, {plate.x + 97, plate.y}, {0.95f, 0.85f, 0.55f, 1});
    EXPECT_FALSE(popup.tapImage->ActiveSelf());

    // One touch: lines 2 and 3 jump to the end of their entries, a frame or two each.
    Tap(kScreenMiddle);
    ASSERT_TRUE(harness.StepUntil([&popup] { return popup.IsAllShown(); }, 12));
    EXPECT_EQ(popup.ShownLines(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(text("2/Text")->GetAlignment(), engine::Alignment::UpperCenter);
    EXPECT_EQ(text("2/Name/NameText")->GetColor(), Common::Dialog::TemplateParts::TextColor)
        << "\"red\" is no colour: the template's stays";
    EXPECT_EQ(text("3/Text")->FontSize(), StageMapStageClearText::kFontSizeMax) << "900 held";
    EXPECT_EQ(text("3/Text")->GetAlignment(), engine::Alignment::UpperRight);
    EXPECT_FALSE(popup.Owner().Find("3/Name")->ActiveSelf()) << "no name, no plate";
    EXPECT_EQ(reports, (std::vector<std::string>{"color=red"})) << "the bad colour, once";
    harness.StepFrames(2);
    ASSERT_TRUE(popup.tapImage->ActiveSelf());
    backend.SaveScreenshot(
        (fs::temp_directory_path() / "zavel_stage_map_clear_text_done.png").string());
    const engine::Vec2 tapSign = ScreenCentreOf(*popup.tapImage);
    ExpectPixel(backend, {tapSign.x - 106, tapSign.y}, {0.95f, 0.95f, 0.95f, 1});
    EXPECT_FALSE(scene->IsArrivalFinished()) << "it waits for the closing touch";

    Tap(kScreenMiddle);
    harness.StepFrames(2);
    EXPECT_EQ(ClearText(), nullptr);
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene));
    EXPECT_TRUE(scene->StageList()->Find("stage_001_02")->IsOpenLook()) << "the arrival went on";

    scene = enterAgain();
    ASSERT_NE(scene, nullptr);
    bool told = false;
    ASSERT_TRUE(harness.StepUntil(
        [&] {
            told = told || ClearText() != nullptr;
            return scene->IsArrivalFinished();
        },
        600));
    EXPECT_FALSE(told) << "told once";
    EXPECT_EQ(Sent("stageMap/info"), 3u);
}

// A clear text made here: nothing to show closes at once; a line number the template has no
// slot for ends the lines there, and the popup still closes on a touch with the map's music.
TEST_F(StageMapArrivalTest, AClearTextEndsAtALineWithoutASlotAndNothingClosesAtOnce) {
    using Data = StageMapStageClearText::TextEffectData;
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    StageMapScene* scene = EnterTheFirstMap(true);
    ASSERT_NE(scene, nullptr);
    const auto line = [](int number) {
        Data::Data data;
        data.lineNo = number;
        data.textMsgId = "stage_text_001_01_1";
        data.fontSize = 20;
        data.fontColor = "#ffffff";
        return data;
    };
    Protocol::StageMapInfoResponse response;
    int closed = 0;
    int mapBgm = 0;
    const auto play = [&](std::optional<std::vector<Data::Data>> lines) {
        Data data;
        data.stageId = "stage_001_01";
        data.stageClearTextEffectList = std::move(lines);
        return StageMapStageClearText::Play(
            response, data, [&closed] { ++closed; },
            StageMapClearEffectHost{[&mapBgm] { ++mapBgm; }, {}, {}, {}});
    };
    struct Case {
        const char* name;
        std::optional<std::vector<Data::Data>> lines;
    };
    const Case nothing[] = {{"no list", std::nullopt},
                            {"an empty list", std::vector<Data::Data>{}}};
    for (const Case& c : nothing) {
        closed = 0;
        EXPECT_EQ(play(c.lines), nullptr) << c.name;
        EXPECT_EQ(closed, 1) << c.name << ": closed at once";
        EXPECT_EQ(ClearText(), nullptr) << c.name;
    }

    closed = 0;
    StageMapStageClearText* popup = play(std::vector<Data::Data>{line(9), line(2), line(1)});
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(harness.StepUntil([popup] { return popup->IsAllShown(); }, 240));
    EXPECT_EQ(popup->ShownLines(), (std::vector<int>{1, 2})) << "no slot 9";
    EXPECT_EQ(closed, 0) << "open until a touch";
    Tap(kScreenMiddle);
    harness.StepFrames(2);
    EXPECT_EQ(ClearText(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(mapBgm, 1) << "the map's music comes back";
}

// The map clear popup by map type: a normal map's ticker starts one width left of its root,
// a width apart, stands still while the timer runs, then runs left and wraps a picture that
// passes -w/2 - 370 to the right end; a hard map's shows its own character. Both show what
// was granted, OK only after the fanfare; OK brings the map's music back and closes once. A
// type neither names closes at once.
TEST_F(StageMapArrivalTest, AMapClearPopupCelebratesByMapTypeWithItsTickerAndRows) {
    using Zavel::Common::Master::Data::StageMaster;
    using Zavel::Common::Network::Http::Protocol::Data::ItemData;
    using Zavel::Common::Network::Http::Protocol::Data::StageData;
    using Zavel::Common::Network::Http::Protocol::Data::StageMapType;
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NE(EnterTheFirstMap(true), nullptr);
    const auto stage = [](const char* id, StageMaster::StageType type) {
        StageData data;
        data.stageMaster.emplace();
        data.stageMaster->stageId = id;
        data.stageMaster->stageType = type;
        return data;
    };
    const auto item = [](const char* name, std::int32_t qty) {
        ItemData data;
        data.name = name;
        data.qty = qty;
        return data;
    };
    int closed = 0;
    int mapBgm = 0;
    const auto open = [&](const Protocol::StageMapInfoResponse& response) {
        closed = 0;
        mapBgm = 0;
        StageMapClearPopup::Open(
            response, [&closed] { ++closed; }, [&mapBgm] { ++mapBgm; });
    };
    const auto ok = [&] {
        ASSERT_TRUE(harness.StepUntil([] { return MapClearPopup()->IsOkShown(); }, 600));
        Tap(ScreenCentreOf(MapClearPopup()->okButton->Owner()));
        harness.StepFrames(2);
        EXPECT_EQ(MapClearPopup(), nullptr);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(mapBgm, 1);
    };

    Protocol::StageMapInfoResponse normal;
    normal.stageMapId = "stagemap_901";
    normal.stageMapType = StageMapType::normal;
    using Type = StageMaster::StageType;
    normal.stageDataList = std::vector<StageData>{
        stage("a", Type::scene_s),    stage("n", Type::normal), stage("b", Type::scene_m),
        stage("c", Type::boss_scene), stage("m", Type::movie),  stage("d", Type::secret_normal)};
    normal.clearInfoData.emplace();
    normal.clearInfoData->stageMapClearRewardList =
        std::vector<ItemData>{item("item_name_coin", 300), item("item_name_gem", 10)};
    open(normal);
    auto* popup = dynamic_cast<StageMapNormalClearPopup*>(MapClearPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->IsOkShown()) << "not before the fanfare";
    ASSERT_EQ(popup->Rows().size(), 2u);
    EXPECT_EQ(RowText(*popup->Rows()[0]), "コイン ×300");
    EXPECT_EQ(RowText(*popup->Rows()[1]), "ジェム ×10");
    const auto& ticker = popup->TickerPictures();
    ASSERT_EQ(ticker.size(), 4u) << "the scene-card stages only";
    const float w = popup->SceneCardWidth();
    const auto x = [&ticker](std::size_t i) { return ticker[i]->GetTransform().LocalPosition().x; };
    harness.StepFrames(30);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(x(i), (static_cast<float>(i) - 1) * w) << "still while the timer runs";
    }
    const float wrapAt = -w / 2 - StageMapNormalClearPopup::kTickerWrapMargin;
    ASSERT_TRUE(harness.StepUntil([&] { return x(0) > 0; }, 600)) << "the first wraps";
    EXPECT_GE(x(0), wrapAt + 4 * w - 2);
    EXPECT_LT(x(0), wrapAt + 4 * w);
    EXPECT_NEAR(x(0), x(3) + w, 0.01f) << "to the right end";
    EXPECT_NEAR(x(2), x(1) + w, 0.01f);
    ASSERT_NO_FATAL_FAILURE(ok());

    // The hard map's content, brought as its mode switch brings it.
    bool downloaded = false;
    AreaMap::AreaMapStageMapAssetBundleDownloader::DownloadAssetBundle(
        {"stagemap_951"}, [&downloaded] { downloaded = true; }, nullptr);
    ASSERT_TRUE(
        Pump([] { return framework_test::NewestDialogBody().find("MB") != std::string::npos; }));
    Tap(kYes);
    ASSERT_TRUE(Pump([&downloaded] { return downloaded; }));
    Protocol::StageMapInfoResponse hard;
    hard.stageMapId = "stagemap_951";
    hard.stageMapType = StageMapType::hard;
    open(hard);
    auto* hardPopup = dynamic_cast<StageMapHardClearPopup*>(MapClearPopup());
    ASSERT_NE(hardPopup, nullptr);
    EXPECT_NE(hardPopup->characterImage->GetSprite(), nullptr) << "the map's hard-clear character";
    EXPECT_TRUE(hardPopup->Rows().empty()) << "no list, no rows";
    ASSERT_NO_FATAL_FAILURE(ok());

    Protocol::StageMapInfoResponse unknown;
    unknown.stageMapType = static_cast<StageMapType>(7);
    open(unknown);
    EXPECT_EQ(MapClearPopup(), nullptr);
    EXPECT_EQ(closed, 1) << "closed at once";
}

// A cut-in: a stage without one closes at once and shows nothing; the map's opening, one slide
// of two groups (7 and 12 characters), takes its "In", a tenth of a second a character, a
// second before the second group and one after it, then shows its buttons with both paging
// buttons hidden. Thumbnail slots without a slide are hidden, and slides beyond the slots
// move no thumbnail.
TEST_F(StageMapArrivalTest, ACutinWithoutContentClosesAtOnceAndASlideTypesInItsTime) {
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NE(EnterTheFirstMap(true), nullptr);
    Protocol::StageMapInfoResponse response;
    response.stageMapId = "stagemap_001";
    int closed = 0;
    int mapBgm = 0;
    const auto play = [&](const char* stageId) {
        return StageMapStageClearCutinPopup::Play(
            response, stageId, [&closed] { ++closed; },
            StageMapClearEffectHost{[&mapBgm] { ++mapBgm; }, {}, {}, {}});
    };
    EXPECT_EQ(play("stage_001_01"), nullptr);
    EXPECT_EQ(closed, 1) << "no cut-in: the wait ends at once";
    EXPECT_EQ(mapBgm, 0);
    harness.StepFrames(1);
    EXPECT_EQ(Cutin(), nullptr);

    closed = 0;
    StageMapStageClearCutinPopup* cutin = play("opening");
    ASSERT_NE(cutin, nullptr);
    int frames = 0;
    while (cutin->UI() == nullptr && frames < 600) {
        harness.StepFrames(1);
        ++frames;
    }
    // 0.3 + 19 × 0.1 + 1 + 1 s, a character taking six or seven frames.
    EXPECT_GE(frames, 250);
    EXPECT_LE(frames, 285);
    const auto& groups = cutin->MainImage()->TextEffect()->textGroupList;
    EXPECT_EQ(groups[1]->GetText(), "ふしぎな光が待っていた。");
    harness.StepFrames(2);
    EXPECT_FALSE(cutin->UI()->prevButton->Owner().ActiveSelf());
    EXPECT_FALSE(cutin->UI()->nextButton->Owner().ActiveSelf());
    EXPECT_EQ(closed, 0);
    Tap(kScreenMiddle);
    harness.StepFrames(2);
    EXPECT_EQ(Cutin(), nullptr);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(mapBgm, 1) << "the map's music comes back";

    // The opening's thumbnail row: four slots for its one slide, the three without a slide
    // hidden; slides beyond the slots play without a thumbnail to move.
    engine::SceneObject* layer = engine::SceneObject::Create("ThumbnailLayer");
    auto* row = PlacePartOrReport<StageMapStageClearCutinPopupSubImage>(
        Zavel::Common::Resource::AssetBundle::AssetBundleItem::
            Scenes__StageMap__StageClearCutin__UITemplates__CutinSubAll,
        layer);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->imageList.size(), 4u);
    row->Initialize("stagemap_001", "opening");
    EXPECT_TRUE(row->imageList[0]->Owner().ActiveSelf());
    for (std::size_t slot = 1; slot < 4; ++slot) {
        EXPECT_FALSE(row->imageList[slot]->Owner().ActiveSelf()) << slot;
    }
    for (const int slide : {0, 5, 9}) {
        row->PlayOut(slide);
        row->PlayIn(slide);
    }
    harness.StepFrames(2);
    engine::SceneObject::Destroy(layer);
}

// The stars of a stage come from the server's record of its challenges: after a play that
// reached the first star, the first visit's info popup counts it and marks the one-star
// reward got; then the arrival plays that star's effect and shows it got. The next visit
// shows it got at once and plays nothing.
TEST_F(StageMapArrivalTest, TheArrivalGetsTheStarThePlayReachedAndTheNextVisitKeepsIt) {
    using Zavel::Common::Error::ServerLog;
    ServerLog::Reset();
    ServerLog::SetSender([this](const ServerLog::Request& report) {
        if (report.tag == ServerLog::Request::Tag::StageMapClearCutinBackGroundImageCountShort) {
            cutinReports.push_back(report.message);
        }
    });
    struct SenderReset {
        ~SenderReset() {
            ServerLog::SetSender(nullptr);
            ServerLog::Reset();
        }
    } senderReset;
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NE(EnterTheFirstMap(true), nullptr);
    // 100 erased blocks reach the first star (50) of the three (50, 300, 600).
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_901_01", 2000, "stagemap_901"));
    StageMapScene* scene = EnterMap901WithItsContentOnly();
    ASSERT_NE(scene, nullptr);
    // The way the menu's way back enters a map.
    const auto visit = [&] {
        LoadStageMap("stagemap_901");
        // From one stage map to another: the load starts once the answer is in.
        EXPECT_TRUE(Pump([] { return SceneManager::Instance()->IsSceneLoading(); }));
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
        return engine::SceneObject::FindFirstActive<StageMapScene>();
    };
    StageMapStage* stage = scene->StageList()->Find("stage_901_01");
    ASSERT_NE(stage, nullptr);

    // The scene-card stage's first clear tells its story first: three slides, each typing
    // its text over the map's background picture; the map has one picture for two slots.
    ASSERT_TRUE(harness.StepUntil(
        [] { return Cutin() != nullptr && Cutin()->MainImage() != nullptr; }, 600));
    StageMapStageClearCutinPopup& cutin = *Cutin();
    EXPECT_EQ(cutin.StageId(), "stage_901_01");
    EXPECT_EQ(cutin.NowSlideNo(), 1);
    EXPECT_EQ(cutinReports, std::vector<std::string>{"stagemapId=[stagemap_901]"});
    const auto* typed = cutin.MainImage()->TextEffect()->textGroupList[0].Get();
    ASSERT_TRUE(harness.StepUntil([typed] { return typed->GetText().size() > 3; }, 600));
    EXPECT_NE(typed->GetText(), "はじめての出会い。") << "typing";
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_cutin.png").string());
    ExpectPixel(backend, ScreenCentreOf(cutin.MainImage()->image->Owner()), kCutinSlide1);
    // The map beneath greys; before its stages have come in, the road stays as it is.
    ASSERT_NE(scene->Background(), nullptr);
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->Background()->ToneLevel() >= 1; }, 120));
    EXPECT_TRUE(scene->layerStageList->ActiveSelf()) << "no view mode before the stages come in";
    auto* background =
        engine::SceneObject::FindFirstActive<StageMapStageClearCutinPopupBackground>();
    ASSERT_NE(background, nullptr);
    // The one picture, beside the slide.
    ExpectPixel(backend, {20, ScreenCentreOf(background->imageList[0]->Owner()).y},
                kCutinBackground);
    EXPECT_FALSE(background->imageList[1]->Owner().ActiveSelf()) << "no picture for slot 2";
    // Slide 2 comes by itself; a touch during its entry fills its text at once.
    ASSERT_TRUE(harness.StepUntil(
        [&cutin] { return cutin.NowSlideNo() == 2 && cutin.MainImage()->IsPlayInAndTextEffect(); },
        600));
    const auto* second = cutin.MainImage()->TextEffect()->textGroupList[0].Get();
    EXPECT_EQ(second->GetText(), "");
    Tap(kScreenMiddle);
    harness.StepFrames(2);
    EXPECT_EQ(second->GetText(), "ふたりは歩き出す。") << "filled at once";
    // The last slide keeps the screen with its buttons: back, back, forward, then a touch
    // closes.
    ASSERT_TRUE(harness.StepUntil([&cutin] { return cutin.UI() != nullptr; }, 600));
    EXPECT_EQ(cutin.NowSlideNo(), 3);
    EXPECT_EQ(cutin.MaxSlideNo(), 3);
    harness.StepFrames(2);
    auto& ui = *cutin.UI();
    EXPECT_FALSE(ui.nextButton->Owner().ActiveSelf());
    ASSERT_TRUE(ui.prevButton->Owner().ActiveSelf());
    struct Page {
        bool isNext;
        int slide;
        bool isPrevShown;
        bool isNextShown;
    };
    for (const Page page :
         {Page{false, 2, true, true}, Page{false, 1, false, true}, Page{true, 2, true, true}}) {
        Tap(ScreenCentreOf((page.isNext ? ui.nextButton : ui.prevButton)->Owner()));
        harness.StepFrames(2);
        EXPECT_EQ(cutin.NowSlideNo(), page.slide);
        EXPECT_EQ(ui.prevButton->Owner().ActiveSelf(), page.isPrevShown) << page.slide;
        EXPECT_EQ(ui.nextButton->Owner().ActiveSelf(), page.isNextShown) << page.slide;
        EXPECT_TRUE(cutin.MainImage()->Owner().ActiveSelf());
    }
    EXPECT_EQ(InfoPopup(), nullptr) << "the flow waits for the cut-in";
    Tap(kScreenMiddle);
    harness.StepFrames(2);
    EXPECT_EQ(Cutin(), nullptr);
    EXPECT_TRUE(harness.StepUntil([scene] { return scene->Background()->ToneLevel() <= 0; }, 120))
        << "its colour comes back";

    ASSERT_TRUE(harness.StepUntil([] { return InfoPopup() != nullptr; }, 600));
    StageMapInfoPopup& popup = *InfoPopup();
    harness.StepFrames(2);
    EXPECT_TRUE(popup.IsTabShown(StageMapInfoPopup::Tab::map));
    // The map has a hard mode: its popup has the three tabs.
    Tap(ScreenCentreOf(popup.threeTabStarRewardTabTouchArea->Owner()));
    harness.StepFrames(2);
    ASSERT_TRUE(popup.IsTabShown(StageMapInfoPopup::Tab::star));
    EXPECT_FALSE(popup.IsTabShown(StageMapInfoPopup::Tab::map));
    EXPECT_EQ(popup.starCountText->GetText(), "1 / 3");
    ASSERT_EQ(popup.StarRewardLines().size(), 1u) << "two rewards fill one line";
    const auto& slots = popup.StarRewardLines()[0]->rewardList;
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_info_stars.png").string());
    // One star holds the one-star reward: its mark over the icon's right edge; the second
    // needs three, and its slot has no mark. Its plate shows beside the star count.
    const engine::Vec2 got = ScreenCentreOf(slots[0]->Owner());
    const engine::Vec2 notGot = ScreenCentreOf(slots[1]->Owner());
    ExpectPixel(backend, {got.x + 42, got.y}, kInfoGot);
    ExpectPixel(backend, {notGot.x + 42, notGot.y - 80}, kInfoRow);
    EXPECT_FALSE(slots[1]->receivedMark->ActiveSelf());
    EXPECT_EQ(slots[1]->starNeedCountText->GetText(), "★3");
    Tap(ScreenCentreOf(popup.closeButton->Owner()));

    ASSERT_TRUE(harness.StepUntil(
        [stage] { return stage->starEffectAnimationPlayerList[0]->Owner().ActiveSelf(); }, 600))
        << "the first star's effect plays in the arrival";
    EXPECT_FALSE(stage->starEffectAnimationPlayerList[1]->Owner().ActiveSelf());
    // Then what the one star paid, and OK.
    ASSERT_TRUE(harness.StepUntil(
        [] { return engine::SceneObject::FindFirstActive<StageMapStarRewardPopup>() != nullptr; },
        600));
    auto& reward = *engine::SceneObject::FindFirstActive<StageMapStarRewardPopup>();
    EXPECT_EQ(reward.starCountText->GetText(), "つみかさねの丘でスターを1個集めた！");
    ASSERT_EQ(reward.Rows().size(), 1u);
    EXPECT_EQ(reward.Rows()[0]
                  ->Find("RewadrNameText")
                  ->GetComponent<Zavel::Common::UIComponents::UIText::UIText>()
                  ->GetText(),
              "コイン ×100");
    harness.StepFrames(2);
    Tap(ScreenCentreOf(reward.okButton->Owner()));
    // The map's clear: its popup with the granted coins, over a ticker of its one scene-card
    // stage's picture, which stands still while the timer runs; OK only after the fanfare.
    ASSERT_TRUE(harness.StepUntil([] { return MapClearPopup() != nullptr; }, 600));
    auto* clear = dynamic_cast<StageMapNormalClearPopup*>(MapClearPopup());
    ASSERT_NE(clear, nullptr) << "a normal map's";
    EXPECT_FALSE(clear->IsOkShown());
    ASSERT_EQ(clear->Rows().size(), 1u);
    EXPECT_EQ(RowText(*clear->Rows()[0]), "コイン ×300");
    ASSERT_EQ(clear->TickerPictures().size(), 1u);
    const float width = clear->SceneCardWidth();
    EXPECT_FLOAT_EQ(clear->TickerPictures()[0]->GetTransform().LocalPosition().x, -width);
    ASSERT_TRUE(harness.StepUntil([clear] { return clear->IsOkShown(); }, 600));
    ASSERT_TRUE(harness.StepUntil(
        [clear, width] {
            return clear->TickerPictures()[0]->GetTransform().LocalPosition().x < -width;
        },
        120))
        << "moving once the timer has run";
    harness.StepFrames(2);
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_clear.png").string());
    ExpectPixel(backend, ScreenCentreOf(*clear->TickerPictures()[0]), kPanelPicture);
    ExpectPixel(backend, ScreenCentreOf(clear->characterImage->Owner()), kCharacter);
    ExpectPixel(backend, ScreenCentreOf(clear->stageMapNameImage->Owner()), kClearName);
    ExpectPixel(backend, ScreenCentreOf(clear->okButton->Owner()),
                Common::Dialog::TemplateParts::OkColor);
    Tap(ScreenCentreOf(clear->okButton->Owner()));
    harness.StepFrames(2);
    EXPECT_EQ(MapClearPopup(), nullptr);
    // The map's one stage cleared it, the player's first map: not now to the store review,
    // which leaves no trace, then No to the way home.
    ASSERT_TRUE(harness.StepUntil(
        [] {
            return framework_test::NewestDialogBody().find("エリアマップに戻りますか") !=
                   std::string::npos;
        },
        600));
    harness.StepFrames(2);
    ASSERT_NE(StoreReview(), nullptr);
    Tap(ScreenCentreOf(StoreReview()->notWriteButton->Owner()));
    harness.StepFrames(2);
    EXPECT_EQ(StoreReview(), nullptr);
    Tap(kNo);
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->IsArrivalFinished(); }, 600));
    EXPECT_EQ(stage->StarsGot(), (std::vector<bool>{true, false, false}));
    // Cleared with one star of the two its hard map asks for: the greyed switch only.
    EXPECT_TRUE(scene->Frame()->disableToHardModeButtonImage->ActiveSelf());
    EXPECT_FALSE(scene->Frame()->toHardModeButton->Owner().ActiveSelf());
    harness.StepFrames(2);
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_stars.png").string());
    ExpectPixel(backend, ScreenCentreOf(*stage->starOnObjectList[0]), kStarOn);
    ExpectPixel(backend, ScreenCentreOf(*stage->starOffObjectList[1]), kStarOff);
    ExpectPixel(backend, ScreenCentreOf(*stage->starOffObjectList[2]), kStarOff);

    scene = visit();
    ASSERT_NE(scene, nullptr);
    stage = scene->StageList()->Find("stage_901_01");
    ASSERT_NE(stage, nullptr);
    EXPECT_FALSE(stage->IsStatusChangeWait()) << "the star was told once";
    EXPECT_EQ(stage->StarsGot(), (std::vector<bool>{true, false, false})) << "got at once";
    arrivalPopups.clear();
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene));
    EXPECT_EQ(arrivalPopups, std::vector<std::string>{}) << "the story and the clear told once";
    EXPECT_EQ(Sent("stageMap/info"), 3u);

    // The frame's info button asks the server once, however often it is tapped meanwhile.
    Tap(ScreenCentreOf(scene->Frame()->infoButton->Owner()));
    Tap(ScreenCentreOf(scene->Frame()->infoButton->Owner()));
    ASSERT_TRUE(Settle([] { return InfoPopup() != nullptr; }));
    harness.StepFrames(10);
    EXPECT_EQ(Sent("stageMap/infoPopup"), 1u);
    EXPECT_EQ(InfoPopup()->starCountText->GetText(), "1 / 3");
    EXPECT_EQ(InfoPopup()->titleText->GetViewText(), "第1部 つみかさねの丘");
    Tap(ScreenCentreOf(InfoPopup()->closeButton->Owner()));
    harness.StepFrames(2);
    EXPECT_EQ(InfoPopup(), nullptr);
    Tap(ScreenCentreOf(scene->Frame()->infoButton->Owner()));
    harness.StepFrames(2);
    EXPECT_NE(InfoPopup(), nullptr) << "from the kept answer";
    EXPECT_EQ(Sent("stageMap/infoPopup"), 1u);
}

// The hard map opens on the server's record: once stagemap_901 is cleared with two stars, the
// arrival announces it and the frame offers the switch. The hard map's content is not on the
// device yet (only the normal map's was brought), so the switch brings it first; the hard map
// then shows its own stages, and the way back finds its content there and asks nothing.
TEST_F(StageMapArrivalTest, AnOpenedHardModeIsAnnouncedAndTheSwitchBringsItsContentFirst) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NE(EnterTheFirstMap(true), nullptr);
    // Four plays of 100 erased blocks each reach the second star (300) and a third of the way
    // from there to the third (600).
    for (int play = 0; play < 4; ++play) {
        ASSERT_NO_FATAL_FAILURE(ClearStage("stage_901_01", 2000, "stagemap_901"));
    }
    StageMapScene* scene = EnterMap901WithItsContentOnly();
    ASSERT_NE(scene, nullptr);
    // Under the scene-card stage's stars, the way to each: the two just got wait for their
    // star-get, the third counts from the second's 300.
    ASSERT_NE(scene->StageList()->Find("stage_901_01"), nullptr);
    EXPECT_EQ(GaugesOf(*scene->StageList()->Find("stage_901_01")),
              (std::vector<float>{0, 0, 0.33f}));

    // The first visit's info, after the cleared stage's story: its hard tab has both
    // conditions met.
    ASSERT_NO_FATAL_FAILURE(TapThroughCutin());
    ASSERT_TRUE(harness.StepUntil([] { return InfoPopup() != nullptr; }, 600));
    harness.StepFrames(2);
    Tap(ScreenCentreOf(InfoPopup()->threeTabHardTabTouchArea->Owner()));
    harness.StepFrames(2);
    ASSERT_TRUE(InfoPopup()->IsTabShown(StageMapInfoPopup::Tab::hard));
    EXPECT_TRUE(InfoPopup()->hardOpenCondition1ClearIconImage->ActiveSelf());
    EXPECT_TRUE(InfoPopup()->hardOpenCondition2ClearIconImage->ActiveSelf());
    EXPECT_EQ(InfoPopup()->hardOpenCondition2ValueText->GetText(), "スターを集める 2 / 2");
    Tap(ScreenCentreOf(InfoPopup()->closeButton->Owner()));
    // The two stars' rewards and the map's clear, then the hard mode's dialog before the
    // question home.
    ASSERT_TRUE(harness.StepUntil(
        [] { return engine::SceneObject::FindFirstActive<StageMapStarRewardPopup>() != nullptr; },
        600));
    harness.StepFrames(2);
    Tap(ScreenCentreOf(
        engine::SceneObject::FindFirstActive<StageMapStarRewardPopup>()->okButton->Owner()));
    ASSERT_NO_FATAL_FAILURE(TapThroughMapClearPopup());
    ASSERT_TRUE(harness.StepUntil(
        [] {
            return framework_test::NewestDialogBody() ==
                   "つみかさねの丘のハードモードが開放されました！";
        },
        600));
    EXPECT_EQ(StoreReview(), nullptr) << "the question home comes after it";
    harness.StepFrames(2);
    Tap(kOk);
    ASSERT_TRUE(harness.StepUntil(
        [] {
            return framework_test::NewestDialogBody().find("エリアマップに戻りますか") !=
                   std::string::npos;
        },
        600));
    harness.StepFrames(2);
    Tap(ScreenCentreOf(StoreReview()->notWriteButton->Owner()));
    harness.StepFrames(2);
    Tap(kNo);
    ASSERT_TRUE(harness.StepUntil([scene] { return scene->IsArrivalFinished(); }, 600));
    StageMapFrame& frame = *scene->Frame();
    EXPECT_TRUE(frame.toHardModeButton->Owner().ActiveSelf());
    EXPECT_FALSE(frame.disableToHardModeButtonImage->ActiveSelf());
    EXPECT_FALSE(frame.toNormalModeButton->Owner().ActiveSelf());

    // The switch: the hard map's content is asked for first, then the hard map opens.
    const std::size_t mapAnswers = Sent("stageMap/info");
    Tap(ScreenCentreOf(frame.toHardModeButton->Owner()));
    ASSERT_TRUE(
        Pump([] { return framework_test::NewestDialogBody().find("MB") != std::string::npos; }));
    EXPECT_EQ(Sent("stageMap/info"), mapAnswers) << "nothing asked before the content is here";
    Tap(kYes);
    EXPECT_TRUE(Pump([] { return SceneManager::Instance()->IsSceneLoading(); }));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
    scene = engine::SceneObject::FindFirstActive<StageMapScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene));
    const StageMapStageList& list = *scene->StageList();
    ASSERT_NE(list.Find("stage_951_01"), nullptr) << "the hard map's stages stand on its road";
    ASSERT_NE(list.Find("stage_951_02"), nullptr);
    EXPECT_EQ(list.Find("opening"), nullptr) << "no viewer stages on a hard map";
    EXPECT_TRUE(list.Find("stage_951_01")->IsOpenLook());
    EXPECT_FALSE(list.Find("stage_951_02")->IsOpenLook());
    EXPECT_EQ(list.Find("stage_951_01")->bossFigure, nullptr);
    ASSERT_NE(list.Find("stage_951_02")->bossFigure, nullptr) << "the hard map's boss stage";
    EXPECT_TRUE(list.Find("stage_951_02")->bossFigure->Owner().ActiveSelf()) << "with its boss";
    EXPECT_FALSE(list.Find("stage_951_02")->bossFigure->IsBossVisible()) << "not open yet";
    EXPECT_TRUE(scene->Frame()->toNormalModeButton->Owner().ActiveSelf());
    EXPECT_FALSE(scene->Frame()->toHardModeButton->Owner().ActiveSelf());
    harness.StepFrames(2);
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_hard.png").string());
    ExpectPixel(backend, ScreenPointOf(*scene, "stage_951_01"), kHardStage);
    ExpectPixel(backend, ScreenPointOf(*scene, "stage_951_02"), kClosedStage);

    // Back to the normal map: its content is here, so nothing is asked.
    Tap(ScreenCentreOf(scene->Frame()->toNormalModeButton->Owner()));
    EXPECT_TRUE(Pump([] { return SceneManager::Instance()->IsSceneLoading(); }));
    EXPECT_EQ(framework_test::NewestDialogBody().find("MB"), std::string::npos);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
    scene = engine::SceneObject::FindFirstActive<StageMapScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene));
    ASSERT_NE(scene->StageList()->Find("stage_901_01"), nullptr);
    EXPECT_EQ(DialogCount(), 0u) << "the opening was told once";
    // The stars got are full now; the third gauge is drawn a third of the way.
    EXPECT_EQ(GaugesOf(*scene->StageList()->Find("stage_901_01")),
              (std::vector<float>{1, 1, 0.33f}));
    harness.StepFrames(2);
    backend.SaveScreenshot((fs::temp_directory_path() / "zavel_stage_map_gauges.png").string());
    const engine::Vec2 stage = ScreenPointOf(*scene, "stage_901_01");
    // The third star's gauge, 26 wide, under the 110-wide plate's third star.
    const engine::Vec2 gauge{stage.x + 30, stage.y - 55 - 64};
    ExpectPixel(backend, {gauge.x - 9, gauge.y}, kStarOn);
    ExpectPixel(backend, {gauge.x + 5, gauge.y}, kStarOff);

    // Both hard stages cleared: in replay mode the boss normal stage has nothing to tell again
    // and takes no taps, while the cleared normal stage offers its replay.
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_951_01", 3000, "stagemap_951"));
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_951_02", 5000, "stagemap_951"));
    Tap(ScreenCentreOf(scene->Frame()->toHardModeButton->Owner()));
    EXPECT_TRUE(Pump([] { return SceneManager::Instance()->IsSceneLoading(); }));
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
    scene = engine::SceneObject::FindFirstActive<StageMapScene>();
    ASSERT_NE(scene, nullptr);
    ASSERT_NO_FATAL_FAILURE(FinishArrival(*scene));
    const StageMapStage& boss = *scene->StageList()->Find("stage_951_02");
    ASSERT_TRUE(boss.IsOpenLook());
    Tap(ScreenCentreOf(scene->Frame()->replayButton->Owner()));
    harness.StepFrames(2);
    ASSERT_TRUE(scene->IsReplayMode());
    EXPECT_TRUE(scene->StageList()->Find("stage_951_01")->IsReplayButtonShown());
    EXPECT_FALSE(boss.IsReplayButtonShown());
    EXPECT_FALSE(boss.normalButton->IsInteractable());
    const std::size_t asked = Sent("stage/info") + Sent("stageMap/textEffect");
    Tap(ScreenPointOf(*scene, "stage_951_02"));
    harness.StepFrames(30);
    EXPECT_EQ(Sent("stage/info") + Sent("stageMap/textEffect"), asked);
}

// The info popup from records of each shape: the tab bars, the hard conditions (the second is
// met at equality), star rewards over lines of five slots, and the bonus scene cards in their
// order with their bonus in whole percent.
TEST_F(StageMapArrivalTest, TheInfoPopupShowsEachRecordsTabsLinesAndMarks) {
    using Data = StageMapInfoData;
    ASSERT_NO_FATAL_FAILURE(ArriveHome());
    ASSERT_NE(EnterTheFirstMap(true), nullptr);
    const auto card = [](const char* id, int rarity, int bonus) {
        Data::BonusSceneCardData data;
        data.sceneCardId = id;
        data.rarity = rarity;
        data.bonusValue = bonus;
        return data;
    };
    const auto close = [&] {
        Tap(ScreenCentreOf(InfoPopup()->closeButton->Owner()));
        harness.StepFrames(2);
        EXPECT_EQ(InfoPopup(), nullptr);
    };

    Data stars;
    stars.nowStarCount = 3;
    stars.starRewardList.emplace();
    for (int count = 1; count <= 7; ++count) {
        StageMapStarRewardData reward;
        reward.starCount = count;
        stars.starRewardList->push_back(reward);
    }
    stars.bonusSceneCardList = {card("b", 3, 155), card("c", 4, 9), card("a", 3, 155)};
    bool closed = false;
    StageMapInfoPopup* popup = StageMapInfoPopup::Open(stars, [&closed] { closed = true; });
    ASSERT_NE(popup, nullptr);
    harness.StepFrames(2);
    EXPECT_TRUE(popup->twoTabBar->ActiveSelf());
    EXPECT_FALSE(popup->threeTabBar->ActiveSelf());
    ASSERT_EQ(popup->StarRewardLines().size(), 2u) << "seven rewards over five slots";
    const auto& first = popup->StarRewardLines()[0]->rewardList;
    const auto& second = popup->StarRewardLines()[1]->rewardList;
    EXPECT_TRUE(first[2]->receivedMark->ActiveSelf()) << "exactly the stars held";
    EXPECT_FALSE(first[3]->receivedMark->ActiveSelf());
    EXPECT_EQ(second[1]->starNeedCountText->GetText(), "★7");
    EXPECT_EQ(second[2]->starNeedCountText->GetText(), "") << "a slot left as the template has it";
    ASSERT_EQ(popup->ChallengeBonusLines().size(), 1u);
    const auto& bonuses = popup->ChallengeBonusLines()[0]->bonusSceneCardList;
    EXPECT_EQ(bonuses[0]->disableBonusPercentText->GetText(), "0") << "rarity 4 first; 9 is 0";
    EXPECT_EQ(bonuses[1]->disableBonusPercentText->GetText(), "15") << "155 is 15";
    EXPECT_TRUE(bonuses[3]->emptyObject->ActiveSelf());
    EXPECT_FALSE(bonuses[3]->possessionObject->ActiveSelf());
    const auto sorted = StageMapInfoPopup::SortedBonusSceneCards(*stars.bonusSceneCardList);
    EXPECT_EQ(sorted[1].sceneCardId + sorted[2].sceneCardId, "ab") << "equal ones by id";
    close();
    EXPECT_TRUE(closed) << "the close action runs";

    struct Case {
        const char* name;
        bool isCondition1Cleared;
        std::int64_t numerator;
        bool isCondition2Shown;
    };
    const Case cases[] = {
        {"condition 2 at equality", true, 5, true},
        {"condition 2 one short", false, 4, false},
    };
    for (const Case& c : cases) {
        Data hard;
        hard.isShowHardTab = true;
        hard.isHardOpenCondition1Cleared = c.isCondition1Cleared;
        hard.hardOpenCondition2Numerator = c.numerator;
        hard.hardOpenCondition2Denominator = 5;
        popup = StageMapInfoPopup::Open(hard, nullptr);
        ASSERT_NE(popup, nullptr);
        harness.StepFrames(2);
        EXPECT_TRUE(popup->threeTabBar->ActiveSelf()) << c.name;
        EXPECT_EQ(popup->StarRewardLines().size(), 1u) << "an empty list still makes a line";
        EXPECT_EQ(popup->ChallengeBonusLines().size(), 1u);
        Tap(ScreenCentreOf(popup->threeTabHardTabTouchArea->Owner()));
        harness.StepFrames(2);
        EXPECT_TRUE(popup->IsTabShown(StageMapInfoPopup::Tab::hard)) << c.name;
        EXPECT_EQ(popup->hardOpenCondition1ClearIconImage->ActiveSelf(), c.isCondition1Cleared)
            << c.name;
        EXPECT_EQ(popup->hardOpenCondition2ClearIconImage->ActiveSelf(), c.isCondition2Shown)
            << c.name;
        EXPECT_EQ(popup->hardOpenCondition2ValueText->GetText(),
                  "スターを集める " + std::to_string(c.numerator) + " / 5")
            << c.name;
        close();
    }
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

// The star rewards of one answer by count, fewest first: one popup a count, its items in the
// answer's order.
TEST(StageMapStarRewardGroupsTest, RewardsOfOneCountShareAPopupInAscendingCounts) {
    using Popup = StageMapStarRewardPopup;
    const auto reward = [](std::int32_t count, const char* itemId) {
        Popup::StarRewardData data;
        data.starCount = count;
        data.itemData.emplace();
        data.itemData->itemId = itemId;
        return data;
    };
    std::string shown;
    for (const auto& [count, items] : Popup::GroupByStarCount(
             {reward(10, "a"), reward(5, "b"), reward(10, "c"), reward(15, "d")})) {
        shown += std::to_string(count) + ":";
        for (const auto& item : items) {
            shown += item.itemId;
        }
        shown += " ";
    }
    EXPECT_EQ(shown, "5:b 10:ac 15:d ");
    EXPECT_TRUE(Popup::GroupByStarCount({}).empty()) << "no rewards, no popup";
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
