#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Blocks/ReplenishBonusSize.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"

namespace Zavel::Scenes::Game {
class GameChestInfo;
}

namespace Zavel::Scenes::Game::Blocks {

enum class EBonusType : int;
class BlockEffectManager;
class BlockExplosionSize;
class BlockGameParam;
class BlockList;
class BlockManagerParam;
class BlockObjectBomb;
class BlockObjectChara;
class BlockTouchInfo;

// What the board asks of its generator: it owns block creation, the refills, the board's
// Center and big block, and removes dead blocks from the board's list in its update.
class IBlockGenerator {
public:
    using ReplenishBonusSize = Blocks::ReplenishBonusSize;

    virtual ~IBlockGenerator() = default;

    // Once, from the board's Init; the references outlive the generator's use of them.
    virtual void Init(const BlockManagerParam& managerParam, const BlockGameParam& gameParam,
                      BlockList& blockList, const BlockTouchInfo& touchInfo,
                      BlockEffectManager& effectManager) = 0;
    // Handed on to every block the generator sets up.
    // A boss's arrival; a generator without bosses never calls it.
    virtual void SetBossEntryEffectCallback(std::function<void()> /*callback*/) {}
    virtual void SetDelegete(BlockObject::Callback onDelete,
                             BlockObject::Callback onChangeSize) = 0;
    // When the board goes away: the block pool is finalised.
    virtual void Final() = 0;

    // Once per board step while block updates run: removals, queued additions, refills, bosses.
    // lastDeleteIndex is the character the refill leaves out (-1: none).
    virtual void Update(int lastDeleteIndex, float elapsedTime, float dt) = 0;

    // One step of the first fill; the first call makes the Center at position. True when done.
    virtual bool FirstReplenishBlock(engine::Vec2 position) = 0;

    virtual BlockObject* CenterBlock() const = 0;
    virtual BlockObject* BigBlock() const = 0;
    virtual const BlockExplosionSize& ExplosionSize() const = 0;

    virtual void AddCharaBlock(int charaIndex, int size) = 0;
    // Index -1 draws the character; none when the generator refuses.
    virtual BlockObject* CreateCharaBlock(int checkNum, int charaIndex, int setSize) = 0;
    virtual void SetReplenishBlock(BlockObject& block, const ReplenishBonusSize& bonusSize) = 0;
    virtual void SetBatchReplenish(const ReplenishBonusSize& bonusSize) = 0;
    // Reserves the change of a block into a character block, done by its change state.
    virtual void ChangeCharaBlock(BlockObject& block, int charaIndex) = 0;
    // Re-initialises the block at once as that character, its size all its own.
    virtual void ChangeCharaBlockImmediate(BlockObjectChara& block, int charaIndex,
                                           GameSortingOrder overrideEffectSortingOrder) = 0;
    // A bomb of one of the play's bomb skills at a skill animation's point, or the block replaced
    // at once by one in its place; none (the block stays) for a bomb the play does not have.
    virtual BlockObjectBomb* CreateBombBlock(const std::string&, const engine::Transform&) {
        return nullptr;
    }
    virtual BlockObjectBomb* ChangeBombBlockImmediate(BlockObject&, const std::string&) {
        return nullptr;
    }
    // The room play's big block, made at once, or a block reserved to change into one; none
    // when the play has no character to dress it.
    virtual BlockObject* CreateBig(int /*size*/) { return nullptr; }
    virtual void ChangeBigBlock(BlockObject& /*block*/) {}
    virtual void SetBigBlockExplosionSize(int /*size*/) {}
    // A block reserved to change into a bonus block of that type.
    virtual void ChangeBonusBlock(BlockObject& /*block*/, EBonusType /*bonusType*/) {}
    // From here on the refills bring bonus blocks and the chests given.
    virtual void StartBonusGame(const std::vector<GameChestInfo>& /*gameChestInfos*/,
                                int /*chestNum*/, int /*entryNum*/) {}
    // A random refill character index, nothing excluded.
    virtual int GetCharaIndexRand() = 0;
    // -1 for an unknown id.
    virtual int GetCharaIndex(const std::string& charaId) const = 0;
    // Back onto its creation collision layer.
    virtual void InitBlockLayer(BlockObject& block) = 0;
    virtual void StopBossCreate() = 0;

    // Explosion sizes follow the play's fever.
    virtual void StartFever() = 0;
    virtual void EndFever() = 0;
};

}  // namespace Zavel::Scenes::Game::Blocks
