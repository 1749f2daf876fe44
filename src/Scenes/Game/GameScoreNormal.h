#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Common/Utility/CryptoInt.h"
#include "Common/Utility/CryptoLong.h"
#include "Scenes/Game/GameScoreBase.h"

namespace Zavel::Scenes::Game {

class IGameScoreRecord;
namespace Blocks {
class BlockList;
class BlockObjectChara;
}  // namespace Blocks

// The play's score: prices deleted lists by character, size, combo, fever, abilities and skill,
// and keeps what fever earns apart until the fever ends.
class GameScoreNormal : public GameScoreBase {
public:
    void Init(const GameParam* gameParam, const GameScoreParam& scoreParam, int sizeMax) override;
    void InitParam(const GameParam* gameParam) override;
    // During fever the gain waits, uncapped, for the fever's end.
    void AddScore(std::int64_t value, bool isFever) override;

    std::int64_t CalcScoreNormal(const Blocks::BlockList& deleteList, int rensaNum, int comboNum,
                                 bool isFever, IGameScoreRecord* gameRecord) const;
    std::int64_t CalcOneBlockScore(std::int64_t baseScore, int size, int comboNum,
                                   std::int32_t comboBonus, std::int32_t feverBonus,
                                   std::int32_t abilityBonus, GameScoreType gameScoreType) const {
        return Rule()
            .CalcOneBlockScore(baseScore, size, comboNum, comboBonus, feverBonus, abilityBonus,
                               gameScoreType)
            .score;
    }
    std::int32_t GetComboBonus(int comboNum) const;
    std::int32_t GetFeverBonus(bool isFever) const { return isFever ? Param().feverBonus : 0; }
    // Folds the fever's gain into the capped score.
    void EndFever();
    // Base scores a running skill puts in place of the characters' own, by character index.
    void SetReplaceScores(const std::map<int, std::int64_t>& replaceScoreCharaIndexMap);

    std::int64_t FeverScore() const { return feverScore.Value(); }
    std::int64_t BossBlockScore() const { return bossBlockScore.Value(); }
    std::int64_t RealScore() const;

private:
    std::int64_t getCharaBlockScore(int charaIndex) const;
    std::int64_t calcOneCharaBlockScore(const Blocks::BlockObjectChara& block, int comboNum,
                                        std::int32_t comboBonus, std::int32_t feverBonus,
                                        std::int32_t abilityBonus,
                                        GameScoreType gameScoreType) const;
    std::int64_t calcBombBlockScore(const Blocks::BlockList& deleteList, int comboNum,
                                    std::int32_t comboBonus, std::int32_t feverBonus,
                                    bool isFever) const;
    std::int64_t calcCharaBossBlockScore(const Blocks::BlockList& deleteList, int comboNum,
                                         std::int32_t comboBonus, std::int32_t feverBonus,
                                         bool isFever, IGameScoreRecord* gameRecord) const;

    std::vector<Zavel::Common::Utility::CryptoInt> comboBonus;
    std::vector<Zavel::Common::Utility::CryptoLong> charaBlockScores;
    std::vector<Zavel::Common::Utility::CryptoLong> charaBlockReplaceScores;
    Zavel::Common::Utility::CryptoLong bossBlockScore{0};
    Zavel::Common::Utility::CryptoLong feverScore{0};
    std::optional<Zavel::Common::Utility::CryptoInt> abilityComboBonus;
};

}  // namespace Zavel::Scenes::Game
