#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "Scenes/Game/IGameScoreRecord.h"

namespace Zavel::Scenes::Game {

class GameCharaInfo;
class GameRecord;

namespace Blocks {
class BlockList;
}

// What the game manager asks of the play record; the score reports to it as well.
class IGameRecord : public IGameScoreRecord {
public:
    virtual void Init(const GameCharaInfo& charaInfo) = 0;
    // A chain or a tapped block was deleted.
    virtual void DeleteProc(const Blocks::BlockList& deleteList) = 0;
    virtual void StartFever() = 0;
    // An explosion chain of that many rounds has finished.
    virtual void UpdateRensaNum(int rensaNum) = 0;
    // A boss block's points: the boss gauge grows by them.
    virtual void BossGaugeProc(std::int64_t gauge) = 0;
    // The counts so far; the missions read them every frame.
    virtual const GameRecord& PlayRecord() const = 0;
    // A skill's use, by whose it is; and the characters a timed skill keeps out of the record
    // (none: every character counts).
    virtual void StartMainSkill() {}
    virtual void StartSupportSkill() {}
    virtual void StartSceneCardSkill1() {}
    virtual void StartSceneCardSkill2() {}
    virtual void SkillActiveInfoChanged(const std::set<std::string>* /*noGameRecordCharaIdSet*/) {}
};

}  // namespace Zavel::Scenes::Game
