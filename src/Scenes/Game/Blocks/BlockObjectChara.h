/*
 * Declares the block that carries a character: identity comes from the init parameters, while the
 * size shares are the block's own state. CreateInit must run before shares can be recorded, and
 * Init must supply character parameters before the id and category are read.
 */
#pragma once

#include <string>
#include <vector>

#include "Scenes/Game/Blocks/BlockObject.h"

namespace Zavel::Scenes::Game::Blocks {

// A character's block: the ordinary block the player chains. It remembers how much of its size
// came from each character's blocks.
class BlockObjectChara : public BlockObject {
public:
    // Can be asked before Init: without character parameters it gives -1, which the share table
    // treats as no entry.
    int CharaIndex() const override { return initCharaParam ? initCharaParam->CharaIndex() : -1; }
    void CreateInit(int charaNum) override;
    void Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) override;
    bool IsCharaIndex(int charaIndex) const override { return charaIndex == CharaIndex(); }
    bool CheckChain(const BlockObject& other, bool isAnyChain) const override;
    bool CheckChainCharaIndex(int checkCharaIndex) const override;
    bool SetSizeReplenish(int size) override;
    bool SetSizeChain(int size, const std::vector<int>& shares) override;
    bool ChangeSizeSkill(int size, bool scaleWait);

    // Returns a reference into the parameters, so it needs them to be set and is valid only as
    // long as they live.
    const std::string& CharaId() const { return initCharaParam->CharaId(); }
    const std::string& Category() const { return initCharaParam->Category(); }
    bool IsMidBoss() const { return initCharaParam && initCharaParam->IsMidBoss(); }
    const std::string& DeleteCharaId() const;
    bool IsEnableVoice() const;
    const std::vector<int>& SizeCharas() const { return sizeCharas; }
    void ResetSizeCharas(int size);

protected:
    bool addSize(int add, bool isDisp, bool scaleWait) override;
    float getAdjacentDistance(const BlockObject& other) const override;

private:
    // Not owned; the parameters must outlive the block's use of them, as they are read long after
    // Init.
    const BlockInitParamChara* initCharaParam = nullptr;
    std::vector<int> sizeCharas;
};

}  // namespace Zavel::Scenes::Game::Blocks
