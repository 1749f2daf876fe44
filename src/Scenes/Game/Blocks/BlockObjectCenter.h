#pragma once

#include "Scenes/Game/Blocks/BlockObject.h"

namespace Zavel::Scenes::Game::Blocks {

// The one frozen block at the board's centre. While connectable it links a chain to any
// character, or to the character selected before it.
class BlockObjectCenter : public BlockObject {
public:
    enum class ECenterMode { Normal = 0, Fever = 1, Hide = 2 };

    void Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) override;
    void Select(bool select, const BlockObject* lastBlock) override;
    bool CheckChain(const BlockObject& other, bool isAnyChain) const override;
    void SetAnimeState(EBlockAnime state) override;
    void InitAnimation() override;
    void StartFever() override;
    void EndFever() override;
    // The Center has no sprite: its sorting group takes the base alone.
    void SetSkillBaseSortingOrder(int order) override;
    // The Center keeps its skill base until another is given.
    void SetDefaultSortingOrder() override {}

    ECenterMode CenterMode() const { return centerMode; }
    int ConnectCharaIndex() const { return connectCharaIndex; }
    bool IsCenterConnect() const { return isCenterConnect; }
    int SortingOrder() const { return sortingOrder; }

protected:
    bool checkChainSearchBlock(const BlockObject& other) const override;

private:
    void setCenterMode(ECenterMode mode);
    void updateSortingOrder();

    ECenterMode centerMode = ECenterMode::Normal;
    int connectCharaIndex = -1;
    int defaultSortingOrder = static_cast<int>(GameSortingOrder::BlockDefaultCenter);
    bool isCenterConnect = false;
    int sortingOrder = 0;  // the sorting group's order
};

}  // namespace Zavel::Scenes::Game::Blocks
