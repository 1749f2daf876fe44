/*
 * Builds a skill's effect pools and hands out effects by number. Make fixes the templates before
 * Init, and CreateEffect later accepts only numbers below the count of templates kept.
 */
#include "Scenes/Game/Skill/SkillEffectManager.h"

#include <string>

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/Effect/EffectObject.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Skill {

SkillEffectManager* SkillEffectManager::Make(
    engine::SceneObject& parent, const std::vector<engine::Ref<Effect::EffectObject>>& templates) {
    // Effect numbers are template positions: from a missing template on, no effect has a pool.
    std::vector<const Effect::EffectObject*> kept;
    for (const auto& effect : templates) {
        if (!effect) {
            engine::Log::Error("skill effect template missing: effect " +
                               std::to_string(kept.size()) + " and later have no pool");
            // Stopping keeps the numbers aligned: with templates 0, 1 and 3 present and 2 missing,
            // pools 0 and 1 exist and effect 3 gets none. Skipping the gap would turn effect 3
            // into number 2.
            break;
        }
        kept.push_back(effect.Get());
    }
    auto* manager =
        engine::SceneObject::Create("SkillEffects", &parent)->AddComponent<SkillEffectManager>();
    manager->SetTemplates(std::move(kept));
    manager->Init();
    return manager;
}

Effect::EffectObject* SkillEffectManager::CreateEffect(int index, engine::Vec3 localPosition,
                                                       const Blocks::BlockObject* follow) {
    if (index < 0 || index >= TemplateNum()) {
        return nullptr;
    }
    Effect::EffectObject* effect = create(index, localPosition);
    // The result of create is tested before a target is set, and a null one is passed on to the
    // caller.
    if (effect && follow) {
        effect->SetTargetObject(&follow->Owner());
    }
    return effect;
}

}  // namespace Zavel::Scenes::Game::Skill
