#pragma once

#include "Scenes/Game/Skill/SkillActionChange.h"

namespace Zavel::Scenes::Game::Skill {

// A change in four beats of the animation (events 0-3), a quarter of the received blocks each
// with a character drawn anew per beat, then event 999 grows some of them to their explosion
// size.
class SkillActionDavren02 : public SkillActionChange {
public:
    static constexpr int ChangeEventNum = 4;
    static constexpr int ExplosionEventId = 999;

    // The blocks [begin, end) of `count` listed blocks that beat `beat` changes: consecutive
    // parts as even as they go, the first count mod 4 parts a block longer.
    struct Beat {
        int begin;
        int end;
    };
    static Beat BeatRange(int beat, int count);

    void Prepare(Blocks::BlockManager& blockManager) override;
    void BeforeEndAction(SkillActionPlay&) override {}
    void SkillAnimationEvent(int index) override;

private:
    void changeEvent(int beat);
    void explosionEvent();

    Blocks::BlockManager* blockManager = nullptr;
};

}  // namespace Zavel::Scenes::Game::Skill
