#pragma once

#include "engine/core/component.h"

namespace engine {
class Transform;
}

namespace Zavel::Scenes::Game::Blocks {

class BlockObject;

// The cage of a room play's big block: four walls that keep it on its landing place while the
// other blocks push against it. The walls and their rates are set on the board's template.
class BigBlockWall : public engine::Component {
public:
    struct Walls {
        engine::Transform* left = nullptr;
        engine::Transform* right = nullptr;
        engine::Transform* top = nullptr;
        engine::Transform* under = nullptr;
    };

    void SetWalls(const Walls& value, float heightRateValue, float widthRateValue);
    // Moves each wall along its own axis to the big block's collider size; nothing for none.
    void UpdateWall(const BlockObject* bigBlock);

private:
    Walls walls;
    float heightRate = 0.0f;
    float widthRate = 0.0f;
};

}  // namespace Zavel::Scenes::Game::Blocks
