/*
 * Asks the shared calculator and turns the std::invalid_argument it throws for a stage it cannot
 * answer into a logged error and false; an exception of another type still reaches the caller.
 */
#include "Scenes/Game/UI/SumChallengeStage.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"

// After the play's own headers: see PuzzleChallengeCalculator.h.
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeCalculator.h"

namespace Zavel::Scenes::Game::UI {

bool IsSumChallengeStage(const ::Zavel::Common::Network::Http::Protocol::Data::StageData& stage) {
    try {
        return Scenes::Common::PuzzleChallenge::PuzzleChallengeCalculator::IsSumChallengeStage(
            stage);
    } catch (const std::invalid_argument& e) {
        engine::Log::Error(std::string("HUD: ") + e.what());
        return false;
    }
}

}  // namespace Zavel::Scenes::Game::UI
