/*
 * Limits the board to a set of chosen characters for a time and then lifts the limit. Init turns
 * the record's character ids into the index tables that the later steps read. BeforeEndAction
 * converts the collected blocks through changeCharaMap, StartActive hands the refill, gauge and
 * score tables to the active info, and endMainAction restores the rules and clears or redraws
 * character blocks. Prepare starts the timed part, whose settings come from the initTimed call in
 * Init.
 */
#include "Scenes/Game/Skill/SkillActionJustBlockCount.h"

#include <algorithm>
#include <map>
#include <string>

#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/GameCharaInfo.h"
#include "Scenes/Game/Skill/SkillActiveInfo.h"
#include "Scenes/Game/Skill/SkillRequireParam.h"

namespace Zavel::Scenes::Game::Skill {

using Blocks::BlockManager;
using Blocks::BlockObject;

// Every play character maps to itself when chosen, else to the chosen ones in turn. An id
// outside the play is bad data: its character is left out.
void SkillActionJustBlockCount::Init(SkillActionHost& skill,
                                     const MainSkillParam::SkillGameParam& param,
                                     const SkillRequireParam* requireParam,
                                     const GameCharaInfo* charaInfo) {
    SkillActionChange::Init(skill, param, requireParam, charaInfo);
    const auto& record = justParam();
    initTimed(record.skillTime, record.blockVanishDistance);
    // All four tables are rebuilt from empty, so a second Init doesn't keep characters of an
    // earlier one.
    replenishCharaIndexArray.clear();
    noSkillGaugeUpCharaIndexSet.clear();
    replaceScoreCharaIndexMap.clear();
    changeCharaMap.clear();
    // Used when changeCharas is null, so the code below sees an empty list and leaves the tables
    // empty.
    const std::vector<std::string> none;
    const auto& ids = record.changeCharas ? *record.changeCharas : none;
    std::map<std::string, int> indexById;
    if (charaInfo) {
        for (const GameCharaParam& chara : charaInfo->CharaParams()) {
            indexById.emplace(chara.CharaId(), chara.CharaIndex());
        }
    }
    auto indexOf = [&](const std::string& id) {
        const auto found = indexById.find(id);
        return found == indexById.end() ? -1 : found->second;
    };
    if (charaInfo && !ids.empty()) {
        const auto& charas = charaInfo->CharaParams();
        for (std::size_t i = 0; i < charas.size(); ++i) {
            const bool chosen = std::find(ids.begin(), ids.end(), charas[i].CharaId()) != ids.end();
            // The turn goes by position in the play, not by a count of the unchosen. With
            // characters A to E and ids {B, D}, A, C and E sit at 0, 2 and 4 and all become B,
            // while B and D stay.
            const int to = chosen ? charas[i].CharaIndex() : indexOf(ids[i % ids.size()]);
            if (to != -1) {
                changeCharaMap[charas[i].CharaIndex()] = to;
            }
        }
    }
    for (const std::string& id : ids) {
        const int k = indexOf(id);
        if (k == -1) {
            continue;
        }
        replenishCharaIndexArray.push_back(k);
        // The skill's own character is kept out of the set, so it can still fill its gauge.
        if (k != skill.CharaIndex()) {
            noSkillGaugeUpCharaIndexSet.insert(k);
        }
        if (requireParam) {
            if (const std::int64_t* score = requireParam->CharaScoreMap().Find(id)) {
                replaceScoreCharaIndexMap[k] = *score;
            }
        }
    }
}

void SkillActionJustBlockCount::Prepare(BlockManager& blockManager) {
    SkillActionChange::Prepare(blockManager);
    startTimed();
}

// Just collects: the flag, the selection and the change wait for BeforeEndAction, where the whole
// list is handled together.
void SkillActionJustBlockCount::SelectBlockAction(BlockManager&, BlockObject& block, int) {
    changeList.Add(&block);
}

void SkillActionJustBlockCount::BeforeEndAction(SkillActionPlay& play) {
    for (BlockObject* block : changeList.List()) {
        block->SetFlag(BlockObject::EFlags::SkillImpact);
        skill->SelectSkillTarget(*block, true);
    }
    change(play, changeCharaMap);
    EndChange();
}

void SkillActionJustBlockCount::change(SkillActionPlay& play, const std::map<int, int>& charaMap) {
    if (changeList.Count() == 0) {
        return;
    }
    BlockManager& blockManager = play.Board();
    for (BlockObject* block : changeList.List()) {
        auto* chara = dynamic_cast<Blocks::BlockObjectChara*>(block);
        // A block whose character has no entry keeps it, but still gets SetUpdateState below.
        const auto to = charaMap.find(block->CharaIndex());
        if (chara && block->IsBlockType(Blocks::EBlockType::Chara) && to != charaMap.end()) {
            blockManager.ChangeCharaBlockImmediate(*chara, to->second,
                                                   GameSortingOrder::InvalidOrder);
        }
        block->SetUpdateState(true);
    }
    // An index of -1 means the owner is a scene card, not a character; just that case plays the
    // sound here.
    if (skill->CharaIndex() == -1) {
        play.PlaySE(GameSound::SE::SkillCharachange);
    }
}

// With no chosen character of the play there is nothing to refill from: the board keeps its
// own rules while the time runs.
void SkillActionJustBlockCount::StartActive(SkillActionPlay& play) {
    if (replenishCharaIndexArray.empty()) {
        return;
    }
    const auto& record = justParam();
    play.ActiveInfo().SetJustBlockCount(
        GameSortingOrder::SkillAnimationBlockFront, GameSortingOrder::SkillJustBlockCountFade,
        replenishCharaIndexArray, record.skillGaugeUpRate, noSkillGaugeUpCharaIndexSet,
        replaceScoreCharaIndexMap, record.maxReplenishNum, record.replenishBonusSize);
    play.SkillActiveInfoChanged();
    play.Board().SetBatchReplenish({});
}

void SkillActionJustBlockCount::endMainAction(SkillActionPlay& play) {
    // restoreRules comes before the loop: it returns the point that isFar measures from, and the
    // near blocks draw their new characters after it.
    const engine::Vec2 c = restoreRules(play);
    BlockManager& blockManager = play.Board();
    for (BlockObject* block : blockManager.GetBlockList().List()) {
        auto* chara = dynamic_cast<Blocks::BlockObjectChara*>(block);
        if (!chara || !block->IsBlockType(Blocks::EBlockType::Chara) || !block->IsSelectOK() ||
            block->IsExplosion()) {
            continue;
        }
        if (isFar(*block, c)) {
            // A far block of explosion size is left as it is, neither vanishing nor changing
            // character.
            if (!block->IsExplosionSize()) {
                block->SetState(Blocks::BlockObjectState::EState::Vanish);
            }
        } else {
            // Drawn per block, so near blocks can end up with different characters.
            blockManager.ChangeCharaBlockImmediate(*chara, blockManager.GetCharaIndexRand(),
                                                   GameSortingOrder::InvalidOrder);
            block->SetUpdateState(true);
        }
    }
}

}  // namespace Zavel::Scenes::Game::Skill
