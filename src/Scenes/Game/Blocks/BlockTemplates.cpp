#include "Scenes/Game/Blocks/BlockTemplates.h"

#include "Common/Scene/ClipFile.h"
#include "Scenes/Game/Blocks/BlockRenderer.h"
#include "Scenes/Game/Blocks/BlockRendererCenter.h"
#include "engine/animation/animator.h"
#include "engine/render/sorting_group.h"

namespace Zavel::Scenes::Game::Blocks::BlockTemplates {
namespace {

const Common::Scene::ClipFile& Clips() {
    static const Common::Scene::ClipFile clips("animation/block.anim");
    return clips;
}

engine::SpriteRenderer* Child(engine::SceneObject& block, const char* name) {
    return engine::SceneObject::Create(name, &block)->AddComponent<engine::SpriteRenderer>();
}

void AddAnimator(engine::SceneObject& block, const char* controller) {
    block.AddComponent<engine::SortingGroup>();
    block.AddComponent<engine::Animator>()->SetController(Clips().GetController(controller));
}

}  // namespace

void DressBlock(engine::SceneObject& block) {
    auto* base = Child(block, "Base");
    auto* front = Child(block, "Front");
    auto* scale = Child(block, "Scale");
    block.AddComponent<BlockRenderer>(base, front, scale);
    AddAnimator(block, "Block");
}

void DressCenter(engine::SceneObject& block) {
    Child(block, "Body");
    block.AddComponent<BlockRendererCenter>();
    AddAnimator(block, "BlockCenter");
}

}  // namespace Zavel::Scenes::Game::Blocks::BlockTemplates
