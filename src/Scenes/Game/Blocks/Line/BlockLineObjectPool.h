#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Scenes/Game/Blocks/Line/BlockLineObjectBase.h"
#include "Scenes/Game/Utility/NodePoolVariable.h"

namespace Zavel::Scenes::Game::Blocks {

// The points or the segments of the chain line in selection order. All objects of one pool
// draw with one material, so one colour change recolours them all, later ones too.
class BlockLineObjectPool {
public:
    void Init(engine::SceneObject* parent, const engine::SceneObject& objectTemplate, int max,
              std::string poolName);
    void Final();
    void ClearObject();
    BlockLineObjectBase* GetObject(int index) const;
    int Count() const { return static_cast<int>(objectList.size()); }
    void AddObject(engine::Vec2 prevPos, engine::Vec2 newPos, int sortingOrder);
    void LastReleaseObject();
    void UpdatePosition(int index, engine::Vec2 prevPos, engine::Vec2 newPos);
    // Nothing before the first object was made.
    void SetColor(engine::Color color);
    const NodePoolVariable<BlockLineObjectBase>& Pool() const { return objectPool; }

private:
    std::vector<BlockLineObjectBase*> objectList;
    NodePoolVariable<BlockLineObjectBase> objectPool;
    engine::MaterialPtr objectMaterial;
    std::optional<engine::Color> color;
};

}  // namespace Zavel::Scenes::Game::Blocks
