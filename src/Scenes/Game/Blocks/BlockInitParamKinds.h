/*
 * Fixes the block type and order for bombs, chests and bonus blocks, and stores the extra data
 * each of them needs. Since callers pass tuning and extra data alone, such a record can't end up
 * with a type that disagrees with its class.
 */
#pragma once

#include <string>

#include "Scenes/Game/Blocks/BlockBombParam.h"
#include "Scenes/Game/Blocks/BlockInitParam.h"

namespace Zavel::Scenes::Game::Blocks {

enum class EBonusType : int { Coin = 0, Point = 1 };
// Has to equal the number of enumerators above, which run from 0 without gaps, so adding a bonus
// type means raising this too.
inline constexpr int BonusTypeCount = 2;

class BlockInitParamBomb : public BlockInitParam {
public:
    // The bomb tuning is taken by value and moved in, so the record owns its copy, unlike the
    // base's two tuning records.
    BlockInitParamBomb(const BlockBaseParam& baseParam, const BlockGameParam& gameParam,
                       BlockBombParam bombParam)
        : BlockInitParam(baseParam, gameParam, EBlockType::Bomb, BlockOrder::OtherOrder),
          blockBombParam(std::move(bombParam)) {}

    const BlockBombParam& GetBlockBombParam() const { return blockBombParam; }

private:
    BlockBombParam blockBombParam;
};

class BlockInitParamChest : public BlockInitParam {
public:
    BlockInitParamChest(const BlockBaseParam& baseParam, const BlockGameParam& gameParam,
                        std::string chestId, int hp)
        : BlockInitParam(baseParam, gameParam, EBlockType::Chest, BlockOrder::OtherOrder),
          chestId(std::move(chestId)),
          hp(hp) {}

    const std::string& ChestId() const { return chestId; }
    int Hp() const { return hp; }

private:
    std::string chestId;
    int hp;
};

class BlockInitParamBonus : public BlockInitParam {
public:
    BlockInitParamBonus(const BlockBaseParam& baseParam, const BlockGameParam& gameParam,
                        EBonusType bonusType)
        : BlockInitParam(baseParam, gameParam, EBlockType::Bonus, BlockOrder::OtherOrder),
          bonusType(bonusType) {}

    EBonusType BonusType() const { return bonusType; }

private:
    EBonusType bonusType;
};

}  // namespace Zavel::Scenes::Game::Blocks
