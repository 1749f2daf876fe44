/*
 * Controls when the Center can join a chain, which character may follow it, and how it is animated
 * and sorted. Fever and selection turn a request for Idle into the Fever animation and make the
 * Center connectable, so SetAnimeState changes chain rules as well as looks. Select remembers the
 * previous block's character for CheckChain. Changes of selection, fever or skill base all end in
 * updateSortingOrder, which derives one order for the whole object.
 */
#include "Scenes/Game/Blocks/BlockObjectCenter.h"

#include "engine/core/scene_object.h"
#include "engine/render/sorting_group.h"

namespace Zavel::Scenes::Game::Blocks {

void BlockObjectCenter::Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) {
    initCommon(initParam, typeParam);
    centerMode = ECenterMode::Normal;
    defaultSortingOrder = static_cast<int>(GameSortingOrder::BlockDefaultCenter);
    updateSortingOrder();
    connectCharaIndex = -1;
}

void BlockObjectCenter::Select(bool select, const BlockObject* lastBlock) {
    selectCommon(select);
    // -1 means no character is fixed: the Center was deselected, or it was selected with no block
    // before it. A previous block without a character may also give -1.
    connectCharaIndex = select && lastBlock ? lastBlock->CharaIndex() : -1;
    updateSortingOrder();
}

bool BlockObjectCenter::CheckChain(const BlockObject& other, bool isAnyChain) const {
    if (!isCenterConnect || !checkChainCommon(other)) {
        return false;
    }
    if (connectCharaIndex == -1 || isAnyChain) {
        return true;
    }
    // The other block decides, so its extra chain characters count too. With character 3
    // remembered, a block of character 5 is accepted if its skill parameters list 3.
    return other.CheckChainCharaIndex(connectCharaIndex);
}

bool BlockObjectCenter::checkChainSearchBlock(const BlockObject& other) const {
    return !other.IsSearched && !other.TestFlag(BusyFlags) && TestFlag(EFlags::Select);
}

void BlockObjectCenter::SetAnimeState(EBlockAnime state) {
    if (state == EBlockAnime::Shine) {
        if (renderer) {
            renderer->SetShinePropertyBlock(true);
        }
        animator.SetAnimeState(state);
        return;
    }
    // The shine property is switched on only for Shine, so it must be taken off before another
    // state replaces it.
    if (renderer && IsAnimeState(EBlockAnime::Shine)) {
        renderer->SetShinePropertyBlock(false);
    }
    if (state == EBlockAnime::Idle) {
        if (centerMode == ECenterMode::Fever || TestFlag(EFlags::Select)) {
            isCenterConnect = true;
            state = EBlockAnime::Fever;
        } else if (!TestFlag(BusyFlags)) {
            isCenterConnect = false;
        }
    }
    animator.SetAnimeState(state);
}

void BlockObjectCenter::InitAnimation() {
    if (!IsAnimeState(EBlockAnime::Hide)) {
        SetAnimeState(EBlockAnime::Idle);
    }
}

void BlockObjectCenter::setCenterMode(ECenterMode mode) {
    // The mode is stored first because SetAnimeState reads it: when fever ends, a stale Fever mode
    // would turn the Idle request back into Fever.
    centerMode = mode;
    if (mode == ECenterMode::Hide) {
        SetAnimeState(EBlockAnime::Hide);
    } else if (mode == ECenterMode::Fever) {
        // A Center in its Select animation is left alone when the mode returns to Normal, so the
        // end of fever does not cut that animation short.
        SetAnimeState(EBlockAnime::Fever);
    } else if (!IsAnimeState(EBlockAnime::Select)) {
        SetAnimeState(EBlockAnime::Idle);
    }
}

void BlockObjectCenter::StartFever() {
    defaultSortingOrder = static_cast<int>(GameSortingOrder::BlockFeverCenter);
    updateSortingOrder();
    setCenterMode(ECenterMode::Fever);
}

void BlockObjectCenter::EndFever() {
    defaultSortingOrder = static_cast<int>(GameSortingOrder::BlockDefaultCenter);
    updateSortingOrder();
    setCenterMode(ECenterMode::Normal);
}

void BlockObjectCenter::SetSkillBaseSortingOrder(int order) {
    skillBaseSortingOrder = order;
    updateSortingOrder();
}

void BlockObjectCenter::updateSortingOrder() {
    const bool selected = TestFlag(EFlags::Select);
    if (skillBaseSortingOrder == static_cast<int>(GameSortingOrder::InvalidOrder)) {
        sortingOrder =
            selected ? static_cast<int>(GameSortingOrder::BlockSelectCenter) : defaultSortingOrder;
    } else {
        // During a skill the order is relative to the base: with a base of 100 a selected Center
        // sorts at 112, an unselected one at 100 plus its default order.
        sortingOrder = skillBaseSortingOrder + (selected ? 12 : defaultSortingOrder);
    }
    // The Center has no sprite of its own to sort: its whole object sorts as one group.
    if (auto* group = Owner().GetComponent<engine::SortingGroup>()) {
        group->SetSortingOrder(sortingOrder);
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
