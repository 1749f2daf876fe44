// The single play's last bonus: which skill is cashed in next and what it does to the board.
#include <algorithm>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/GameManagerSingle.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"

namespace Zavel::Scenes::Game {

namespace {

// A play without ability parameters never forces the bonus.
bool isForceLastBonus(const GameParam& gameParam) {
    const PropItem::GameAbilityParams* abilities = gameParam.AbilityParams();
    return abilities && abilities->GetForceLastBonus() != 0;
}

// The first n blocks of the list, n at most its size.
int firstCount(const Blocks::BlockList& list, int n) {
    // A negative n gives 0, and n = 5 on a list of three gives 3, so loops up to the result stay
    // inside the list.
    return std::clamp(n, 0, list.Count());
}

}  // namespace

// Due exactly when the choice below finds a skill, so that a forced bonus for a main character
// without a skill does not show a banner over a board left as it was.
bool GameManagerSingle::CheckLastBonus() const {
    // Both managers are required because the select and change steps use them unchecked. Passing
    // -1 means nothing has been cashed in yet, so even a main skill at index 0 can be chosen.
    return parts.skillManager && parts.blockManager && GetStartLastBonusSkillIndex(-1) != -1;
}

void GameManagerSingle::StartLastBonus() {
    if (IGameSound* sound = parts.gameSound) {
        sound->PlayCharaVoice(CharaInfo().MainCharaIndex(), GameSound::VoiceType::game_lastbonus);
        sound->PlaySE(GameSound::SE::LastBonus);
    }
    if (parts.uiManager) {
        parts.uiManager->StartLastBonus();
    }
    if (parts.blockManager) {
        parts.blockManager->StartLastBonus();
    }
}

// Apart from the main character's step, progress is kept in the gauges and not in the argument:
// the select steps empty the gauge of the skill they use, so the next call finds another one.
int GameManagerSingle::GetStartLastBonusSkillIndex(int prevLastBonusSkillIndex) const {
    const ISkillManager* skills = parts.skillManager;
    if (!skills) {
        return -1;
    }
    // A main character without a skill has no gauge to read: the step is skipped.
    const int main = skills->GetCharaSkillIndex(CharaInfo().MainCharaIndex());
    // The index comparison stops a forced main skill from repeating, as forcing ignores the gauge.
    // With the main skill at 0, a previous index of -1 returns 0, while a previous index of 0
    // moves on to the loops below.
    if (main != -1 && main > prevLastBonusSkillIndex &&
        (skills->IsGaugeMax(main) || isForceLastBonus(*gameParam))) {
        return main;
    }
    // Scene cards with a full gauge come before the remaining characters, lowest index first.
    for (int i = 0; i < skills->SkillNum(); ++i) {
        if (!skills->IsCharaSkill(i) && skills->IsGaugeMax(i)) {
            return i;
        }
    }
    for (int i = 0; i < skills->SkillNum(); ++i) {
        if (skills->IsCharaSkill(i) && skills->IsGaugeMax(i)) {
            return i;
        }
    }
    return -1;
}

std::int32_t GameManagerSingle::getLastBonusChangeNum(bool isMainCharaSkillLastBonus) const {
    std::int32_t num = ManagerParam().LastBonusChangeNum();
    const PropItem::GameAbilityParams* abilities = gameParam->AbilityParams();
    if (isMainCharaSkillLastBonus && abilities) {
        // Only the main character gets the ability's extra blocks: a tuned 3 plus an ability's 2
        // changes 5 blocks, while another character still changes 3.
        num += abilities->GetLastBonusBlockNum();
    }
    return num;
}

std::optional<Blocks::BlockList> GameManagerSingle::SelectChangeLastBonus(int skillIndex) {
    if (!parts.skillManager->IsCharaSkill(skillIndex)) {
        // No value means the skill has no change step, which differs from an empty list, where a
        // character skill found nothing to change.
        return std::nullopt;
    }
    return selectChangeLastBonusChara(skillIndex);
}

void GameManagerSingle::ChangeLastBonus(int skillIndex, const Blocks::BlockList& changeList) {
    if (parts.skillManager->IsCharaSkill(skillIndex)) {
        changeLastBonusChara(skillIndex, changeList);
    }
}

Blocks::BlockList GameManagerSingle::SelectAddSizeLastBonus(int skillIndex) {
    return parts.skillManager->IsCharaSkill(skillIndex)
               ? selectAddSizeLastBonusChara(skillIndex)
               : selectAddSizeLastBonusSceneCard(skillIndex);
}

Blocks::BlockList GameManagerSingle::selectChangeLastBonusChara(int skillIndex) {
    const int charaIndex = parts.skillManager->GetCharaIndex(skillIndex);
    Blocks::BlockList changeList;
    // A forced main skill may arrive here with its gauge not full; it then skips the emptying and
    // the HUD's use display.
    if (parts.skillManager->IsGaugeMax(skillIndex)) {
        setCharaSkillGauge(charaIndex, 0, true);
        if (parts.uiManager) {
            parts.uiManager->UseCharaSkill(charaIndex);
        }
    }
    const Blocks::BlockList& board = parts.blockManager->GetBlockList();
    // When the board holds only this character's blocks there is nothing to convert. The gauge has
    // been emptied by now, so the skill still counts as used.
    if (board.GetCharaIndexNum() == 1 && board.SearchCharaIndex(charaIndex) > 0) {
        return changeList;
    }
    for (Blocks::BlockObject* block : board.List()) {
        // Blocks that already match this character are left out, so the limited number of changes
        // is not spent on them.
        if (block->IsCharaBlock() && block->IsLastBonusSelectOK() &&
            !block->CheckChainCharaIndex(charaIndex) && !changeList.SearchBlock(block)) {
            changeList.Add(block);
        }
    }
    // Makes the choice random. The whole shuffled list is returned, and the change step takes its
    // first n again, so callers must keep its order.
    changeList.Shuffle();
    const int n =
        firstCount(changeList, getLastBonusChangeNum(charaIndex == CharaInfo().MainCharaIndex()));
    for (int i = 0; i < n; ++i) {
        changeList.Item(i)->SelectSkillTarget(true);
    }
    return changeList;
}

void GameManagerSingle::changeLastBonusChara(int skillIndex, const Blocks::BlockList& changeList) {
    const int charaIndex = parts.skillManager->GetCharaIndex(skillIndex);
    // Must come to the same count as the selection did, so that exactly the marked blocks are
    // changed.
    const int n =
        firstCount(changeList, getLastBonusChangeNum(charaIndex == CharaInfo().MainCharaIndex()));
    for (int i = 0; i < n; ++i) {
        auto* block = dynamic_cast<Blocks::BlockObjectChara*>(changeList.Item(i));
        // A skipped entry still uses up one of the n places; no later block takes its turn.
        if (!block) {
            continue;
        }
        parts.blockManager->ChangeCharaBlockImmediate(*block, charaIndex,
                                                      GameSortingOrder::InvalidOrder);
        block->SelectSkillTarget(true);
    }
}

// Takes every eligible block that matches the character, with no limit on the number. Run after
// the change step, it also picks up the blocks just converted. The gauge is not touched, since the
// change selection has dealt with it.
Blocks::BlockList GameManagerSingle::selectAddSizeLastBonusChara(int skillIndex) {
    const int charaIndex = parts.skillManager->GetCharaIndex(skillIndex);
    Blocks::BlockList selectList;
    for (Blocks::BlockObject* block : parts.blockManager->GetBlockList().List()) {
        if (block->IsLastBonusSelectOK() && block->CheckChainCharaIndex(charaIndex)) {
            block->SelectSkillTarget(true);
            selectList.Add(block);
        }
    }
    return selectList;
}

Blocks::BlockList GameManagerSingle::selectAddSizeLastBonusSceneCard(int skillIndex) {
    const int sceneCardIndex = parts.skillManager->GetSceneCardIndex(skillIndex);
    // Scene cards have no change step, so their gauge is emptied here; left full, the same card
    // would be chosen again.
    setSceneSkillGauge(sceneCardIndex, 0, true);
    if (parts.uiManager) {
        parts.uiManager->UseSceneSkill(sceneCardIndex);
        parts.uiManager->PlaySceneCardEndAnime(sceneCardIndex);
    }
    // Stays 0 when no card has this index, and then no block is selected.
    std::int32_t num = 0;
    for (const GameSceneCardParam& card : gameParam->SceneCardParams()) {
        if (card.SceneCardIndex() == sceneCardIndex) {
            // A card of rarity 4 with a tuned 2 asks for 8 blocks; if only 5 are eligible, the
            // clamp below selects 5.
            num = card.Rarity() * ManagerParam().LastBonusSceneCardNum();
            break;
        }
    }
    Blocks::BlockList candidates;
    for (Blocks::BlockObject* block : parts.blockManager->GetBlockList().List()) {
        if (block->IsLastBonusSelectOK()) {
            candidates.Add(block);
        }
    }
    candidates.Shuffle();
    Blocks::BlockList selectList;
    const int n = firstCount(candidates, num);
    for (int i = 0; i < n; ++i) {
        candidates.Item(i)->SelectSkillTarget(true);
        selectList.Add(candidates.Item(i));
    }
    return selectList;
}

void GameManagerSingle::AddSizeLastBonus(const Blocks::BlockList& selectList) {
    for (Blocks::BlockObject* block : selectList.List()) {
        // Checked again because a block's state may have changed since it was selected.
        if (block->IsLastBonusSelectOK()) {
            // Adds just what is missing to reach the explosion size: a block of size 3 that
            // explodes at 7 grows by 4.
            block->AddSizeLastBonus(block->GetExplosionSize() - block->Size());
        }
    }
}

void GameManagerSingle::EndLastBonus(const Blocks::BlockList& selectList) {
    for (Blocks::BlockObject* block : selectList.List()) {
        // Blocks already exploding keep their target mark; the flag below is reset on every block
        // in the list.
        if (!block->IsExplosion()) {
            block->SelectSkillTarget(false);
        }
        block->ResetFlag(Blocks::EFlags::LastBonusExplosionReceive);
    }
}

}  // namespace Zavel::Scenes::Game
