/*
 * Copies each template under this object, keeps the copies in an array indexed by kind, and starts
 * or ends one by switching its object on or off. Init has to run first: until then the slots are
 * empty, and starting, ending or querying a kind does nothing or answers false. The cut-in is also
 * held under its own type, through which StartSkillCutin reaches the card's pictures and name.
 */
#include "Scenes/Game/Animation/GameAnimation.h"

#include "Scenes/Game/GameSortingOrder.h"
#include "engine/core/clone_map.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Animation {

std::int32_t GameAnimation::FeverStartStateNameHash() {
    // The hash covers the full path, layer name included, and is computed on the first call only.
    static const std::int32_t hash = StateMachineAnimation::GetStateNameHash("Base Layer.Start");
    return hash;
}

void GameAnimation::Init() {
    for (int k = 0; k < KindCount; ++k) {
        const auto kind = static_cast<Kind>(k);
        StateMachineAnimation* source = templates[static_cast<std::size_t>(k)].Get();
        if (!source) {
            continue;
        }
        auto* copy = engine::SceneObject::Instantiate(source->Owner(), &Owner())
                         ->GetComponent<StateMachineAnimation>();
        copy->SetActive(false);
        switch (kind) {
            case Kind::Start:
                copy->SetSortingOrder(static_cast<int>(GameSortingOrder::AnimationStart));
                break;
            case Kind::End:
                copy->SetSortingOrder(static_cast<int>(GameSortingOrder::AnimationEnd));
                break;
            case Kind::Fever:
                // The fever animation places itself.
                copy->Init();
                break;
            case Kind::SkillCutin:
                // The cast gives null for a template of another type; StartSkillCutin then shows
                // the object but sets no card on it.
                sceneCardCutinAnimation = dynamic_cast<SceneCardCutinAnimation*>(copy);
                copy->Init();
                copy->SetSortingOrder(static_cast<int>(GameSortingOrder::AnimationCutin));
                break;
        }
        animations[static_cast<std::size_t>(k)] = copy;
    }
}

void GameAnimation::StartAnimation(Kind kind) {
    StateMachineAnimation* animation = GetAnimation(kind);
    if (!animation) {
        return;
    }
    animation->SetActive(true);
    if (kind == Kind::Fever) {
        animation->Play(FeverStartStateNameHash());
    }
}

void GameAnimation::EndAnimation(Kind kind) {
    if (StateMachineAnimation* animation = GetAnimation(kind)) {
        animation->SetActive(false);
    }
}

bool GameAnimation::IsMoveAnimation(Kind kind) const {
    const StateMachineAnimation* animation = GetAnimation(kind);
    return animation && animation->IsMove();
}

void GameAnimation::StartSkillCutin(engine::TexturePtr textureFrame,
                                    engine::TexturePtr textureImage, const std::string& nameMsgId,
                                    int rarity) {
    StartAnimation(Kind::SkillCutin);
    SceneCardCutinAnimation* cutin = sceneCardCutinAnimation.Get();
    if (!cutin) {
        return;
    }
    cutin->ResetAnimation();
    cutin->SetInfo(std::move(textureFrame), std::move(textureImage), nameMsgId);
    // The trigger stays set until the animator's next step, which lets the cut-in's IsMove answer
    // true straight after this call.
    cutin->SetTrigger(SceneCardCutinAnimation::StartTrigger);
    cutin->SetInteger("rarity", rarity);
}

void GameAnimation::Pause(bool pause) {
    // Hidden copies are paused too, so an animation started during a pause finds its animator
    // already disabled and holds until the resume.
    for (auto& ref : animations) {
        if (StateMachineAnimation* animation = ref.Get()) {
            animation->Pause(pause);
        }
    }
}

void GameAnimation::OnCloned(const engine::CloneMap& map) {
    // Without the remap a cloned object would start and pause the source's animations instead of
    // its own.
    for (auto& ref : animations) {
        ref = map.Remap(ref);
    }
    sceneCardCutinAnimation = map.Remap(sceneCardCutinAnimation);
}

}  // namespace Zavel::Scenes::Game::Animation
