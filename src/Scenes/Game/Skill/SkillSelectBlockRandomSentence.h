#pragma once

#include "Scenes/Game/Skill/SkillSelectBlockRandomBase.h"

namespace Zavel::Scenes::Game::Skill {

// Groups of touching blocks, like the words of a sentence, handed out per target.
class SkillSelectBlockRandomSentence : public SkillSelectBlockRandomBase {
public:
    void Prepare(Blocks::BlockManager& blockManager) override;

protected:
    void targetActiveCallback(SkillSelectReceiver& skillAction) override;

private:
    void lottery(Blocks::BlockManager& blockManager);

    int sentenceNum = 1;
};

}  // namespace Zavel::Scenes::Game::Skill
