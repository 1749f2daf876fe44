/*
 * Builds block objects with their physics, scale and kind components, and lends them out from one
 * free list per kind. Init fills the lists with inactive blocks, Create takes from them or makes
 * another, and Remove puts a block back. madeAs records the kind at creation, so the right list is
 * found even after a block changes kind. All blocks hang under one node, and Final destroys that
 * node and forgets every pointer to them.
 */
#include "Scenes/Game/Blocks/BlockObjectPool.h"

#include <utility>

#include "Scenes/Game/Blocks/BlockEntry.h"
#include "Scenes/Game/Blocks/BlockObjectBig.h"
#include "Scenes/Game/Blocks/BlockObjectBomb.h"
#include "Scenes/Game/Blocks/BlockObjectBonus.h"
#include "Scenes/Game/Blocks/BlockObjectBoss.h"
#include "Scenes/Game/Blocks/BlockObjectCenter.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Blocks/BlockObjectChest.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/Blocks/BlockScale.h"
#include "engine/core/scene_object.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace Zavel::Scenes::Game::Blocks {

namespace {

BlockObject* AddKind(engine::SceneObject& o, EBlockType blockType) {
    switch (blockType) {
        case EBlockType::Chara:
            return o.AddComponent<BlockObjectChara>();
        case EBlockType::Bomb:
            return o.AddComponent<BlockObjectBomb>();
        case EBlockType::Center:
            return o.AddComponent<BlockObjectCenter>();
        case EBlockType::Boss:
            // Added along with the boss because its Entry and UpdateState fetch this component
            // without a null check.
            o.AddComponent<BlockEntry>();
            return o.AddComponent<BlockObjectBoss>();
        case EBlockType::Chest:
            return o.AddComponent<BlockObjectChest>();
        case EBlockType::Big:
            return o.AddComponent<BlockObjectBig>();
        case EBlockType::Bonus:
            return o.AddComponent<BlockObjectBonus>();
    }
    return o.AddComponent<BlockObject>();
}

}  // namespace

void BlockObjectPool::Init(const BlockTypeParams& params, int blockMax, Dress dressBlock) {
    // A second Init starts from nothing: the earlier node and its blocks are destroyed first, so
    // blocks lent out before must no longer be used.
    Final();
    // Only the address is kept and make reads it later, so the parameters must outlive the pool's
    // use.
    typeParams = &params;
    dress = std::move(dressBlock);
    node = engine::SceneObject::Create("BlockPool");
    // The list index is the kind's enum value, so the kinds have to run from 0 without gaps up to
    // the array size.
    for (std::size_t kind = 0; kind < pools.size(); ++kind) {
        auto& pool = pools[kind];
        pool.reserve(static_cast<std::size_t>(std::max(blockMax, 0)));
        for (int i = 0; i < blockMax; ++i) {
            BlockObject* block = make(static_cast<EBlockType>(kind));
            block->Owner().SetActive(false);
            pool.push_back(block);
        }
    }
}

BlockObject* BlockObjectPool::make(EBlockType blockType) {
    auto* o = engine::SceneObject::Create("block", node.Get());
    if (dress) {
        dress(*o, blockType);
    }
    // The field force is a block's only pull, whichever side it enters from.
    o->AddComponent<engine::Rigidbody2D>()->SetGravityScale(0);
    o->AddComponent<engine::PolygonCollider2D>()->SetPoints(
        typeParams->GetParam(blockType).ColliderPoints());
    o->AddComponent<BlockPhysics>();
    o->AddComponent<BlockScale>();
    BlockObject* block = AddKind(*o, blockType);
    madeAs[block] = blockType;
    return block;
}

BlockObject* BlockObjectPool::Create(EBlockType blockType) {
    auto& pool = pools[static_cast<std::size_t>(blockType)];
    if (pool.empty()) {
        // The new block is not in a list yet; Remove adds it later, so a list can grow beyond
        // blockMax. With a blockMax of 2, three blocks in use at once leave 3 free afterwards.
        return make(blockType);
    }
    BlockObject* block = pool.back();
    pool.pop_back();
    block->Owner().SetActive(true);
    return block;
}

// Call it once for each Create: a block put back twice would be lent to two users. A block this
// pool did not make is only made inactive.
void BlockObjectPool::Remove(BlockObject& block) {
    block.Owner().SetActive(false);
    const auto kind = madeAs.find(&block);
    if (kind != madeAs.end()) {
        pools[static_cast<std::size_t>(kind->second)].push_back(&block);
    }
}

void BlockObjectPool::Final() {
    // The ref is empty if the node is already gone, so it is not destroyed twice. The lists are
    // cleared in either case, as their pointers would dangle.
    if (engine::SceneObject* made = node.Get()) {
        engine::SceneObject::Destroy(made);
    }
    node = nullptr;
    for (auto& pool : pools) {
        pool.clear();
    }
    madeAs.clear();
}

}  // namespace Zavel::Scenes::Game::Blocks
