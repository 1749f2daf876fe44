/*
 * Prices a list of deleted blocks and keeps the running totals of a play. Init builds one price
 * per character and the boss block's price. CalcScoreNormal then sends a list down one of two
 * paths, by bomb or block by block, and both end in the rule's CalcOneBlockScore. Pricing changes
 * no total; a result counts once it is passed to AddScore. Gains made in fever gather in
 * feverScore until EndFever moves them to the main score.
 */
#include "Scenes/Game/GameScoreNormal.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockObjectBomb.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/GameDefine.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/IGameScoreRecord.h"
#include "Scenes/Game/PropItem/GameAbilityParams.h"
#include "Scenes/Game/WrapMath.h"

namespace Zavel::Scenes::Game {

using WrapMath::Add64;

void GameScoreNormal::Init(const GameParam* gameParam, const GameScoreParam& scoreParam,
                           int sizeMax) {
    // scoreParam reaches the object only through this call, so it has to come before InitParam,
    // which reads Param() for the combo table.
    GameScoreBase::Init(gameParam, scoreParam, sizeMax);
    charaBlockScores.clear();
    charaBlockReplaceScores.clear();
    bossBlockScore.Value(0);
    if (gameParam) {
        for (const GameCharaParam& chara : gameParam->CharaParams()) {
            charaBlockScores.emplace_back(chara.Score());
            // Pushed in step with charaBlockScores: both tables must keep the same length, because
            // getCharaBlockScore checks an index against one and uses it on both. InvalidScore
            // means that no replacement is running.
            charaBlockReplaceScores.emplace_back(GameDefine::InvalidScore);
        }
        const GameStageInfo* stage = gameParam->StageInfo();
        // The boss price is taken from the first challenge alone. It stays 0 outside boss mode, or
        // when the stage, the list or its boss master is absent.
        if (gameParam->GameMode() == GameParam::EMode::Boss && stage) {
            const auto& challenges = stage->GetStageData().challengeList;
            if (challenges && !challenges->empty() && challenges->front().bossMaster) {
                bossBlockScore.Value(challenges->front().bossMaster->score);
            }
        }
    }
    InitParam(gameParam);
}

// Resets the combo tables and the fever gain but leaves the character and boss prices as they are.
// Without a gameParam the ability bonus stays empty, which GetComboBonus treats like 0.
void GameScoreNormal::InitParam(const GameParam* gameParam) {
    comboBonus = Param().InitComboBonus();
    feverScore.Value(0);
    abilityComboBonus.reset();
    if (gameParam) {
        const PropItem::GameAbilityParams* abilities = gameParam->AbilityParams();
        abilityComboBonus.emplace(abilities ? abilities->GetComboScoreBonus() : 0);
    }
}

// With a score of 1000, a fever gain of 300 leaves Score() at 1000 and sets FeverScore() to 300,
// so RealScore() gives 1300.
void GameScoreNormal::AddScore(std::int64_t value, bool isFever) {
    if (isFever) {
        feverScore.Value(Add64(FeverScore(), value));
        return;
    }
    SetScore(Add64(Score(), value));
}

void GameScoreNormal::EndFever() {
    // Must run before the reset below, since it reads the gain being moved. A second call in a row
    // adds 0.
    AddScore(FeverScore(), false);
    feverScore.Value(0);
}

std::int64_t GameScoreNormal::RealScore() const {
    return Add64(Score(), FeverScore());
}

// Combos past the end of the table keep its last entry and negative ones take the first. With
// entries 1000, 1100 and 1200, combo 7 gives 1200, and an ability bonus of 50 makes it 1250.
std::int32_t GameScoreNormal::GetComboBonus(int comboNum) const {
    std::int32_t bonus = 0;
    if (!comboBonus.empty()) {
        const int last = static_cast<int>(comboBonus.size()) - 1;
        bonus = comboBonus[static_cast<std::size_t>(std::clamp(comboNum, 0, last))].Value();
    }
    if (abilityComboBonus) {
        bonus = WrapMath::Add32(bonus, abilityComboBonus->Value());
    }
    return bonus;
}

void GameScoreNormal::SetReplaceScores(
    const std::map<int, std::int64_t>& replaceScoreCharaIndexMap) {
    // Every character is rewritten, so one missing from the map returns to its own price and an
    // empty map ends all replacements. Map keys beyond the character table are ignored.
    for (std::size_t k = 0; k < charaBlockReplaceScores.size(); ++k) {
        const auto found = replaceScoreCharaIndexMap.find(static_cast<int>(k));
        charaBlockReplaceScores[k].Value(
            found != replaceScoreCharaIndexMap.end() ? found->second : GameDefine::InvalidScore);
    }
}

std::int64_t GameScoreNormal::getCharaBlockScore(int charaIndex) const {
    if (charaIndex < 0 || charaIndex >= static_cast<int>(charaBlockScores.size())) {
        return 0;
    }
    const auto k = static_cast<std::size_t>(charaIndex);
    const std::int64_t replace = charaBlockReplaceScores[k].Value();
    return replace != GameDefine::InvalidScore ? replace : charaBlockScores[k].Value();
}

// Prices a block that may mix characters. Each character present is priced as if the whole block
// were its own, then gets its share by count. With counts 3, 0 and 1, and full prices of 400 for
// the first and 800 for the third, the result is 300 + 200 = 500.
std::int64_t GameScoreNormal::calcOneCharaBlockScore(const Blocks::BlockObjectChara& block,
                                                     int comboNum, std::int32_t comboBonusValue,
                                                     std::int32_t feverBonus,
                                                     std::int32_t abilityBonus,
                                                     GameScoreType gameScoreType) const {
    const std::vector<int>& counts = block.SizeCharas();
    std::int32_t total = 0;
    for (const int count : counts) {
        total = WrapMath::Add32(total, count);
    }
    // Only the size used for pricing is capped. The shares below divide by the uncapped total, so
    // that together they still make up one whole.
    const int size = std::min(total, Rule().SizeMax());
    std::int64_t score = 0;
    for (std::size_t k = 0; k < counts.size(); ++k) {
        if (counts[k] < 1) {
            continue;
        }
        const std::int64_t charaScore =
            CalcOneBlockScore(getCharaBlockScore(static_cast<int>(k)), size, comboNum,
                              comboBonusValue, feverBonus, abilityBonus, gameScoreType);
        score = Add64(score, GameScoreRule::CalcShareScore(counts[k], total, charaScore));
    }
    return score;
}

// The blocks caught with a bomb are not priced one by one. The highest price among them becomes
// the base, and each Erase bomb scores that base at the size of the whole list, so two such bombs
// score twice. With characters at 100 and 140 and a boss at 120, the base is 140.
std::int64_t GameScoreNormal::calcBombBlockScore(const Blocks::BlockList& deleteList, int comboNum,
                                                 std::int32_t comboBonusValue,
                                                 std::int32_t feverBonus, bool isFever) const {
    using Blocks::EBlockType;
    std::int64_t base = 0;
    for (const Blocks::BlockObject* block : deleteList.List()) {
        if (block->BlockType() == EBlockType::Boss) {
            base = std::max(base, BossBlockScore());
        } else if (block->IsCharaBlock()) {
            base = std::max(base, getCharaBlockScore(block->CharaIndex()));
        }
    }
    const int size = std::min(deleteList.CalcSize(), Rule().SizeMax());
    std::int64_t score = 0;
    for (const Blocks::BlockObject* block : deleteList.List()) {
        const auto* bomb = dynamic_cast<const Blocks::BlockObjectBomb*>(block);
        if (!bomb || bomb->GetBlockBombParam().BombType() != Blocks::EBombType::Erase) {
            continue;
        }
        score = Add64(score, CalcOneBlockScore(base, size, comboNum, comboBonusValue, feverBonus,
                                               GetAbilityBonus(bomb, isFever), bomb->ScoreType()));
    }
    return score;
}

std::int64_t GameScoreNormal::calcCharaBossBlockScore(const Blocks::BlockList& deleteList,
                                                      int comboNum, std::int32_t comboBonusValue,
                                                      std::int32_t feverBonus, bool isFever,
                                                      IGameScoreRecord* gameRecord) const {
    std::int64_t score = 0;
    for (const Blocks::BlockObject* block : deleteList.List()) {
        // Worked out per block, unlike the combo and fever rates, which are the same for the whole
        // list.
        const std::int32_t abilityBonus = GetAbilityBonus(block, isFever);
        if (const auto* chara = dynamic_cast<const Blocks::BlockObjectChara*>(block)) {
            const std::int64_t charaScore = calcOneCharaBlockScore(
                *chara, comboNum, comboBonusValue, feverBonus, abilityBonus, block->ScoreType());
            score = Add64(score, charaScore);
            // The record is optional and receives each character block's own score, not the
            // running sum. The bomb path does not report to it.
            if (gameRecord) {
                gameRecord->UpdateCharaBlockScore(chara->DeleteCharaId(), charaScore);
            }
        } else if (block->BlockType() == Blocks::EBlockType::Boss) {
            const int size = std::min(block->Size(), Rule().SizeMax());
            score =
                Add64(score, CalcOneBlockScore(BossBlockScore(), size, comboNum, comboBonusValue,
                                               feverBonus, abilityBonus, block->ScoreType()));
        }
    }
    return score;
}

std::int64_t GameScoreNormal::CalcScoreNormal(const Blocks::BlockList& deleteList, int,
                                              int comboNum, bool isFever,
                                              IGameScoreRecord* gameRecord) const {
    const std::int32_t comboBonusValue = GetComboBonus(comboNum);
    const std::int32_t feverBonus = GetFeverBonus(isFever);
    // One bomb is enough to move the whole list to the bomb path, where bombs other than Erase add
    // nothing.
    if (deleteList.SearchBlockType(Blocks::EBlockType::Bomb) > 0) {
        return calcBombBlockScore(deleteList, comboNum, comboBonusValue, feverBonus, isFever);
    }
    return calcCharaBossBlockScore(deleteList, comboNum, comboBonusValue, feverBonus, isFever,
                                   gameRecord);
}

}  // namespace Zavel::Scenes::Game
