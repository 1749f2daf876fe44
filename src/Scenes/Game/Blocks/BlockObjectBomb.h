#pragma once

#include "Scenes/Game/Blocks/BlockInitParamKinds.h"
#include "Scenes/Game/Blocks/BlockObject.h"

namespace Zavel::Scenes::Game::Blocks {

// A bomb a skill places: it never chains; when its deletion list takes it, it erases, grows or
// changes the blocks of its target kinds within its radius-scaled reach.
class BlockObjectBomb : public BlockObject {
public:
    using BlockObject::Init;
    void Init(const BlockInitParamBomb& initParam, const BlockTypeParam& typeParam);
    void Select(bool select, const BlockObject* lastBlock) override;
    void AddDeleteListCallback(BlockManager& blockManager) override;
    EDeleteSE GetDeleteSE() const override;

    const BlockBombParam& GetBlockBombParam() const { return *blockBombParam; }
    bool IsTargetBlock(EBlockType blockType) const;
    bool CheckBombImpact(const BlockObject* checkBlock) const;

protected:
    float getAdjacentDistance(const BlockObject& other) const override;

private:
    const BlockBombParam* blockBombParam = nullptr;
};

}  // namespace Zavel::Scenes::Game::Blocks
