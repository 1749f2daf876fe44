/*
 * Presents a selection and an action as the one set of steps a skill's procedure calls. Steps that
 * concern the action alone are forwarded inline, with the play passed along where the action needs
 * it, while those that involve both parts are defined out of line. The next state and the end of
 * the active phase are decided by the action.
 */
#pragma once

#include <memory>

#include "Scenes/Game/Skill/SkillActionBase.h"
#include "Scenes/Game/Skill/SkillProcSteps.h"
#include "Scenes/Game/Skill/SkillSelectBase.h"

namespace Zavel::Scenes::Game::Skill {

// A skill's selection strategy and action, made from its record, as its main procedure drives
// them over the play's board.
class SkillSteps : public SkillProcSteps {
public:
    // play is kept by reference and must outlive the SkillSteps made from it; the two hosts are
    // only handed on to Init during Create.
    struct Owner {
        SkillSelectHost& selectHost;
        SkillActionHost& actionHost;
        SkillActionPlay& play;
    };

    // Null when the record names an action this build has none for. `blockSelectSortingOrder`
    // is the animation's drawing order for selected blocks during the movie.
    static std::unique_ptr<SkillSteps> Create(Owner owner,
                                              const MainSkillParam::SkillGameParam& param,
                                              GameSortingOrder blockSelectSortingOrder,
                                              const SkillRequireParam* requireParam,
                                              const GameCharaInfo* charaInfo);

    bool IsAlways() const override { return action->IsAlways(); }
    bool IsAddGauge() const override { return action->IsAddGauge(); }
    // Pausing goes to the action alone; the selection is not told.
    void SetPause(bool pause) override { action->SetPause(pause); }
    void Final() override;
    void SkillAnimationEvent(int index) override;
    void Prepare() override;
    void UpdateAction(float dt) override { action->UpdateAction(play, dt); }
    void MovieEndAction() override { action->MovieEndAction(play); }
    void Select() override;
    void AnimationEnd() override;
    void BeforeEndAction() override { action->BeforeEndAction(play); }
    void EndAction() override { action->EndAction(play); }
    ManagedSkill::State GetNextState() const override { return action->GetNextState(); }
    void StartActive() override { action->StartActive(play); }
    void UpdateActive(float dt) override { action->UpdateActive(play, dt); }
    bool IsEndActive() const override { return action->IsEndActive(); }
    void EndActive() override { action->EndActive(play); }
    void ForceEndActive() override { action->ForceEndActive(play); }

    // These references are valid only as long as this object, which owns both parts.
    SkillSelectBase& Selection() { return *select; }
    SkillActionBase& Action() { return *action; }

private:
    // Takes ownership of both parts. Being private, it leaves creation to Create, which has run
    // Init on both before any step can be called.
    SkillSteps(SkillActionPlay& play, std::unique_ptr<SkillSelectBase> select,
               std::unique_ptr<SkillActionBase> action)
        : play(play), select(std::move(select)), action(std::move(action)) {}

    SkillActionPlay& play;
    std::unique_ptr<SkillSelectBase> select;
    std::unique_ptr<SkillActionBase> action;
};

}  // namespace Zavel::Scenes::Game::Skill
