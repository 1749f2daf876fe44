#pragma once

#include "Scenes/Game/Blocks/BlockInitParam.h"
#include "Scenes/Game/Blocks/BlockRenderer.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "engine/core/object.h"
#include "engine/render/sorting_group.h"

namespace Zavel::Scenes::Game::Blocks {

// Puts the pictures of a block's sprite set into its renderers and keeps its sorting group at
// the block's whole order, so a block's renderers sort as one item.
class BlockSprite {
public:
    void Init(BlockRenderer* blockRenderer, engine::SortingGroup* group);
    void InitSprite(const BlockInitParam& param, GameSortingOrder baseSortingOrder);
    // The explosion-size looks, or the normal ones.
    void SetSpriteSpecial(bool isSpecial);
    // Base and scale on or off; the front only while selected.
    void SetEnable(bool set);
    void Select(bool isSelect, bool isUpdateOrder);
    bool IsSelectLook() const { return isSelectLook; }
    void SetSelectOrder(bool isSelect);
    void SetSkillSortingOrder(GameSortingOrder order);
    engine::SpritePtr GetSpriteBase() const;
    int SortingOrder() const;

private:
    void updateOrder();
    const BlockSpriteSet* spriteSet() const;

    engine::Ref<BlockRenderer> renderer;
    const BlockInitParam* initParam = nullptr;
    bool isSelectOrder = false;
    // The front (selected) picture shows while the block is selected.
    bool isSelectLook = false;
    engine::Ref<engine::SortingGroup> sortingGroup;
    GameSortingOrder skillBaseSortingOrder = GameSortingOrder::InvalidOrder;
};

}  // namespace Zavel::Scenes::Game::Blocks
