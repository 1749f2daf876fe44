#pragma once

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/Line/BlockLineObjectPool.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "engine/core/color.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game::Blocks {

class BlockObject;

// The line over the player's chain: a point on every selected block and a segment between
// neighbours, from two pools, coloured for a valid or a cancelled touch.
class BlockLineManager : public engine::Component {
public:
    // Object-template settings, before init: the (inactive) templates and the two colours.
    void SetTemplates(const engine::SceneObject* point, const engine::SceneObject* line) {
        pointTemplate = point;
        lineTemplate = line;
    }
    void SetColors(engine::Color enable, engine::Color disable) {
        enableColor = enable;
        disableColor = disable;
    }

    void Init(int max);
    void AddPoint(const BlockObject& block, int newPointIndex);
    void SubPoint();
    void Clear();
    void Reset(const BlockList& blockList);
    void UpdateLines(const BlockList& blockList);
    void SetColor(bool isEnable);
    void SetSkillBaseSortingOrder(GameSortingOrder order) { skillBaseSortingOrder = order; }
    int GetSortingOrder(int blockLineOrder) const;

    const BlockLineObjectPool& Points() const { return pointObjectPool; }
    const BlockLineObjectPool& Lines() const { return lineObjectPool; }

protected:
    void OnDestroy() override;

private:
    const engine::SceneObject* pointTemplate = nullptr;
    const engine::SceneObject* lineTemplate = nullptr;
    engine::Color enableColor = engine::Color::White();
    engine::Color disableColor = engine::Color::White();
    BlockLineObjectPool pointObjectPool;
    BlockLineObjectPool lineObjectPool;
    GameSortingOrder skillBaseSortingOrder = GameSortingOrder::InvalidOrder;
};

}  // namespace Zavel::Scenes::Game::Blocks
