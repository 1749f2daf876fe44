#pragma once

// The character stage's road tests: the app against the local game and content servers with
// the real area map, select, board and result scenes, and the steps the roads share.

// The Game headers name Common:: from within Zavel::Scenes: before Zavel::Scenes::Common exists.
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/State/GameManagerStateFinishRequestStagechara.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Loading/LoadingManager.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageRequest.h"
#include "Common/Network/Http/Protocol/StagecharaLoadStageResponse.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleFinishGameResponse.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRequest.h"
#include "Common/Network/Http/Protocol/StagecharaPuzzleStartGameRespone.h"
#include "Common/Transition/TransitionPattern.h"
#include "Scenes/AreaMap/AreaMapScene.h"
#include "Scenes/AreaMap/Implement/Hierarchy/PlayIcon/AreaMapPlayIcon.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StageCharaPuzzleResult/StageCharaPuzzleResultScene.h"
#include "Scenes/StageCharaPuzzleSetup/PuzzleSetupPopup.h"
#include "Scenes/StagecharaSelectStage/StagecharaSelectStageScene.h"
#include "Scenes/StagecharaStage/StagecharaStageScene.h"
#include "Scenes/StagecharaStage/StagecharaStageSceneDataPack.h"
#include "Scenes/StagecharaStage/UIComponent/UIMass/UIStagecharaBaseMass.h"
#include "Scenes/StagecharaStage/UIComponent/UIStagecharaStageMain.h"
#include "engine/render/software_backend.h"
#include "tests/network/ContentAppFixture.h"
#include "tests/support/wait_until.h"

namespace Zavel::Scenes::StagecharaStage {

class CharaStageRoad : public Zavel::TestSupport::ContentAppFixture {
protected:
    static constexpr const char* kCard = "chara_card_001_01";

    // `fixtureFolder`: the server's fixtures, the project's when empty.
    explicit CharaStageRoad(const std::string& name,
                            const std::filesystem::path& fixtureFolder = {})
        : ContentAppFixture(name, fixtureFolder) {
        // The real screens in place of their stand-ins, as the app registers them.
        AreaMap::AreaMapScene::Register(harness.GetRuntime().Scenes());
        StagecharaSelectStage::StagecharaSelectStageScene::Register(harness.GetRuntime().Scenes());
        StagecharaStageScene::Register(harness.GetRuntime().Scenes());
        StageCharaPuzzleResult::StageCharaPuzzleResultScene::Register(
            harness.GetRuntime().Scenes());
    }

    void ArriveHome() {
        ASSERT_NO_FATAL_FAILURE(ArriveHomeWithTheStandardSet());
        // The first map is new: its dialog goes before the map takes touches.
        ASSERT_TRUE(StepAtPaceUntil([] { return DialogCount() > 0; }, 600));
        Tap(kOk);
        ASSERT_NO_FATAL_FAILURE(TapThroughTheLoginBonuses());
        harness.StepFrames(30);
    }

    StagecharaSelectStage::StagecharaSelectStageScene* EnterTheSelectFromHome() {
        auto* icon = engine::SceneObject::FindFirstActive<AreaMap::AreaMapPlayIcon>();
        EXPECT_NE(icon, nullptr) << "the area map shows the character-stage icon";
        if (!icon) {
            return nullptr;
        }
        Tap(ScreenCentreOf(icon->Owner()));
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageCharaSelectStage));
        harness.StepFrames(2);
        return engine::SceneObject::FindFirstActive<
            StagecharaSelectStage::StagecharaSelectStageScene>();
    }

    StagecharaStageScene* Board() {
        return engine::SceneObject::FindFirstActive<StagecharaStageScene>();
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

    // Once no request is under way: its cover dims the screen and takes the taps.
    bool Idle() {
        return Settle([] {
            auto* loading = Zavel::Common::Loading::LoadingManager::Instance();
            return !loading || loading->RequestNum() == 0;
        });
    }

    // Once idle, a screenshot in the temporary folder.
    void Shoot(engine::SoftwareBackend& backend, const char* name) {
        EXPECT_TRUE(Idle());
        harness.StepFrames(2);
        backend.SaveScreenshot((std::filesystem::temp_directory_path() / name).string());
    }

    // The finish of a play of the card that meets mass 1 (a score of 10,000).
    static Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameRequest
    MassOneFinish() {
        std::vector<Zavel::Common::Network::Http::Protocol::Data::PuzzleResultFuboData> fubos(1);
        fubos[0].fuboId = kCard;
        fubos[0].score = 12000;
        fubos[0].eraseList = {{3, 10}};
        return Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameRequest(
            kCard, 12000, 30, 0, 0, 0, fubos, {}, {});
    }
    void StartThePlay() {
        ASSERT_TRUE((Call<Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRequest,
                          Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRespone>(
            Zavel::Common::Network::Http::Protocol::StagecharaPuzzleStartGameRequest(kCard, 1, {},
                                                                                     0))));
        PassPlayTime();
    }
    // A play of the card on the server's record that meets mass 1.
    void PlayMeetingMassOne() {
        ASSERT_NO_FATAL_FAILURE(StartThePlay());
        ASSERT_TRUE(
            (Call<Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameRequest,
                  Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameResponse>(
                MassOneFinish())));
    }

    // The play's own finish step reports that play; its answer opens the result scene.
    StageCharaPuzzleResult::StageCharaPuzzleResultScene* FinishThePlayIntoTheResult() {
        auto* manager =
            engine::SceneObject::Create("GameManager")->AddComponent<Game::GameManager>();
        Game::GameManagerStateFinishRequestStagechara finish(
            *manager, [] { return MassOneFinish(); },
            [](const Zavel::Common::Network::Http::Protocol::StagecharaPuzzleFinishGameResponse&) {
                Zavel::Common::Network::Http::Protocol::ProfileHighScoreInfoResponse details;
                details.highScoreDeckData.emplace().charaCardId = kCard;
                return details;
            });
        finish.StartState();
        finish.UpdateState(0);
        using FinishState = Game::GameManagerStateFinishRequest::EState;
        EXPECT_TRUE(Pump([&] { return finish.State() == FinishState::End; }));
        finish.UpdateState(0);
        EXPECT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StageCharaPuzzleResult));
        return engine::SceneObject::FindFirstActive<
            StageCharaPuzzleResult::StageCharaPuzzleResultScene>();
    }

    // The board after a play, as the play's end enters it.
    void EnterTheBoardAfterThePlay() { EnterTheBoard(true, false); }

    // The board as the play's end enters it: after a finish, or after a retire to the setup.
    void EnterTheBoard(bool isPuzzleAfter, bool isPuzzleRetire) {
        const auto answer =
            Call<Zavel::Common::Network::Http::Protocol::StagecharaLoadStageRequest,
                 Zavel::Common::Network::Http::Protocol::StagecharaLoadStageResponse>({kCard});
        ASSERT_TRUE(answer);
        SceneManager::Instance()->LoadScene(
            SceneBuildIndex::StagecharaStage,
            std::make_shared<StagecharaStageSceneDataPack>(isPuzzleAfter, isPuzzleRetire, *answer),
            Zavel::Common::Transition::Pattern::Fade);
        ASSERT_TRUE(PumpUntilSceneOpen(SceneBuildIndex::StagecharaStage));
        harness.StepFrames(2);
    }

    // The setup over the board, once it takes touches.
    StageCharaPuzzleSetup::PuzzleSetupPopup* OpenSetup() {
        StageCharaPuzzleSetup::PuzzleSetupPopup* popup = nullptr;
        EXPECT_TRUE(Settle([&] {
            popup = engine::SceneObject::FindFirstActive<StageCharaPuzzleSetup::PuzzleSetupPopup>();
            return popup && popup->IsOpen();
        })) << "the setup opens";
        return popup;
    }

    static UIComponent::UIMass::UIStagecharaBaseMass& Mass(StagecharaStageScene& board,
                                                           const char* id) {
        auto* mass = board.Main()->MassView(id);
        EXPECT_NE(mass, nullptr) << id;
        return *mass;
    }
    static Zavel::Common::Network::Http::Protocol::Data::MassStateType StateOf(
        const StagecharaStageScene& board, const char* id) {
        const auto* mass = board.Records().FindMass(id);
        EXPECT_NE(mass, nullptr) << id;
        return mass ? mass->stateType
                    : Zavel::Common::Network::Http::Protocol::Data::MassStateType::close;
    }
};

}  // namespace Zavel::Scenes::StagecharaStage
