#pragma once

#include <cstdint>
#include <string_view>

#include "Scenes/Game/GameSortingObjectBase.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game::Animation {

// A state-machine animation of the play (start, end, fever, cut-ins, skills) with its renderers
// moved in drawing order together. The animator sits on the same object.
class StateMachineAnimation : public GameSortingObjectBase {
public:
    void InitTemplateProperty() override;
    // Finds the animator when the template did not record it.
    virtual void Init();
    // The animator holds while paused.
    virtual void Pause(bool pause);

    void SetParent(engine::SceneObject* parent);
    void SetActive(bool active);
    void Play(std::int32_t stateNameHash);
    // The current state of the first layer again from its start.
    void ResetAnimation();
    // False for an animator that is inactive or disabled; else whether the current state of the
    // first layer has not reached its end.
    virtual bool IsMove() const;
    // The animator and every renderer together.
    void SetEnable(bool set);
    void SetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    static std::int32_t GetStateNameHash(std::string_view stateName);
    bool IsStateCheck(std::int32_t stateHash) const;
    engine::Animator* GetAnimator() const { return animator.Get(); }

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    engine::Ref<engine::Animator> animator;
};

}  // namespace Zavel::Scenes::Game::Animation
