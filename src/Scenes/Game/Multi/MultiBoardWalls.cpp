#include "Scenes/Game/Multi/MultiBoardWalls.h"

#include <array>
#include <cstdint>
#include <memory>

#include "Scenes/Game/Blocks/BigBlockWall.h"
#include "Scenes/Game/Blocks/BlockGeneratorPlay.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "engine/core/scene_object.h"
#include "engine/physics/physics_2d.h"
#include "engine/physics/polygon_collider_2d.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game::MultiBoardWalls {
namespace {

// The cage's own collision layer, which meets the big block's layer alone.
constexpr int kCageLayer = 10;
// The cage is centred on the landing point, the Center's top, and the big block stops a quarter
// of its height above it: its walls' centre lines stand 0.6 of the collider's width and 0.85 of
// its height from the landing point, 0.2 thick, so the block keeps a little play.
constexpr float kCageWidthRate = 0.6f;
constexpr float kCageHeightRate = 0.85f;
constexpr float kCageThickness = 0.2f;
constexpr float kCageLength = 8.0f;
// The plate over the landing place: wide as a grown big block, drawn over the resting blocks.
constexpr engine::Vec2 kPlateSize{2.4f, 0.3f};
constexpr engine::Color kPlateColor{0.35f, 0.25f, 0.55f, 1};

// A static box collider of `size` centred on its object.
void AddBox(engine::SceneObject& object, engine::Vec2 size) {
    const engine::Vec2 h = size * 0.5f;
    const std::array<engine::Vec2, 4> points{{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}};
    object.AddComponent<engine::PolygonCollider2D>()->SetPoints(points);
}

// One white texel a world unit, tinted by the renderer.
engine::SpritePtr PlainSprite() {
    auto texture = std::make_shared<engine::Texture>(1, 1, "MultiBoardWall");
    for (std::uint8_t& byte : texture->MutablePixels()) {
        byte = 255;
    }
    return engine::CreateSprite(texture, 1);
}

engine::Transform* CageWall(engine::SceneObject& cage, const char* name, engine::Vec2 size) {
    auto* wall = engine::SceneObject::Create(name, &cage);
    wall->SetLayer(kCageLayer);
    AddBox(*wall, size);
    return &wall->GetTransform();
}

}  // namespace

void Add(engine::SceneObject& board) {
    const int bigBlockLayer = Blocks::BlockGeneratorPlay{}.bigBlockLayer;
    auto* plate = engine::SceneObject::Create("Wall", &board);
    plate->GetTransform().SetLocalScale({kPlateSize.x, kPlateSize.y, 1});
    AddBox(*plate, {1, 1});
    auto* look = plate->AddComponent<engine::SpriteRenderer>();
    look->SetSprite(PlainSprite());
    look->SetColor(kPlateColor);
    look->SetSortingOrder(static_cast<int>(GameSortingOrder::BlockDefaultEnd));
    // Raised by the play once the first fill has made its landing place.
    plate->SetActive(false);

    if (engine::Physics2D* world = engine::Physics2D::Current()) {
        for (int layer = 0; layer < engine::CollisionLayers::kCount; ++layer) {
            world->Layers().IgnoreCollision(kCageLayer, layer, layer != bigBlockLayer);
        }
    }
    auto* cage = engine::SceneObject::Create("BigBlockWall", &board);
    Blocks::BigBlockWall::Walls walls;
    walls.left = CageWall(*cage, "Left", {kCageThickness, kCageLength});
    walls.right = CageWall(*cage, "Right", {kCageThickness, kCageLength});
    walls.top = CageWall(*cage, "Top", {kCageLength, kCageThickness});
    walls.under = CageWall(*cage, "Under", {kCageLength, kCageThickness});
    cage->AddComponent<Blocks::BigBlockWall>()->SetWalls(walls, kCageHeightRate, kCageWidthRate);
}

}  // namespace Zavel::Scenes::Game::MultiBoardWalls
