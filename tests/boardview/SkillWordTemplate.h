/*
 * Builds a pulsing word effect in code, ready to be given to an effect manager as a template.
 */
#pragma once

#include <memory>
#include <vector>

#include "Common/Scene/ClipFile.h"
#include "Scenes/Game/Effect/EffectSkillVemara01.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"

namespace Zavel::Scenes::Game::Effect {

// A hidden skill word effect template of three words, pulsing until told "End"; the words are
// appended to `words`.
inline EffectSkillVemara01* MakeSkillWordTemplate(std::vector<engine::SpritePtr>& words,
                                                  int maxCount, float life) {
    auto* root = engine::SceneObject::Create("SkillWord");
    root->SetActive(false);
    // Loaded on the first call and shared by later ones.
    static const Zavel::Common::Scene::ClipFile clips("animation/effect.anim");
    root->AddComponent<engine::Animator>()->SetController(clips.GetController("EffectPulse"));
    auto* text = engine::SceneObject::Create("Text", root)->AddComponent<engine::SpriteRenderer>();
    for (int i = 0; i < 3; ++i) {
        words.push_back(engine::CreateSprite(std::make_shared<engine::Texture>(10 + i, 10)));
    }
    auto* effect = root->AddComponent<EffectSkillVemara01>();
    // Takes the whole list, so words already in it on entry would be shown too; pass an empty one
    // to get three.
    effect->SetTextSprites(text, words);
    effect->SetTemplate(maxCount, life, EffectObject::BaseSortingOrder::Skill);
    // Comes last, once animator, text and lifetime are in place.
    effect->InitTemplateProperty();
    return effect;
}

}  // namespace Zavel::Scenes::Game::Effect
