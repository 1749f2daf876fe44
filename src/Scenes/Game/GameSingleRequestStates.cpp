/*
 * Maps a play mode to the trio of factories that build its continue, retire and finish states. The
 * factories share one signature, so one that has no use for the play's parameters leaves them
 * unnamed. Finish factories also need the running mode object: they cast what the manager holds to
 * the class they expect, and give the state callbacks that ask that object for the result later.
 * If the cast fails, the factory returns null instead of a state.
 */
#include "Scenes/Game/GameSingleRequestStates.h"

#include <memory>

#include "Scenes/Game/GameSingleModeIntroduction.h"
#include "Scenes/Game/GameSingleModeStagechara.h"
#include "Scenes/Game/GameSingleModeStagemap.h"
#include "Scenes/Game/State/GameManagerStateContinue.h"
#include "Scenes/Game/State/GameManagerStateContinueIntroduction.h"
#include "Scenes/Game/State/GameManagerStateFinishRequestIntroduction.h"
#include "Scenes/Game/State/GameManagerStateFinishRequestStagechara.h"
#include "Scenes/Game/State/GameManagerStateFinishRequestStagemap.h"
#include "Scenes/Game/State/GameManagerStateRetireRequestStagechara.h"
#include "Scenes/Game/State/GameManagerStateRetireRequestStagemap.h"

namespace Zavel::Scenes::Game {
namespace {

std::unique_ptr<GameManagerState> MakeContinue(GameManagerSingle& manager, const GameParam&) {
    return std::make_unique<GameManagerStateContinue>(manager);
}

std::unique_ptr<GameManagerState> MakeRetireStagemap(GameManagerSingle& manager,
                                                     const GameParam& param) {
    return std::make_unique<GameManagerStateRetireRequestStagemap>(manager, param);
}

// The result is built when the request goes out; the stage is taken now, before the play.
std::unique_ptr<GameManagerState> MakeFinishStagemap(GameManagerSingle& manager, const GameParam&) {
    // The manager must already hold the stage-map mode when this runs. A null pointer or a mode of
    // another class both come out of the cast as null.
    auto* mode = dynamic_cast<GameSingleModeStagemap*>(manager.ModeProc());
    if (!mode) {
        return nullptr;
    }
    // Both lambdas keep a bare pointer to the mode, so the mode object has to stay alive for as
    // long as the state may call them. GetStageData is called right here, not through a lambda,
    // which is what fixes the stage at this moment.
    return std::make_unique<GameManagerStateFinishRequestStagemap>(
        manager, [mode] { return mode->CreateFinishRequest(); },
        [mode](const auto& response) { return mode->CreateProfileScoreInfo(response); },
        mode->GetStageData());
}

std::unique_ptr<GameManagerState> MakeRetireStagechara(GameManagerSingle& manager,
                                                       const GameParam& param) {
    return std::make_unique<GameManagerStateRetireRequestStagechara>(manager, param);
}

std::unique_ptr<GameManagerState> MakeFinishStagechara(GameManagerSingle& manager,
                                                       const GameParam&) {
    auto* mode = dynamic_cast<GameSingleModeStagechara*>(manager.ModeProc());
    if (!mode) {
        return nullptr;
    }
    // Only the two callbacks go in: unlike the stage-map finish, no stage snapshot is taken.
    return std::make_unique<GameManagerStateFinishRequestStagechara>(
        manager, [mode] { return mode->CreateStageCharaFinishRequest(); },
        [mode](const auto& response) { return mode->CreateProfileScoreInfo(response); });
}

std::unique_ptr<GameManagerState> MakeContinueIntroduction(GameManagerSingle& manager,
                                                           const GameParam&) {
    return std::make_unique<GameManagerStateContinueIntroduction>(manager);
}

std::unique_ptr<GameManagerState> MakeFinishIntroduction(GameManagerSingle& manager,
                                                         const GameParam&) {
    auto* mode = dynamic_cast<GameSingleModeIntroduction*>(manager.ModeProc());
    if (!mode) {
        return nullptr;
    }
    // This state gets the request callback alone, with no profile record built from the answer.
    return std::make_unique<GameManagerStateFinishRequestIntroduction>(
        manager, [mode] { return mode->CreateFinishRequest(); });
}

}  // namespace

GameSingleMode::RequestStates MakeSingleRequestStates(GameParam::EMode mode) {
    switch (mode) {
        case GameParam::EMode::Mission:
        case GameParam::EMode::Boss:
            // Both modes run on the stage-map class, which tells a boss play apart by its own
            // GameMode check.
            return {MakeContinue, MakeRetireStagemap, MakeFinishStagemap};
        case GameParam::EMode::CharaPuzzle:
            return {MakeContinue, MakeRetireStagechara, MakeFinishStagechara};
        case GameParam::EMode::Introduction:
            // The introduction has its own continue and finish but retires through the stage-map
            // state.
            return {MakeContinueIntroduction, MakeRetireStagemap, MakeFinishIntroduction};
        case GameParam::EMode::Multi:
            break;
    }
    // Reached by Multi and by a value outside the enum; the returned set holds no factories.
    return {};
}

}  // namespace Zavel::Scenes::Game
