#pragma once

#include "Scenes/Game/Skill/SkillSelectBlockBase.h"

namespace Zavel::Scenes::Game::Skill {

// A list drawn at the start of the move and handed out per target; the subclasses decide how
// the list is drawn and what else happens around each handed-out block.
class SkillSelectBlockRandomBase : public SkillSelectBlockBase {
public:
    void Prepare(Blocks::BlockManager& blockManager) override;
    void Select(Blocks::BlockManager& blockManager, Blocks::BlockList& blockList,
                SkillSelectReceiver& skillAction) override;

    const Blocks::BlockList& SelectList() const { return selectList; }

protected:
    virtual void targetActiveCallback(SkillSelectReceiver&) {}
    virtual void selectBlockCallback(Blocks::BlockObject&, Blocks::BlockManager&,
                                     SkillSelectReceiver&) {}

    Blocks::BlockList selectList;
    std::size_t selectIndex = 0;
    int selectNum = 0;
};

}  // namespace Zavel::Scenes::Game::Skill
