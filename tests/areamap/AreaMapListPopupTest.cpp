// The area list in the app against the local server: the frame's list button opens it over the
// map with a row per open map and per listed play icon, a map's row brings the map's content and
// enters the stage map; rows show what the answer holds, and only that.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Error/ServerLog.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopup.h"
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopupPlayIcon.h"
#include "Scenes/AreaMap/Implement/AreaList/AreaMapListPopupStageMapIcon.h"
#include "Scenes/AreaMap/Implement/Dialog/AreaMapStageMapAssetBundleDownloadDialog.h"
#include "Scenes/AreaMap/Implement/Hierarchy/Frame/AreaMapFrame.h"
#include "Scenes/SceneBase.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/image.h"
#include "tests/areamap/AreaMapAppFixture.h"
#include "tests/support/expect_pixel.h"

namespace Zavel::Scenes::AreaMap {
namespace {

using Response = Zavel::Common::Network::Http::Protocol::AreaMapInfoResponse;
using Progress = Response::AreamapStagemapProgressData;
using Zavel::Common::Error::ServerLog;
using Zavel::Common::Network::Http::Protocol::Data::StageMapType;

// The row plate of a map and its list picture, as the content draws them.
constexpr engine::Color kStageMapRow{0.3f, 0.45f, 0.42f, 1};
constexpr engine::Color kStageMap001Icon{0x3a / 255.f, 0x8f / 255.f, 0x4a / 255.f, 1};
// The general dialog's Yes and No.
constexpr engine::Vec2 kYes{450, 408};
constexpr engine::Vec2 kNo{190, 408};

// Takes the stage map's pack in place of the map itself.
class StageMapRecorder : public SceneBase {
public:
    static inline std::shared_ptr<SceneDataPack> received;
    engine::Task LoadResources(std::shared_ptr<SceneDataPack>) override { co_return; }
    void Initialize(std::shared_ptr<SceneDataPack> dataPack) override { received = dataPack; }
};

class AreaMapListPopupTest : public AreaMapAppFixture {
protected:
    AreaMapListPopupTest() : AreaMapAppFixture("area_map_list") {
        harness.GetRuntime().Scenes().Register(
            static_cast<int>(SceneBuildIndex::StageMap), "StageMap",
            [] { engine::SceneObject::Create("StageMap")->AddComponent<StageMapRecorder>(); });
        StageMapRecorder::received = nullptr;
    }

    static std::vector<AreaMapListPopupStageMapIcon*> StageMapRows(AreaMapListPopup& popup) {
        return popup.stageMapIconScrollListObject
            ->GetComponentsInChildren<AreaMapListPopupStageMapIcon>();
    }
    static std::vector<AreaMapListPopupPlayIcon*> PlayRows(AreaMapListPopup& popup) {
        return popup.playIconScrollListObject->GetComponentsInChildren<AreaMapListPopupPlayIcon>();
    }
    static std::string TextOf(const engine::Ref<Zavel::Common::UIComponents::UIText::UIText>& t) {
        return t->GetText();
    }
};

TEST_F(AreaMapListPopupTest, TheListButtonListsTheOpenMapAndItsRowEntersTheMap) {
    std::unique_ptr<engine::SoftwareBackend> owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render{harness.GetRuntime(), std::move(owned)};
    ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
    // The new map's open dialog, then the day's login bonuses.
    ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 900));
    Tap(kOk);
    ASSERT_NO_FATAL_FAILURE(FinishTheArrival());

    auto* frame = engine::SceneObject::FindFirstActive<AreaMapFrame>();
    ASSERT_NE(frame, nullptr);
    Tap(ScreenCentreOf(frame->listButton->Owner()));
    ASSERT_TRUE(harness.StepUntil(
        [] { return engine::SceneObject::FindFirstActive<AreaMapListPopup>() != nullptr; }, 60));
    harness.StepFrames(10);
    auto& popup = *engine::SceneObject::FindFirstActive<AreaMapListPopup>();

    // Only the first building stands open: its map, and the one play icon listed for it.
    const auto maps = StageMapRows(popup);
    ASSERT_EQ(maps.size(), 1u);
    AreaMapListPopupStageMapIcon& row = *maps[0];
    EXPECT_EQ(TextOf(row.stageNameText), "はじまりの森");
    EXPECT_EQ(TextOf(row.stageBuildingNameText), "はじまりの家");
    EXPECT_EQ(TextOf(row.normalStageClearCountText), "0/2");
    EXPECT_EQ(TextOf(row.normalStageStarGetCountText), "0/0");
    EXPECT_FALSE(row.hardObject->ActiveSelf()) << "the map has no hard mode";
    EXPECT_TRUE(row.newIconObject->ActiveSelf()) << "the answer that opened it marks it new";
    const auto plays = PlayRows(popup);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(TextOf(plays[0]->nameText), "キャラクターステージ");
    EXPECT_TRUE(popup.playIconTitle->ActiveSelf());
    EXPECT_EQ(popup.Owner().Find("Header") ? popup.Owner().Find("Header")->ChildCount() : 0, 1u)
        << "its own header bar";

    // The row plate and its list picture, drawn over the map.
    const engine::Vec2 rowAt = ScreenCentreOf(row.Owner());
    Zavel::TestSupport::ExpectPixel(backend, {rowAt.x + 200, rowAt.y}, kStageMapRow);
    Zavel::TestSupport::ExpectPixel(backend, ScreenCentreOf(row.iconImage->Owner()),
                                    kStageMap001Icon);

    // The map's content is not on the device yet: the row asks first, then brings it and enters
    // the map with the server's answer; the list stays until the scene change closes it.
    Tap(rowAt);
    ASSERT_TRUE(harness.StepUntil([] { return DialogCount() > 0; }, 60));
    Tap(kYes);
    ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageMap));
    const auto pack =
        std::dynamic_pointer_cast<StageMap::StageMapDataPack>(StageMapRecorder::received);
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack->StageMapResponse.stageMapId, "stagemap_001");
    EXPECT_FALSE(pack->DeckEditFinishData.has_value());
}

// Rows made from answers the local server does not give: a hard map of its own, a map without
// its progress, colours that do and do not parse, and play icons not meant for the list.
TEST_F(AreaMapListPopupTest, RowsShowWhatTheAnswerHoldsAndABadColourIsReportedOnce) {
    ASSERT_NO_FATAL_FAILURE(DownloadTheStandardSet());
    std::vector<std::string> reports;
    ServerLog::Reset();
    ServerLog::SetSender([&](const ServerLog::Request& r) {
        if (r.tag == ServerLog::Request::Tag::StageMapMastAreaListColorInvalidValue) {
            reports.push_back(r.message);
        }
    });

    Response answer;
    answer.stageMapIconList.emplace(4);
    auto& list = *answer.stageMapIconList;
    list[0].stageMapId = "stagemap_001";
    list[0].hardStageMapId = "hard_001";
    list[0].stageMapNameMsgId = "AREAMAP_STAGEMAP_NAME_001";
    list[0].stageMapNameColor = "#FF0000";
    list[0].areaMapStageMapInfo = Progress{3, 5, 1, 4};
    list[0].hardStageMapInfo = Progress{2, 6, 0, 2};
    list[1].stageMapId = "hard_001";
    list[1].stageMapType = StageMapType::hard;
    list[1].stageMapNameColor = "#00FF00";
    list[1].areaMapStageMapInfo = Progress{0, 6, 0, 2};
    list[2].stageMapId = "stagemap_901";
    list[2].stageMapNameColor = "red";
    list[2].areaMapStageMapInfo.reset();
    list[3].stageMapId = "stagemap_902";
    list[3].stageMapNameColor = "#12";
    answer.playIconList.emplace(1);
    (*answer.playIconList)[0].playIconId = "playicon_jinja";
    (*answer.playIconList)[0].isShowList = false;

    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open == 0 ? "first opening" : "second opening");
        AreaMapListPopup* popup = AreaMapListPopup::Open(answer);
        harness.StepFrames(2);
        const auto rows = StageMapRows(*popup);
        ASSERT_EQ(rows.size(), 4u) << "the hard entry gets its own row";
        const struct {
            const char* clear;
            const char* challenge;
            bool hard;
        } expected[] = {
            {"3/5", "1/4", true}, {"0/6", "0/2", false}, {"", "", false}, {"", "", false}};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(list[i].stageMapId);
            EXPECT_EQ(TextOf(rows[i]->normalStageClearCountText), expected[i].clear);
            EXPECT_EQ(TextOf(rows[i]->normalStageStarGetCountText), expected[i].challenge);
            EXPECT_EQ(rows[i]->hardObject->ActiveSelf(), expected[i].hard);
        }
        EXPECT_EQ(TextOf(rows[0]->hardStageClearCountText), "2/6");
        EXPECT_EQ(TextOf(rows[0]->hardStageStarGetCountText), "0/2");
        const engine::Color red = rows[0]->stageNameText->GetColor();
        EXPECT_FLOAT_EQ(red.r, 1);
        EXPECT_FLOAT_EQ(red.g, 0);
        const engine::Color kept = rows[2]->stageNameText->GetColor();
        EXPECT_EQ(kept, popup->stageMapIconBase->stageNameText->GetColor())
            << "the template's colour stays";
        EXPECT_TRUE(PlayRows(*popup).empty());
        EXPECT_FALSE(popup->playIconTitle->ActiveSelf()) << "no play row, no heading";
        // The close button leaves the map as it was.
        Tap(ScreenCentreOf(popup->closeButton->Owner()));
        EXPECT_TRUE(harness.StepUntil(
            [] { return engine::SceneObject::FindFirstActive<AreaMapListPopup>() == nullptr; },
            30));
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"stageMapId=stagemap_901 color=red",
                                                 "stageMapId=stagemap_902 color=#12"}))
        << "each bad colour once in the run";
    ServerLog::SetSender(nullptr);
    ServerLog::Reset();
}

// A play row does what its icon does on the map: the multiplayer row asks first, and only Yes
// leaves for the matching.
TEST_F(AreaMapListPopupTest, TheMultiplayerRowAsksBeforeItLeaves) {
    ASSERT_NO_FATAL_FAILURE(DownloadTheStandardSet());
    Response answer;
    answer.playIconList.emplace(1);
    auto& multi = (*answer.playIconList)[0];
    multi.playIconId = "playicon_multistage";
    multi.nameMsgId = "AREAMAP_PLAYICON_MULTISTAGE";
    multi.action = Response::AreaMapPlayIconData::ActionType::multistage;
    multi.isShowList = true;
    AreaMapListPopup* popup = AreaMapListPopup::Open(answer);
    harness.StepFrames(2);
    EXPECT_TRUE(StageMapRows(*popup).empty());
    EXPECT_TRUE(popup->playIconTitle->ActiveSelf());
    const auto plays = PlayRows(*popup);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(TextOf(plays[0]->nameText), "マルチプレイ");
    const engine::Vec2 rowAt = ScreenCentreOf(plays[0]->Owner());
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        Tap(rowAt);
        ASSERT_TRUE(harness.StepUntil([] { return DialogCount() > 0; }, 60));
        EXPECT_EQ(framework_test::NewestDialogBody(), "大玉パズルへ遷移しますか？");
        Tap(yes ? kYes : kNo);
        ASSERT_TRUE(harness.StepUntil([] { return DialogCount() == 0; }, 60));
        if (!yes) {
            harness.StepFrames(10);
            EXPECT_NE(engine::SceneObject::FindFirstActive<AreaMapListPopup>(), nullptr);
            EXPECT_FALSE(Scenes::SceneManager::Instance()->IsSceneLoading());
        }
    }
    EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::MultiMatching));
}

}  // namespace
}  // namespace Zavel::Scenes::AreaMap
