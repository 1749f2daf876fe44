#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Common/Master/Data/BossMaster.h"
#include "Scenes/Game/Blocks/BlockBombParam.h"
#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/Blocks/BlockFirstReplenish.h"
#include "Scenes/Game/Blocks/BlockSkillParam.h"
#include "Scenes/Game/GameChestInfo.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Game::Blocks {

class BlockTextureManager;

// What one play brings to the generator: its mode, characters, chests, boss, props and bombs.
struct BlockGeneratorPlay {
    enum class EMode { Normal = 0, Boss = 1, Multi = 2 };
    struct Chara {
        std::string charaId;
        std::string category;
        bool isMidBoss = false;
        // The refill draws this character.
        bool isReplenish = true;
        BlockSkillParam skillParam;
    };

    EMode mode = EMode::Normal;
    std::vector<Chara> charas;
    std::vector<GameChestInfo> chests;
    // The boss of the stage's first challenge, for a boss play.
    std::optional<Zavel::Common::Master::Data::BossMaster> boss;
    FirstReplenishAbilityBonus abilities;
    // One per bomb skill of the play.
    std::vector<BlockBombParam> bombs;
    // Half of what the main camera shows across: the boss warning stays inside it.
    float halfViewWidth = 3.0f;
    // Collision layers of new blocks and of the big block, until they settle.
    int moveBlockLayer = 8;
    int bigBlockLayer = 9;
    // The look of the play's blocks: what a pooled block of a kind carries to be drawn, and the
    // play's pictures. Without them the board runs undrawn, as it does headless.
    std::function<void(engine::SceneObject&, EBlockType)> dress;
    const BlockTextureManager* textures = nullptr;
};

}  // namespace Zavel::Scenes::Game::Blocks
