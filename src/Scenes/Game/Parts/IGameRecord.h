#pragma once

namespace Zavel::Scenes::Game {

class GameCharaInfo;

// What the game manager asks of the play record.
class IGameRecord {
public:
    virtual ~IGameRecord() = default;
    virtual void Init(const GameCharaInfo& charaInfo) = 0;
    virtual void StartFever() = 0;
    // An explosion chain of that many rounds has finished.
    virtual void UpdateRensaNum(int rensaNum) = 0;
};

}  // namespace Zavel::Scenes::Game
