#pragma once

#include "Scenes/Game/Blocks/Line/BlockLineObjectBase.h"
#include "engine/core/clone_map.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/mesh_renderer.h"

namespace Zavel::Scenes::Game::Blocks {

// Shares the renderer-backed parts of both line objects: order and material are the renderer's.
template <class Renderer>
class BlockLineObjectOf : public BlockLineObjectBase {
public:
    BlockLineObjectOf() = default;
    explicit BlockLineObjectOf(Renderer* renderer) : renderer(renderer) {}

    void SetSortingOrder(int sortingOrder) override { renderer->SetSortingOrder(sortingOrder); }
    int SortingOrder() const override { return renderer->SortingOrder(); }
    engine::MaterialPtr GetMaterial() const override { return renderer->SharedMaterial(); }
    void SetMaterial(engine::MaterialPtr material) override {
        renderer->SetSharedMaterial(std::move(material));
    }
    Renderer& GetRenderer() const { return *renderer; }

protected:
    void OnCloned(const engine::CloneMap& map) override { renderer = map.Remap(renderer); }

    engine::Ref<Renderer> renderer;
};

// A segment from the previous block to the next.
class BlockLineObjectLine : public BlockLineObjectOf<engine::LineRenderer> {
public:
    using BlockLineObjectOf::BlockLineObjectOf;
    void SetPosition(engine::Vec2 prevPos, engine::Vec2 newPos) override {
        renderer->SetPositionCount(2);
        renderer->SetPosition(0, {prevPos.x, prevPos.y, 0});
        renderer->SetPosition(1, {newPos.x, newPos.y, 0});
    }
};

// A point on a selected block. Drawn by a textured quad, whose renderer takes a shared
// material as the line's does.
class BlockLineObjectPoint : public BlockLineObjectOf<engine::MeshRenderer> {
public:
    using BlockLineObjectOf::BlockLineObjectOf;
    void SetPosition(engine::Vec2, engine::Vec2 newPos) override {
        renderer->Owner().GetTransform().SetLocalPosition({newPos.x, newPos.y, 0});
    }
};

}  // namespace Zavel::Scenes::Game::Blocks
