#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Common/Loading/ScreenLoading/ScreenLoadingParameter.h"
#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/AreaMap/ToAreaSceneDataPack.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/SceneManager.h"
#include "engine/core/clock.h"
#include "tests/areamap/AreaMapAppFixture.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/step_frames_until.h"

namespace areamap_test {

namespace Protocol = Zavel::Common::Network::Http::Protocol;

// The app against the local server with a player whose first map is cleared, home with the
// downloaded content and its hearts back; then the home opened again from a busy answer: the
// server's entries repeated up to 12 buildings, 20 maps, 6 play icons and 8 mascots, nothing new,
// each object made from the bundles the first arrival brought. For the map's benchmarks and its
// allocation test.
struct BusyAreaMap : Zavel::Scenes::AreaMap::AreaMapAppFixture {
    using AreaMap = Zavel::Scenes::AreaMap::AreaMap;
    using SceneBuildIndex = Zavel::Scenes::SceneBuildIndex;

    BusyAreaMap() : AreaMapAppFixture("busy_area_map") {}
    // The server's clock stays with this app: a program's next fixture starts on its own.
    ~BusyAreaMap() override {
        Zavel::Scenes::Common::Utility::DateUtility::UpdateTimeSpan(
            Zavel::Common::Utility::DateTime::FromUnixMilliseconds(
                engine::Clock::Current().WallUnixMilliseconds()));
    }
    void TestBody() override {}

    // The first arrival past its dialogs and login bonuses, then the way home once more for
    // the server's answer (which now tells nothing new); false when something did not come.
    bool ArriveHome() {
        PlayerAt(Protocol::Data::IntroductionProgress::completed);
        ClearStage("stage_001_01", 20000);
        ClearStage("stage_001_02", 20000);
        BringTheStandardSetHome();
        Tap(kTitleScreen);
        if (!PumpUntilSceneOpen(SceneBuildIndex::AreaMap)) {
            return false;
        }
        TapThroughTheNewOpens();
        FinishTheArrival();
        // The hearts the plays took come back, so that the header's clock stands still.
        PassPlayTime(3 * 3600);
        std::optional<Protocol::AreaMapInfoResponse> answer;
        Zavel::Scenes::AreaMap::ReturnToAreaMap(
            {}, [&answer](const Protocol::AreaMapInfoResponse& got) { answer = got; });
        if (!PumpUntilSceneOpen(SceneBuildIndex::AreaMap) || !answer || !UntilPlayed()) {
            return false;
        }
        busy = Grown(*answer);
        // A bare scene to leave the map for, so that each open starts from none.
        harness.GetRuntime().Scenes().Register(
            static_cast<int>(SceneBuildIndex::Splash), "Bare", [] {
                engine::SceneObject::Create("BareScene")->AddComponent<framework_test::BareScene>();
            });
        return testing::Test::HasFailure() == false;
    }

    // `answer`'s lists repeated in turn up to the busy counts, with nothing new.
    static Protocol::AreaMapInfoResponse Grown(Protocol::AreaMapInfoResponse answer) {
        using Status = Protocol::AreaMapInfoResponse::AreaMapBuildingStatus;
        // Told once already: a busy home tells nothing.
        answer.loginBonusInfo.reset();
        answer.informationList.reset();
        grow(answer.buildingList, 12);
        for (auto& building : *answer.buildingList) {
            if (building.areaMapBuildingStatus == Status::new_open) {
                building.areaMapBuildingStatus = Status::open;
            }
        }
        grow(answer.stageMapIconList, 20);
        for (auto& icon : *answer.stageMapIconList) {
            icon.isNewOpen = false;
        }
        grow(answer.playIconList, 6);
        for (auto& icon : *answer.playIconList) {
            icon.isNewOpen = false;
        }
        grow(answer.fuboList, 8);
        for (std::size_t i = 0; i < answer.fuboList->size(); ++i) {
            (*answer.fuboList)[i].areamapFuboId += "_" + std::to_string(i);
        }
        return answer;
    }

    static void Change(SceneBuildIndex scene,
                       std::shared_ptr<Zavel::Scenes::SceneDataPack> pack = nullptr) {
        Zavel::Scenes::SceneManager::Instance()->LoadScene(
            scene, std::move(pack), Zavel::Common::Transition::Pattern::None,
            Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter(
                Zavel::Common::Loading::ScreenLoading::Pattern::None));
    }
    // Away to the bare scene, until the map has gone.
    bool Leave() {
        Change(SceneBuildIndex::Splash);
        return Zavel::TestSupport::StepFramesUntil(harness, [] {
            return !Zavel::Scenes::SceneManager::Instance()->IsSceneLoading() &&
                   engine::SceneObject::FindFirstActive<AreaMap>() == nullptr;
        });
    }
    // The busy home opened, until its arrival has ended and it takes touches.
    bool OpenBusy() {
        Change(SceneBuildIndex::AreaMap,
               std::make_shared<Zavel::Scenes::AreaMap::ToAreaSceneDataPack>(busy));
        return UntilPlayed();
    }
    // Bound in real time: the bundles open and their pictures decode on a worker thread.
    bool UntilPlayed() {
        return Zavel::TestSupport::StepFramesUntil(
            harness,
            [] {
                auto* map = engine::SceneObject::FindFirstActive<AreaMap>();
                return map && !Zavel::Scenes::SceneManager::Instance()->IsSceneLoading() &&
                       map->touchStopper && !map->touchStopper->ActiveSelf();
            },
            30);
    }
    static std::size_t Tiles() {
        auto* map = engine::SceneObject::FindFirstActive<AreaMap>();
        return map && map->layerArea ? map->layerArea->ChildCount() : 0;
    }

    engine::testing::Harness& Harness() { return harness; }

    Protocol::AreaMapInfoResponse busy;

private:
    template <class List>
    static void grow(std::optional<List>& list, std::size_t count) {
        if (!list || list->empty()) {
            return;
        }
        const List first = *list;
        while (list->size() < count) {
            list->push_back(first[list->size() % first.size()]);
        }
        list->resize(count);
    }
};

}  // namespace areamap_test
