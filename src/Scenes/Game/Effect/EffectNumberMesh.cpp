/*
 * Writes a number as decimal text into a text mesh and clamps the effect into the screen by an
 * estimated size. The estimate counts the characters, so the number has to be set before the
 * clamp.
 */
#include "Scenes/Game/Effect/EffectNumberMesh.h"

#include <string>

#include "Scenes/Game/Effect/EffectNumberEntry.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Effect {

void EffectNumberMesh::InitTemplateProperty() {
    EffectAnimator::InitTemplateProperty();
    text = Owner().GetComponentInChildren<engine::TextMesh>(true);
}

void EffectNumberMesh::SetNumber(std::int64_t num) {
    // Kept even without a mesh, so GetValue still answers.
    value = num;
    if (engine::TextMesh* mesh = text.Get()) {
        mesh->SetText(std::to_string(num));
    }
}

void EffectNumberMesh::IntoScreen() {
    const engine::TextMesh* mesh = text.Get();
    if (!mesh) {
        return;
    }
    const float scale = mesh->Owner().GetTransform().LocalScale().x;
    const float glyph = mesh->CharacterSize() * scale;
    const auto digits = static_cast<float>(mesh->Text().size());
    // With a glyph size of 0.2, the text 1500 gives half extents of 0.2 * 4 * 0.5 = 0.4 and 0.1. A
    // minus sign counts as a character too.
    intoScreenPosTrans(glyph * digits * 0.5f, glyph * 0.5f);
}

void EffectNumberMesh::OnEnable() {
    PlayNumberEntry(GetAnimator());
}

void EffectNumberMesh::OnCloned(const engine::CloneMap& map) {
    EffectAnimator::OnCloned(map);
    text = map.Remap(text);
}

}  // namespace Zavel::Scenes::Game::Effect
