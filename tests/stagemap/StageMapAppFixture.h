// The app against the local game and content servers, signed in and brought home, with the
// steps the stage map's tests take by taps: entering a map, playing its arrival through to the
// end (cut-ins, clear texts, the clear popup and the info popup tapped through), and the
// screen points of its stages.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Common/Network/Http/Protocol/FriendApplyRequest.h"
#include "Common/Network/Http/Protocol/FriendApplyResponse.h"
#include "Common/Network/Http/Protocol/FriendReplyRequest.h"
#include "Common/Network/Http/Protocol/FriendReplyResponse.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/ProfileNickNameChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileNickNameChangeResponse.h"
#include "Common/Network/Http/Protocol/ProfileProfileIconChangeRequest.h"
#include "Common/Network/Http/Protocol/ProfileProfileIconChangeResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloader.h"
#include "Scenes/AreaMap/Implement/Hierarchy/StageMapIcon/AreaMapStageMapIcon.h"
#include "Scenes/Common/StoreReviewPopup/StoreReviewPopup.h"
#include "Scenes/PuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageMap/StageMapClearPopup.h"
#include "Scenes/StageMap/StageMapFrame.h"
#include "Scenes/StageMap/StageMapInfoPopup.h"
#include "Scenes/StageMap/StageMapReturn.h"
#include "Scenes/StageMap/StageMapScene.h"
#include "Scenes/StageMap/StageMapStageClearCutinPopup.h"
#include "Scenes/StageMap/StageMapStageClearText.h"
#include "Scenes/StageMap/StageMapStarRewardPopup.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/ContentAppFixture.h"
#include "tests/support/wait_until.h"
#include "tools/localserver/player.h"

namespace Zavel::Scenes::StageMap {

inline constexpr engine::Vec2 kStageMapYes{450, 408};
inline constexpr engine::Vec2 kStageMapNo{190, 408};
inline constexpr engine::Vec2 kStageMapScreenMiddle{320, 700};

class StageMapAppFixture : public Zavel::TestSupport::ContentAppFixture {
protected:
    // `fixtureFolder`: the server's fixtures, the project's when empty.
    explicit StageMapAppFixture(const char* name, const std::filesystem::path& fixtureFolder = {})
        : ContentAppFixture(name, fixtureFolder) {
        // The real home and stage map in place of their stand-ins, as the app registers them.
        AreaMap::AreaMapScene::Register(harness.GetRuntime().Scenes());
        StageMapScene::Register(harness.GetRuntime().Scenes());
    }

    void ArriveHome() {
        ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
        ASSERT_NO_FATAL_FAILURE(TakeTheFirstArrivalHome());
    }

    // The first map is new: its dialog goes before the map takes touches.
    void TakeTheFirstArrivalHome() {
        ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 600));
        Tap(kOk);
        ASSERT_NO_FATAL_FAILURE(TapThroughTheLoginBonuses());
        harness.StepFrames(30);
    }

    // The device becomes this player's, signed in as the title would.
    void SignInAs(const std::string& deviceId) {
        Zavel::Common::SavePrefs::SavePrefs::Set(Zavel::Common::SavePrefs::SaveKey::DeviceId,
                                                 deviceId);
        ASSERT_TRUE((Call<Zavel::Common::Network::Http::Protocol::LoginRequest,
                          Zavel::Common::Network::Http::Protocol::LoginResponse>({})));
    }

    std::int32_t UserNoOf(const std::string& deviceId) {
        std::int32_t userNo = 0;
        server.Api().WithPlayer(deviceId,
                                [&](const localserver::Player& player) { userNo = player.userNo; });
        return userNo;
    }

    // Another player, under `nickName` and with the icon `iconId` (none when empty), who clears
    // the first map's stage 1 with `items`, then each stage of `alsoCleared` (stage and map ids)
    // with the score 1000, and asks `userNo` to be friends, each through the server's own calls.
    // The device stays this player's. Returns its number.
    std::int32_t JoinClearAndApply(
        std::int32_t userNo, const std::string& nickName, const std::string& iconId,
        std::optional<std::vector<std::string>> items,
        const std::vector<std::pair<std::string, std::string>>& alsoCleared = {}) {
        PlayerAt(Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::completed);
        const std::string device = *Zavel::Common::SavePrefs::SavePrefs::Get<std::string>(
            Zavel::Common::SavePrefs::SaveKey::DeviceId);
        SignInAs(device);
        const auto renamed =
            Call<Zavel::Common::Network::Http::Protocol::ProfileNickNameChangeRequest,
                 Zavel::Common::Network::Http::Protocol::ProfileNickNameChangeResponse>(
                Zavel::Common::Network::Http::Protocol::ProfileNickNameChangeRequest(nickName));
        EXPECT_TRUE(renamed && renamed->changeResult && renamed->changeResult->success) << nickName;
        if (!iconId.empty()) {
            EXPECT_TRUE(
                (Call<Zavel::Common::Network::Http::Protocol::ProfileProfileIconChangeRequest,
                      Zavel::Common::Network::Http::Protocol::ProfileProfileIconChangeResponse>(
                    Zavel::Common::Network::Http::Protocol::ProfileProfileIconChangeRequest(
                        iconId))));
        }
        ClearStage("stage_001_01", 10000, "stagemap_001", std::move(items));
        for (const auto& [stageId, stageMapId] : alsoCleared) {
            ClearStage(stageId, 1000, stageMapId);
        }
        const auto applied = Call<Zavel::Common::Network::Http::Protocol::FriendApplyRequest,
                                  Zavel::Common::Network::Http::Protocol::FriendApplyResponse>(
            Zavel::Common::Network::Http::Protocol::FriendApplyRequest(userNo));
        EXPECT_TRUE(applied &&
                    applied->responseCode ==
                        Zavel::Common::Network::Http::Protocol::Data::FriendResponseCode::success);
        return UserNoOf(device);
    }

    // A player past the introduction on this device; its device id.
    std::string CompletedPlayer() {
        PlayerAt(Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::completed);
        return *Zavel::Common::SavePrefs::SavePrefs::Get<std::string>(
            Zavel::Common::SavePrefs::SaveKey::DeviceId);
    }

    // Signed in as `self` again, who accepts each of `others`' friend requests, then the app
    // started anew and brought home.
    void AcceptFriendsAndComeHome(const std::string& self,
                                  const std::vector<std::int32_t>& others) {
        namespace Protocol = Zavel::Common::Network::Http::Protocol;
        ASSERT_NO_FATAL_FAILURE(SignInAs(self));
        for (const std::int32_t other : others) {
            const auto accepted = Call<Protocol::FriendReplyRequest, Protocol::FriendReplyResponse>(
                Protocol::FriendReplyRequest(other, true));
            ASSERT_TRUE(accepted &&
                        accepted->responseCode == Protocol::Data::FriendResponseCode::success);
        }
        Zavel::Common::User::UserManager::Reset();
        ASSERT_NO_FATAL_FAILURE(BringTheStandardSetHome());
        Tap(kTitleScreen);
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
        ASSERT_NO_FATAL_FAILURE(TakeTheFirstArrivalHome());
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
            Tap(kStageMapYes);
        }
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
        auto* scene = engine::SceneObject::FindFirstActive<StageMapScene>();
        EXPECT_NE(scene, nullptr);
        if (scene) {
            FinishArrival(*scene);
        }
        return scene;
    }

    // Back home by the frame's back button and into the first map again by its icon; its
    // arrival is still to play.
    StageMapScene* ReenterTheFirstMap(StageMapScene& scene) {
        Tap(ScreenCentreOf(scene.Frame()->backButton->Owner()));
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::AreaMap));
        harness.StepFrames(30);
        auto* icon = engine::SceneObject::FindFirstActive<AreaMap::AreaMapStageMapIcon>();
        EXPECT_NE(icon, nullptr);
        if (icon) {
            Tap(ScreenCentreOf(*icon->Owner().Find("NormalImage")));
        }
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
        return engine::SceneObject::FindFirstActive<StageMapScene>();
    }

    // stagemap_901's own content asked for and downloaded, as a map without a hard mode has it
    // brought, then the map: its hard map's content stays off the device.
    StageMapScene* EnterMap901WithItsContentOnly() {
        AreaMap::AreaMapStageMapAssetBundleDownloader::DownloadAssetBundle(
            {"stagemap_901"}, [] { LoadStageMap("stagemap_901"); }, nullptr);
        EXPECT_TRUE(Pump(
            [] { return framework_test::NewestDialogBody().find("MB") != std::string::npos; }));
        Tap(kStageMapYes);
        EXPECT_TRUE(Pump([] { return SceneManager::Instance()->IsSceneLoading(); }));
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
        return engine::SceneObject::FindFirstActive<StageMapScene>();
    }

    static Common::StoreReviewPopup::StoreReviewPopup* StoreReview() {
        return engine::SceneObject::FindFirstActive<Common::StoreReviewPopup::StoreReviewPopup>();
    }

    static StageMapInfoPopup* InfoPopup() {
        return engine::SceneObject::FindFirstActive<StageMapInfoPopup>();
    }

    static StageMapStageClearText* ClearText() {
        return engine::SceneObject::FindFirstActive<StageMapStageClearText>();
    }

    // A clear text once its first line shows: a touch hurries the rest, the next closes it.
    void TapThroughClearText() {
        ASSERT_TRUE(harness.StepUntil(
            [] { return ClearText() != nullptr && !ClearText()->ShownLines().empty(); }, 600));
        Tap(kStageMapScreenMiddle);
        ASSERT_TRUE(harness.StepUntil([] { return ClearText()->IsAllShown(); }, 60));
        Tap(kStageMapScreenMiddle);
        harness.StepFrames(2);
    }

    static StageMapStageClearCutinPopup* Cutin() {
        return engine::SceneObject::FindFirstActive<StageMapStageClearCutinPopup>();
    }

    static StageMapStarRewardPopup* StarRewardPopup() {
        return engine::SceneObject::FindFirstActive<StageMapStarRewardPopup>();
    }

    static StageMapClearPopup* MapClearPopup() {
        return engine::SceneObject::FindFirstActive<StageMapClearPopup>();
    }

    // A cut-in played to its last slide, then closed by a touch.
    void TapThroughCutin() {
        ASSERT_TRUE(
            harness.StepUntil([] { return Cutin() != nullptr && Cutin()->UI() != nullptr; }, 1800));
        harness.StepFrames(2);
        Tap(kStageMapScreenMiddle);
        harness.StepFrames(2);
    }

    // The map clear popup's OK, once the fanfare has let it show.
    void TapThroughMapClearPopup() {
        ASSERT_TRUE(harness.StepUntil(
            [] { return MapClearPopup() != nullptr && MapClearPopup()->IsOkShown(); }, 600));
        harness.StepFrames(2);
        Tap(ScreenCentreOf(MapClearPopup()->okButton->Owner()));
        harness.StepFrames(2);
    }

    std::vector<std::string> cutinReports;
    // What the arrivals so far showed that FinishArrival tapped through, in order.
    std::vector<std::string> arrivalPopups;

    // The arrival played to its end: its cut-ins, clear texts and clear popup are tapped
    // through and the first visit's info popup, where it opens, is closed by its button.
    // With `isHomeDeclined` the map's first clear has its way home declined, and its store
    // review, if it asks, put off.
    void FinishArrival(StageMapScene& scene, bool isHomeDeclined = false) {
        const auto isHomeQuestion = [isHomeDeclined] {
            return isHomeDeclined && framework_test::NewestDialogBody().find(
                                         "エリアマップに戻りますか") != std::string::npos;
        };
        while (harness.StepUntil(
            [&] {
                return scene.IsArrivalFinished() || InfoPopup() != nullptr ||
                       ClearText() != nullptr || Cutin() != nullptr || MapClearPopup() != nullptr ||
                       StarRewardPopup() != nullptr || isHomeQuestion();
            },
            600)) {
            if (scene.IsArrivalFinished()) {
                break;
            }
            if (isHomeQuestion()) {
                harness.StepFrames(2);
                if (StoreReview() != nullptr) {
                    Tap(ScreenCentreOf(StoreReview()->notWriteButton->Owner()));
                    harness.StepFrames(2);
                }
                Tap(kStageMapNo);
                harness.StepFrames(2);
            } else if (Cutin() != nullptr) {
                arrivalPopups.push_back("cut-in " + Cutin()->StageId());
                ASSERT_NO_FATAL_FAILURE(TapThroughCutin());
            } else if (ClearText() != nullptr) {
                arrivalPopups.emplace_back("clear text");
                ASSERT_NO_FATAL_FAILURE(TapThroughClearText());
            } else if (StageMapStarRewardPopup* stars = StarRewardPopup()) {
                arrivalPopups.emplace_back("star reward");
                harness.StepFrames(2);
                Tap(ScreenCentreOf(stars->okButton->Owner()));
                harness.StepFrames(2);
            } else if (MapClearPopup() != nullptr) {
                arrivalPopups.emplace_back("map clear");
                ASSERT_NO_FATAL_FAILURE(TapThroughMapClearPopup());
            } else if (StageMapInfoPopup* popup = InfoPopup()) {
                harness.StepFrames(2);
                Tap(ScreenCentreOf(popup->closeButton->Owner()));
                harness.StepFrames(2);
            }
        }
        EXPECT_TRUE(scene.IsArrivalFinished()) << "the arrival ends";
        harness.StepFrames(2);
    }

    static engine::Vec2 ScreenPointOf(const StageMapScene& scene, const std::string& stageId) {
        const auto at = scene.StageOnScreen(stageId);
        EXPECT_TRUE(at) << stageId;
        return at ? engine::Vec2{320 + at->x, 568 + at->y} : engine::Vec2{};
    }

    static PuzzleSetup::PuzzleSetupPopup* SetupPopup() {
        return engine::SceneObject::FindFirstActive<PuzzleSetup::PuzzleSetupPopup>();
    }

    static std::string RowText(engine::SceneObject& row) {
        return row.Find("RewadrNameText")
            ->GetComponent<Zavel::Common::UIComponents::UIText::UIText>()
            ->GetText();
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

}  // namespace Zavel::Scenes::StageMap
