/*
 * Ties the tuning records a block is built from to its type and order, and adds character data in
 * a subclass. The tuning records arrive by reference and are held as pointers, so both must
 * outlive this object. What the constructors take is fixed from then on; the sprite set starts as
 * null and is attached afterwards.
 */
#pragma once

#include <string>

#include "Scenes/Game/Blocks/BlockBaseParam.h"
#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/Blocks/BlockGameParam.h"
#include "Scenes/Game/Blocks/BlockOrder.h"
#include "Scenes/Game/Blocks/BlockSkillParam.h"
#include "Scenes/Game/Blocks/BlockSpriteSet.h"

namespace Zavel::Scenes::Game::Blocks {

// A kind's shared set-up record, made once per play; blocks keep a reference to theirs.
class BlockInitParam {
public:
    // Just the addresses are stored, so passing a temporary for either record would leave its
    // getter returning a dangling reference.
    BlockInitParam(const BlockBaseParam& baseParam, const BlockGameParam& gameParam,
                   EBlockType blockType, BlockOrder order)
        : blockBaseParam(&baseParam),
          blockGameParam(&gameParam),
          blockType(blockType),
          order(order) {}
    // Virtual so that deleting a derived record through a base pointer also destroys its own
    // members, such as the strings of the character record.
    virtual ~BlockInitParam() = default;

    const BlockBaseParam& GetBlockBaseParam() const { return *blockBaseParam; }
    const BlockGameParam& GetBlockGameParam() const { return *blockGameParam; }
    EBlockType BlockType() const { return blockType; }
    BlockOrder Order() const { return order; }
    // The kind's pictures; none while the board runs without its presentation.
    const BlockSpriteSet* SpriteSet() const { return spriteSet; }
    // The set is borrowed: it is never deleted here, and passing null detaches it again.
    void SetSpriteSet(const BlockSpriteSet* set) { spriteSet = set; }

private:
    const BlockBaseParam* blockBaseParam;
    const BlockGameParam* blockGameParam;
    EBlockType blockType;
    BlockOrder order;
    const BlockSpriteSet* spriteSet = nullptr;
};

class BlockInitParamChara : public BlockInitParam {
public:
    // The order is not a parameter: records of this class carry CharaOrder whichever block type is
    // passed in.
    BlockInitParamChara(const BlockBaseParam& baseParam, const BlockGameParam& gameParam,
                        EBlockType blockType, std::string charaId, int charaIndex,
                        std::string category, bool isMidBoss, BlockSkillParam skillParam)
        : BlockInitParam(baseParam, gameParam, blockType, BlockOrder::CharaOrder),
          charaId(std::move(charaId)),
          charaIndex(charaIndex),
          category(std::move(category)),
          isMidBoss(isMidBoss),
          blockSkillParam(std::move(skillParam)) {}

    const std::string& CharaId() const { return charaId; }
    int CharaIndex() const { return charaIndex; }
    const std::string& Category() const { return category; }
    bool IsMidBoss() const { return isMidBoss; }
    const BlockSkillParam& GetBlockSkillParam() const { return blockSkillParam; }

private:
    std::string charaId;
    int charaIndex;
    std::string category;
    bool isMidBoss;
    BlockSkillParam blockSkillParam;
};

}  // namespace Zavel::Scenes::Game::Blocks
