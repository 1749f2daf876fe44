#pragma once

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/Blocks/BlockTypeParams.h"
#include "engine/core/object.h"

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Game::Blocks {

class BlockObject;

// Block scene objects per kind, made up front and reused: a removed block goes back inactive
// and comes out again with its components. Every block lives under the pool's node, which sits
// at the board's origin, so a block's local position is its board position.
class BlockObjectPool {
public:
    BlockObjectPool() = default;
    BlockObjectPool(const BlockObjectPool&) = delete;
    BlockObjectPool& operator=(const BlockObjectPool&) = delete;
    ~BlockObjectPool() { Final(); }

    using Dress = std::function<void(engine::SceneObject&, EBlockType)>;

    // blockMax blocks of every kind; a kind's collider starts as its type parameters give it.
    // Each block made gets `dress` (its renderers) first, when one is given.
    void Init(const BlockTypeParams& typeParams, int blockMax, Dress dress = {});
    // A block of the kind, active; a new one when every pooled one is in use.
    BlockObject* Create(EBlockType blockType);
    // Back to the pool it came from, inactive.
    void Remove(BlockObject& block);
    // Destroys the pool's node with every block made; nothing when never initialised.
    void Final();

    int FreeCount(EBlockType blockType) const {
        return static_cast<int>(pools[static_cast<std::size_t>(blockType)].size());
    }

private:
    BlockObject* make(EBlockType blockType);

    const BlockTypeParams* typeParams = nullptr;
    Dress dress;
    // A scene change may destroy the node before the pool is finalised.
    engine::Ref<engine::SceneObject> node;
    std::array<std::vector<BlockObject*>, BlockTypeCount> pools;
    // The kind each block was made for: a change of kind keeps the block's own class.
    std::unordered_map<const BlockObject*, EBlockType> madeAs;
};

}  // namespace Zavel::Scenes::Game::Blocks
