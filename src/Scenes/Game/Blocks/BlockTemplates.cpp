/*
 * Builds the scene objects the board is drawn with: child objects holding sprite renderers, the
 * components over them, and inactive objects for the chain line. MakeDress returns a function that
 * picks DressCenter or DressBlock by block type. Both end in AddAnimator, which adds the sorting
 * group and an animator whose controller comes from one shared clip file.
 */
#include "Scenes/Game/Blocks/BlockTemplates.h"

#include "Common/Scene/ClipFile.h"
#include "Scenes/Game/Blocks/BlockRenderer.h"
#include "Scenes/Game/Blocks/BlockRendererCenter.h"
#include "Scenes/Game/Blocks/Line/BlockLineObjects.h"
#include "engine/animation/animator.h"
#include "engine/render/sorting_group.h"

namespace Zavel::Scenes::Game::Blocks::BlockTemplates {
namespace {

// A function-local static: the clip file is constructed on the first call and the same object
// serves both controllers afterwards.
const Zavel::Common::Scene::ClipFile& Clips() {
    static const Zavel::Common::Scene::ClipFile clips("animation/block.anim");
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
    scale->SetEnabled(false);  // shown by the scale animation only
    // BlockRenderer receives the three child renderers in the order base, front, scale; all three
    // share one type, so a swapped pair would still compile.
    block.AddComponent<BlockRenderer>(base, front, scale);
    AddAnimator(block, "Block");
}

void DressCenter(engine::SceneObject& block, engine::SpritePtr body) {
    Child(block, "Body")->SetSprite(std::move(body));
    block.AddComponent<BlockRendererCenter>();
    AddAnimator(block, "BlockCenter");
}

std::function<void(engine::SceneObject&, EBlockType)> MakeDress(engine::SpritePtr centerBody) {
    // The sprite pointer is captured by value, so the returned function keeps it for as long as
    // the function lives. Each call passes on a copy, which leaves the captured one intact for the
    // next Center.
    return [centerBody = std::move(centerBody)](engine::SceneObject& block, EBlockType type) {
        if (type == EBlockType::Center) {
            DressCenter(block, centerBody);
        } else {
            DressBlock(block);
        }
    };
}

engine::SceneObject* MakeLinePointTemplate(engine::TexturePtr pointTexture) {
    auto* point = engine::SceneObject::Create("BlockLinePoint");
    point->SetActive(false);
    auto* quad = point->AddComponent<engine::MeshRenderer>();
    quad->SetTexture(std::move(pointTexture));
    quad->SetSize({0.3f, 0.3f});
    quad->SetSharedMaterial(std::make_shared<engine::Material>("BlockLinePoint"));
    point->AddComponent<BlockLineObjectPoint>(quad);
    return point;
}

engine::SceneObject* MakeLineSegmentTemplate(engine::TexturePtr segmentTexture) {
    auto* segment = engine::SceneObject::Create("BlockLine");
    segment->SetActive(false);
    auto* line = segment->AddComponent<engine::LineRenderer>();
    line->SetTexture(std::move(segmentTexture));
    line->SetUseWorldSpace(false);
    line->SetWidths(0.12f, 0.12f);
    line->SetSharedMaterial(std::make_shared<engine::Material>("BlockLine"));
    segment->AddComponent<BlockLineObjectLine>(line);
    return segment;
}

}  // namespace Zavel::Scenes::Game::Blocks::BlockTemplates
