#pragma once

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Skill/SkillActionBase.h"
#include "Scenes/Game/Skill/SkillActionParamChange.h"

namespace Zavel::Scenes::Game::Skill {

// Turns the blocks it receives into another character and changes their size, all at once when
// the animation ends; the generic Change action, and the engine of the actions built on it.
class SkillActionChange : public SkillActionBase {
public:
    enum class EChangeEffect { Change = 0 };

    void Init(SkillActionHost& skill, const MainSkillParam::SkillGameParam& param,
              const SkillRequireParam* requireParam, const GameCharaInfo* charaInfo) override;
    const std::vector<std::string>* GetAddCharas() const override;
    void Prepare(Blocks::BlockManager& blockManager) override;
    void SelectBlockAction(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                           int animationTargetIndex) override;
    void BeforeEndAction(SkillActionPlay& play) override { change(play); }
    void EndAction(SkillActionPlay&) override { EndChange(); }

    // Unmarks the listed blocks and empties the list.
    virtual void EndChange();

    const Blocks::BlockList& ChangeList() const { return changeList; }
    int ChangeSize() const { return changeSize; }

protected:
    virtual void createSelectEffect(Blocks::BlockObject& block);
    virtual void createChangeEffect(Blocks::BlockObject& block);
    virtual void procChange(Blocks::BlockManager& blockManager, Blocks::BlockObject& block);
    virtual void procChangeChara(Blocks::BlockManager& blockManager, Blocks::BlockObject& block,
                                 GameSortingOrder overrideEffectSortingOrder);
    virtual void procChangeSize(Blocks::BlockManager& blockManager, Blocks::BlockObject& block);

    void change(SkillActionPlay& play);
    int getReserveChangeChara(Blocks::BlockManager& blockManager,
                              const SkillActionParamChange& changeParam);
    int getChangeCharaIndex(Blocks::BlockManager& blockManager, const Blocks::BlockObject& block);
    const SkillActionParamChange& changeParam() const { return record<SkillActionParamChange>(); }

    int reserveChangeCharaIndex = -1;
    Blocks::BlockList changeList;
    int changeSize = 0;

private:
    // The character index of one id drawn from the change list; -1 when it is empty or the id
    // is not one of the board's characters.
    int drawChangeChara(Blocks::BlockManager& blockManager) const;
    int otherRandomCharaIndex(Blocks::BlockManager& blockManager) const;
};

}  // namespace Zavel::Scenes::Game::Skill
