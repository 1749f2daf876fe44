// The app against the local server, home, then on the map of every stage kind with its content
// downloaded and its first arrival played through; then the map opened again from a busy answer
// made from its own (30 stages: 10 scene-card, 3 boss and 2 secret ones, each open from the one
// before, the first twenty cleared, nothing new), and the road flung: for the stage map's
// benchmarks and its allocation test. The copies take the map's own places and texts for its
// longer cut, stage_903_01 to stage_903_30.
#pragma once

#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/StageMapInfoRequest.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/StageMap/StageMapDataPack.h"
#include "Scenes/StageMap/StageMapScrollArea.h"
#include "Scenes/StageMap/StageMapStage.h"
#include "Scenes/StageMap/StageMapStageList.h"
#include "Scenes/StageMap/StageMapStageRippleMaterial.h"
#include "tests/stagemap/StageMapAppFixture.h"

namespace stagemap_test {

struct KindsStageMap : Zavel::Scenes::StageMap::StageMapAppFixture {
    using StageMapScene = Zavel::Scenes::StageMap::StageMapScene;
    using SceneBuildIndex = Zavel::Scenes::SceneBuildIndex;
    static constexpr const char* kMap = "stagemap_903";
    static constexpr engine::Vec2 kMiddle{320, 568};

    KindsStageMap() : StageMapAppFixture("kinds_stage_map") {}
    void TestBody() override {}

    // Home, the first map's arrival, then the kinds map's download and arrival, and its answer
    // as it stands now (nothing new) kept, made busy and opened; false when something did not
    // come.
    bool Arrive() {
        if (!ArriveOnTheKindsMap()) {
            return false;
        }
        answer = Call<Zavel::Common::Network::Http::Protocol::StageMapInfoRequest,
                      Zavel::Common::Network::Http::Protocol::StageMapInfoResponse>(
            Zavel::Common::Network::Http::Protocol::StageMapInfoRequest(kMap, ""));
        if (!answer || !answer->stageDataList) {
            return false;
        }
        MakeBusy(*answer);
        return Leave() && OpenFromAnswer();
    }

    // Home, the first map's arrival, then the kinds map's download and its arrival played out.
    bool ArriveOnTheKindsMap() {
        ArriveHome();
        if (!EnterTheFirstMap(true)) {
            return false;
        }
        Zavel::Scenes::AreaMap::AreaMapStageMapAssetBundleDownloader::DownloadAssetBundle(
            {kMap}, [] { Zavel::Scenes::StageMap::LoadStageMap(kMap); }, nullptr);
        if (!Pump([] {
                return framework_test::NewestDialogBody().find("MB") != std::string::npos;
            })) {
            return false;
        }
        Tap(Zavel::Scenes::StageMap::kStageMapYes);
        if (!PumpUntilSceneOpen(SceneBuildIndex::StageMap) || !Scene()) {
            return false;
        }
        FinishArrival(*Scene(), true);
        return Scene()->IsArrivalFinished();
    }

    static constexpr int kStages = 30;
    static constexpr int kClearedStages = 20;
    // The map's normal, boss and secret stages copied up to 30, the first ten after the first
    // turned into scene-card stages; all open and shown, each copy opened by the one before, the
    // first twenty cleared (each with its text).
    static void MakeBusy(Zavel::Common::Network::Http::Protocol::StageMapInfoResponse& busy) {
        using Zavel::Common::Master::Data::StageMaster;
        using Data = Zavel::Common::Network::Http::Protocol::Data::StageData;
        const auto stageOf = [&busy](const char* id) {
            for (const Data& stage : *busy.stageDataList) {
                if (stage.stageMaster && stage.stageMaster->stageId == id) {
                    return stage;
                }
            }
            return Data{};
        };
        const Data normal = stageOf("stage_903_01");
        const Data boss = stageOf("stage_903_03");
        const Data secret = stageOf("stage_903_04");
        std::vector<Data> stages;
        std::string before = "stage_903_01";
        for (int k = 0; k < kStages; ++k) {
            Data stage = k >= 13 && k < 16 ? boss : k >= 16 && k < 18 ? secret : normal;
            if (!stage.stageMaster) {
                continue;
            }
            StageMaster& master = *stage.stageMaster;
            if (k >= 1 && k <= 10) {
                master.stageType = k % 3 == 0   ? StageMaster::StageType::scene_l
                                   : k % 3 == 1 ? StageMaster::StageType::scene_m
                                                : StageMaster::StageType::scene_s;
            }
            if (k > 0) {
                master.stageId = (k < 9 ? "stage_903_0" : "stage_903_") + std::to_string(k + 1);
                master.openType = StageMaster::OpenType::stage_clear;
                master.openParameter = before;
            }
            before = master.stageId;
            stage.sortOrder = k + 1;
            stage.isOpen = stage.isShow = true;
            stage.isCleared = k < kClearedStages;
            stage.isNewOpen = stage.isNewShow = stage.isNewClear = false;
            stages.push_back(std::move(stage));
        }
        busy.stageDataList = std::move(stages);
        busy.isFirst = false;
        busy.isNewClear = false;
    }

    // Home by the frame's back button.
    bool Leave() {
        StageMapScene* scene = Scene();
        if (!scene) {
            return false;
        }
        Tap(ScreenCentreOf(scene->Frame()->backButton->Owner()));
        if (!PumpUntilSceneOpen(SceneBuildIndex::AreaMap)) {
            return false;
        }
        harness.StepFrames(30);
        return true;
    }

    // The map from the kept answer, until its arrival has ended and it takes touches.
    bool OpenFromAnswer() {
        Zavel::Scenes::SceneManager::Instance()->LoadScene(
            SceneBuildIndex::StageMap,
            std::make_shared<Zavel::Scenes::StageMap::StageMapDataPack>(*answer, std::nullopt),
            Zavel::Common::Transition::Pattern::Fade);
        if (!PumpUntilSceneOpen(SceneBuildIndex::StageMap) || !Scene()) {
            return false;
        }
        StageMapScene* scene = Scene();
        return harness.StepUntil([scene] { return scene->IsArrivalFinished(); }, 600);
    }

    // A quick stroke of `dy` over six frames, let go while it moves: the road runs on.
    void Flick(float dy) {
        harness.TouchDown(0, kMiddle);
        harness.StepFrames(1);
        for (int move = 1; move <= 6; ++move) {
            harness.TouchMove(0, {kMiddle.x, kMiddle.y + dy * static_cast<float>(move) / 6});
            harness.StepFrames(1);
        }
        harness.TouchUp(0, {kMiddle.x, kMiddle.y + dy});
    }

    engine::testing::Harness& Harness() { return harness; }
    static StageMapScene* Scene() { return engine::SceneObject::FindFirstActive<StageMapScene>(); }
    static float Scroll() { return Scene()->ScrollArea()->Position(); }
    // The stages whose picture ripples.
    static std::size_t Ripples() {
        std::size_t count = 0;
        for (const auto& stage : Scene()->StageList()->Stages()) {
            count += stage && stage->rippleMaterial ? 1 : 0;
        }
        return count;
    }

    std::optional<Zavel::Common::Network::Http::Protocol::StageMapInfoResponse> answer;
};

}  // namespace stagemap_test
