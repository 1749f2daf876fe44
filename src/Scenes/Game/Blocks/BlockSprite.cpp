/*
 * Picks a block's sprites and sorting order from its init parameters and passes them to the
 * renderer and sorting group. Init supplies those two targets, and InitSprite then selects the
 * parameters, which are kept by pointer and must outlive their use. The selected look and the
 * selected order are separate flags, so either can change without the other. Missing targets are
 * skipped.
 */
#include "Scenes/Game/Blocks/BlockSprite.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockSprite::Init(BlockRenderer* blockRenderer, engine::SortingGroup* group) {
    renderer = blockRenderer;
    sortingGroup = group;
}

const BlockSpriteSet* BlockSprite::spriteSet() const {
    return initParam ? initParam->SpriteSet() : nullptr;
}

void BlockSprite::InitSprite(const BlockInitParam& param, GameSortingOrder baseSortingOrder) {
    initParam = &param;
    isSelectOrder = false;
    isSelectLook = false;
    skillBaseSortingOrder = baseSortingOrder;
    if (BlockRenderer* r = renderer.Get(); r && spriteSet()) {
        r->SetSprite(EBlockSprite::Base, spriteSet()->Base());
        r->SetSprite(EBlockSprite::Front, spriteSet()->Front());
        r->SetSprite(EBlockSprite::Scale, spriteSet()->BaseSp());
        // The front image stays hidden until Select shows it.
        r->SetEnable(EBlockSprite::Front, false);
    }
    updateOrder();
}

void BlockSprite::SetSpriteSpecial(bool isSpecial) {
    BlockRenderer* r = renderer.Get();
    const BlockSpriteSet* set = spriteSet();
    if (!r || !set) {
        return;
    }
    // The Scale renderer is left alone, as InitSprite already gave it the special base.
    r->SetSprite(EBlockSprite::Base, isSpecial ? set->BaseSp() : set->Base());
    r->SetSprite(EBlockSprite::Front, isSpecial ? set->FrontSp() : set->Front());
}

void BlockSprite::SetEnable(bool set) {
    if (BlockRenderer* r = renderer.Get()) {
        r->SetEnable(EBlockSprite::Base, set);
        // Front returns only for a selected block, so hiding and showing again preserves the look.
        r->SetEnable(EBlockSprite::Front, set && isSelectLook);
        r->SetEnable(EBlockSprite::Scale, set);
    }
}

void BlockSprite::Select(bool isSelect, bool isUpdateOrder) {
    // The selected look belongs to the selection: every block of a chain wears it, whatever
    // its animation state, and a block let go takes it off.
    isSelectLook = isSelect;
    if (BlockRenderer* r = renderer.Get()) {
        // Base is switched on when deselecting too, which undoes an earlier SetEnable(false) for
        // it.
        r->SetEnable(EBlockSprite::Base, true);
        r->SetEnable(EBlockSprite::Front, isSelect);
    }
    // Without this flag only the look changes and the block keeps its place in the drawing order.
    if (isUpdateOrder) {
        isSelectOrder = isSelect;
        updateOrder();
    }
}

void BlockSprite::SetSelectOrder(bool isSelect) {
    isSelectOrder = isSelect;
    updateOrder();
}

void BlockSprite::SetSkillSortingOrder(GameSortingOrder order) {
    skillBaseSortingOrder = order;
    updateOrder();
}

engine::SpritePtr BlockSprite::GetSpriteBase() const {
    const BlockRenderer* r = renderer.Get();
    return r ? r->GetSprite(EBlockSprite::Base) : nullptr;
}

int BlockSprite::SortingOrder() const {
    // Before InitSprite there are no parameters to ask, so the order is 0.
    return initParam
               ? initParam->Order().GetOrder(isSelectOrder, static_cast<int>(skillBaseSortingOrder))
               : 0;
}

void BlockSprite::updateOrder() {
    if (engine::SortingGroup* group = sortingGroup.Get()) {
        group->SetSortingOrder(SortingOrder());
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
