#include "Scenes/Game/Skill/SkillActionCreateBlock.h"

#include "Scenes/Game/Blocks/BlockManager.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Skill {

using ECreateBlockType = SkillActionParamCreateBlock::ECreateBlockType;

namespace {

// A block that comes at its explosion size lands in this square of the scene, where the player
// can reach it.
constexpr float ScatterLow = -1.75f;
constexpr float ScatterSpan = 3.0f;

}  // namespace

void SkillActionCreateBlock::BeforeEndAction(SkillActionPlay& play) {
    const auto& create = record<SkillActionParamCreateBlock>();
    // -1 lets the board draw the character by its refill rule.
    const int charaIndex = create.createBlockType == ECreateBlockType::MainBlock ? 0 : -1;
    const int count = clampCount(create.createBlockNum);
    auto& random = engine::Random::Shared();
    for (int i = 0; i < count; ++i) {
        Blocks::BlockObject* block =
            play.Board().CreateCharaBlock(0, charaIndex, create.createBlockSize);
        if (!block) {
            continue;
        }
        if (block->IsExplosion()) {
            const float x = random.Range(0.0f, ScatterSpan) + ScatterLow;
            const float y = random.Range(0.0f, ScatterSpan) + ScatterLow;
            block->InitPos({x, y});
        }
        effectAt(0, *block, true);
    }
}

}  // namespace Zavel::Scenes::Game::Skill
