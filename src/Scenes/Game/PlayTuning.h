#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "Scenes/Game/GameBonusPointParam.h"
#include "Scenes/Game/GameCoinParam.h"
#include "Scenes/Game/GameFeverParam.h"
#include "Scenes/Game/GameManagerParam.h"
#include "Scenes/Game/GameScoreParam.h"
#include "Scenes/Game/GameSkillGaugeParam.h"

namespace Zavel::Scenes::Game {

// A play tuning file that is missing, unreadable or breaks a rule; the text names the file.
class PlayTuningError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game manager's own tuning, read from one folder and checked.
struct PlayTuning {
    static constexpr std::string_view ManagerFile = "game_manager_param.json";
    static constexpr std::string_view FeverFile = "game_fever_param.json";
    static constexpr std::string_view ScoreFile = "game_score_param.json";
    static constexpr std::string_view CoinFile = "game_coin_param.json";
    static constexpr std::string_view SkillGaugeFile = "game_skill_gauge_param.json";
    static constexpr std::string_view BonusPointFile = "game_bonus_point_param.json";

    GameManagerParam managerParam;
    GameFeverParam feverParam;
    GameScoreParam scoreParam;
    GameCoinParam coinParam;
    GameSkillGaugeParam skillGaugeParam;
    GameBonusPointParam bonusPointParam;

    // Throws PlayTuningError.
    static PlayTuning Load(const std::filesystem::path& directory);
};

}  // namespace Zavel::Scenes::Game
