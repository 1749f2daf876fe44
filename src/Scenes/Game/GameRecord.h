/*
 * Gathers a play's counts as the game reports events, and hands them out through const getters.
 * Init makes one record per character; scores for an id without a record are dropped, so it has to
 * come before the events. Simple events add to a single masked number, while deletions, chains and
 * rensa go into counters keyed by size, length or number. The excluded-character set is consulted
 * at the moment of counting, so changing it does not touch what was counted earlier.
 */
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "Common/Utility/CryptoInt.h"
#include "Common/Utility/CryptoLong.h"
#include "Scenes/Game/Blocks/BlockInitParamKinds.h"
#include "Scenes/Game/GameRecordCounter.h"
#include "Scenes/Game/Parts/IGameRecord.h"

namespace Zavel::Scenes::Game {

namespace Blocks {
class BlockList;
}
class GameCharaInfo;

// What happened during one play: deletions by size and character, chains, explosion rounds,
// skills, fevers, broken chests and the boss gauge. The missions read it every frame and the
// finish request is built from it.
class GameRecord : public IGameRecord {
public:
    using CryptoInt = Zavel::Common::Utility::CryptoInt;
    using CryptoLong = Zavel::Common::Utility::CryptoLong;
    using CharaIdSet = std::set<std::string>;

    // One character's summed score and its deleted blocks counted by size.
    class BlockRecord {
    public:
        std::int64_t Score() const { return score.Value(); }
        void Score(std::int64_t value) { score.Value(value); }
        const GameRecordCounter<int>& DeleteSizeDict() const { return _deleteSizeDict; }
        // Writable access for UpdateCharaBlockDeleteSize; a const record yields the read-only
        // overload.
        GameRecordCounter<int>& DeleteSizeDict() { return _deleteSizeDict; }

    private:
        CryptoLong score{0};
        GameRecordCounter<int> _deleteSizeDict;
    };

    // The chest-list cipher's password: made once per process, five capital letters and six
    // digits, never written anywhere.
    static const std::string& ChestDeleteListPassword();

    // Replaces the character records and leaves the other counters as they are.
    void Init(const GameCharaInfo& charaInfo) override;
    void DeleteProc(const Blocks::BlockList& deleteList) override;
    void StartMainSkill() override { add(mainSkillNum, 1); }
    void StartSupportSkill() override { add(supportSkillNum, 1); }
    void StartSceneCardSkill1() override { add(sceneCardSkillNum1, 1); }
    void StartSceneCardSkill2() override { add(sceneCardSkillNum2, 1); }
    void StartFever() override { add(feverNum, 1); }
    // The active skills' set of characters not recorded now; kept by reference, as the skills
    // change it in place. Null records everyone.
    void SkillActiveInfoChanged(const CharaIdSet* noGameRecordCharaIdSet) override {
        // The parameter hides the member of the same name, so this-> is what makes the assignment
        // reach it. The set must outlive its use here, until another pointer or null replaces it.
        this->noGameRecordCharaIdSet = noGameRecordCharaIdSet;
    }
    void UpdateRensaNum(int rensaNum) override;
    void UpdateCharaBlockScore(const std::string& charaId, std::int64_t score) override;
    // Counts one deleted block of this size for the character and for the play; an excluded id
    // changes neither.
    void UpdateCharaBlockDeleteSize(const std::string& charaId, int size);
    // A running sum in 64 bits; a negative gauge lowers it.
    void BossGaugeProc(std::int64_t gauge) override { bossGauge.Value(bossGauge.Value() + gauge); }
    // The live record, not a snapshot: later events show through the reference.
    const GameRecord& PlayRecord() const override { return *this; }
    // Deciphers into a new vector on each call, in the order the chests were deleted.
    std::vector<std::string> GetChestDeleteList() const;

    int DeleteSizeNum() const { return deleteSizeNum.Value(); }
    // Overwrites the count, where the event calls add to it.
    void DeleteSizeNum(int value) { deleteSizeNum.Value(value); }
    int MainSkillNum() const { return mainSkillNum.Value(); }
    void MainSkillNum(int value) { mainSkillNum.Value(value); }
    int SupportSkillNum() const { return supportSkillNum.Value(); }
    void SupportSkillNum(int value) { supportSkillNum.Value(value); }
    int SceneCardSkillNum1() const { return sceneCardSkillNum1.Value(); }
    void SceneCardSkillNum1(int value) { sceneCardSkillNum1.Value(value); }
    int SceneCardSkillNum2() const { return sceneCardSkillNum2.Value(); }
    void SceneCardSkillNum2(int value) { sceneCardSkillNum2.Value(value); }
    int FeverNum() const { return feverNum.Value(); }
    void FeverNum(int value) { feverNum.Value(value); }
    int ExplosionNum() const { return explosionNum.Value(); }
    void ExplosionNum(int value) { explosionNum.Value(value); }
    int CenterViaNum() const { return centerViaNum.Value(); }
    void CenterViaNum(int value) { centerViaNum.Value(value); }
    std::int64_t BossGauge() const { return bossGauge.Value(); }
    void BossGauge(std::int64_t value) { bossGauge.Value(value); }

    const GameRecordCounter<int>& DeleteSizeDict() const { return deleteSizeDict; }
    const GameRecordCounter<int>& ChainNumDict() const { return chainNumDict; }
    const GameRecordCounter<int>& RensaNumDict() const { return rensaNumDict; }
    // Ordered as Init met the characters, an order the lists built from it keep.
    const std::vector<std::pair<std::string, BlockRecord>>& CharaBlockRecordDict() const {
        return charaBlockRecordDict;
    }
    const GameRecordCounter<std::string>& BombDeleteDict() const { return _bombDeleteDict; }
    const std::array<CryptoInt, Blocks::BonusTypeCount>& BonusDeleteNum() const {
        return _bonusDeleteNum;
    }
    // The enciphered texts.
    const std::vector<std::string>& ChestDeleteList() const { return chestDeleteList; }

private:
    static void add(CryptoInt& counter, int value) { counter.Value(counter.Value() + value); }
    // Null for an id that Init did not meet.
    BlockRecord* findRecord(const std::string& charaId);
    bool isRecorded(const std::string& charaId) const {
        return !noGameRecordCharaIdSet || !noGameRecordCharaIdSet->contains(charaId);
    }

    GameRecordCounter<std::string> _bombDeleteDict;
    // Indexed by the bonus type's number and summed by block size: blocks of size 3 and 2 make 5.
    std::array<CryptoInt, Blocks::BonusTypeCount> _bonusDeleteNum{CryptoInt{0}, CryptoInt{0}};
    std::vector<std::string> chestDeleteList;
    CryptoInt deleteSizeNum{0};
    std::vector<std::pair<std::string, BlockRecord>> charaBlockRecordDict;
    CryptoInt mainSkillNum{0};
    CryptoInt supportSkillNum{0};
    CryptoInt sceneCardSkillNum1{0};
    CryptoInt sceneCardSkillNum2{0};
    CryptoInt feverNum{0};
    CryptoInt explosionNum{0};
    CryptoInt centerViaNum{0};
    CryptoLong bossGauge{0};
    // Keyed by the number given to UpdateRensaNum; zero and negative numbers are not counted.
    GameRecordCounter<int> rensaNumDict;
    // Keyed by blocks per chain: chains of 4, 4 and 6 give 4 twice and 6 once.
    GameRecordCounter<int> chainNumDict;
    GameRecordCounter<int> deleteSizeDict;
    // Not owned; read through isRecorded, which tests for null before looking inside.
    const CharaIdSet* noGameRecordCharaIdSet = nullptr;
};

}  // namespace Zavel::Scenes::Game
