#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "Scenes/Game/GameSceneData.h"

namespace Zavel::Scenes::Game {

// The asset lists of the game scene's load steps, made from the scene data alone.
class GameSceneLoadPaths {
public:
    // The HUD templates of the game-asset step, below the in-build root, in load order.
    static constexpr std::array<std::string_view, 11> HudTemplates = {
        "Scenes/Game/UI/GameCanvas",      "Scenes/Game/UI/CountdownCanvas",
        "Scenes/Game/UI/LastBonusCanvas", "Scenes/Game/UI/FadeMovieCanvas",
        "Scenes/Game/UI/FadePauseCanvas", "Scenes/Game/UI/FadeSkillCanvas",
        "Scenes/Game/UI/PauseDialog",     "Scenes/Game/UI/PauseDialogChara",
        "Scenes/Game/UI/ContinueDialog",  "Scenes/Game/UI/MultiStartCanvas",
        "Scenes/Game/UI/BigBlockAlert"};
    static constexpr std::string_view GameSESheet = "InBuild/Sounds/zvl_se_game";
    static constexpr std::array<std::string_view, 3> InBuildMusicSheets = {
        "InBuild/Sounds/zvl_bgm_game_normal", "InBuild/Sounds/zvl_bgm_game_fever",
        "InBuild/Sounds/zvl_bgm_game_continue"};

    // Block, selected block and (but for the mid boss) alert sprites of every character, the
    // bombs, the boss, the chests and the bonus blocks.
    static std::vector<std::string> BlockIds(const GameSceneData& data);
    // Distinct chest image ids in order of first appearance.
    static std::vector<std::string> ChestImageIds(const GameSceneData& data);
    static std::vector<std::string> CharaImageIds(const GameSceneData& data);
    static std::vector<std::string> GameAssetFileNames(std::string_view managerFileName);
    // Card pictures and frames of the skill characters, the scene cards' pictures and frames,
    // and the stage map's silhouette. (The skill animations are read by the play's skills from
    // the skill content: `Skill::SkillPlayAssets`.)
    static std::vector<std::string> OtherIds(const GameSceneData& data);
    // Characters whose voices load: not the mid boss, not one a skill brought in, and with
    // in-build loading only the main skill's.
    static std::vector<std::string> VoiceCharaCardIds(const GameSceneData& data,
                                                      bool isForceInBuildLoad);
};

}  // namespace Zavel::Scenes::Game
