#include "Scenes/Game/GameSingleMode.h"

#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/GameRecord.h"
#include "Scenes/Game/GameScoreManager.h"

namespace Zavel::Scenes::Game {

void GameSingleMode::addCoin(const Blocks::BlockObject& block) const {
    if (IGameCoinManager* coins = gameManager->CoinManager()) {
        coins->AddCoin(block, false);
    }
}

const GameRecord& GameSingleMode::playRecord() const {
    static const GameRecord none;
    const IGameRecord* record = gameManager->GameRecord();
    return record ? record->PlayRecord() : none;
}

std::int64_t GameSingleMode::realNormalScore() const {
    const GameScoreManager* score = gameManager->ScoreManager();
    return score ? score->RealNormalScore() : 0;
}

std::int32_t GameSingleMode::coinNum() const {
    const IGameCoinManager* coins = gameManager->CoinManager();
    return coins ? coins->CoinNum() : 0;
}

std::int32_t GameSingleMode::maxComboNum() const {
    const GameCombo* combo = gameManager->GetGameCombo();
    return combo ? combo->MaxComboNum() : 0;
}

}  // namespace Zavel::Scenes::Game
