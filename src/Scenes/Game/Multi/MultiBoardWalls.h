#pragma once

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Game::MultiBoardWalls {

// The room play's board walls under the board object: the "Wall" plate that keeps the big
// block's landing place clear while no big block is shown, and the big block's cage, whose
// walls meet only the big block's layer.
void Add(engine::SceneObject& board);

}  // namespace Zavel::Scenes::Game::MultiBoardWalls
