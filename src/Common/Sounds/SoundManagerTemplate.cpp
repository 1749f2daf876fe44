/*
 * Registers a builder that puts three sound sources and their manager on one new object under the
 * given parent.
 */
#include "Common/Sounds/SoundManagerTemplate.h"

#include <string>

#include "Common/Sounds/SoundManager.h"
#include "engine/core/scene_object.h"
#include "engine/sound/sound_source.h"

namespace Zavel::Common::Sounds {

void RegisterSoundManagerTemplate(engine::TemplateRegistry& templates) {
    templates.Register(std::string(SoundManagerTemplatePath), [](engine::SceneObject& parent) {
        auto* root = engine::SceneObject::Create("SoundManager", &parent);
        auto* se = root->AddComponent<engine::SoundSource>();
        auto* bgm = root->AddComponent<engine::SoundSource>();
        auto* chara = root->AddComponent<engine::SoundSource>();
        auto* manager = root->AddComponent<SoundManager>();
        // The sources share one type and one object, so only these assignments tell which one
        // serves effects, music or voices.
        manager->seSource = se;
        manager->bgmSource = bgm;
        manager->charaSource = chara;
        return root;
    });
}

}  // namespace Zavel::Common::Sounds
