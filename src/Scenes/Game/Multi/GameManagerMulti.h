#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/GameManager.h"
#include "Scenes/Game/Multi/GameMultiPlay.h"

namespace Zavel::Scenes::Game {

namespace Blocks {
class BigBlockWall;
}
class GameBonusPointParam;

// The manager of a room play: the room's start handshake, the main play reported to the room,
// the bonus game the server grants after it, and the end-of-bonus payment before the area map.
class GameManagerMulti : public GameManager, private IMultiPlayHost {
public:
    enum class EState {
        Init = 0,
        MultiStartWait = 1,
        Start = 2,
        Move = 3,
        Cutin = 4,
        Skill = 5,
        After = 6,
        MultiResult = 7,
        End = 8,
        EndBonusTimeRequest = 9,
    };
    static constexpr int StateCount = 10;
    using BonusTimeResponse = GameMultiPlay::BonusTimeResponse;

    // Object-template setting, before Init: how the play reaches its room. None uses the room
    // connection of the play's parameters.
    void SetRoomLink(std::unique_ptr<IMultiRoomLink> link) { roomLink = std::move(link); }
    // Object-template setting, before Init: the bonus game's points by block size.
    void SetBonusPointParam(const GameBonusPointParam* param) { bonusPointParam = param; }

    void Init() override;
    void SetState(EState value);
    EState State() const { return state; }
    GameMultiPlay& MultiPlay() { return multiPlay; }
    const GameMultiPlay& MultiPlay() const { return multiPlay; }

    void StartRequest() { multiPlay.StartRequest(); }
    bool IsPlayStartCountDownReady() const { return multiPlay.IsPlayStartCountDownReady(); }
    void StartBonusGame(const BonusTimeResponse& response);
    // The end-of-bonus payment: the coins and points of the bonus game, the chests it broke.
    std::int32_t PointNum() const { return pointNum; }
    // The room closed or stayed silent before the play began: the network dialog, then the
    // title; taken once.
    void FailRoom();

    void SetStartState() override { SetState(EState::MultiStartWait); }
    void SetMoveState() override { SetState(EState::Move); }
    void setCutinState() override { SetState(EState::Cutin); }
    void SetSkillState() override { SetState(EState::Skill); }
    void SetAfterState() override { SetState(EState::After); }
    void SetEndRequestState() override { SetState(EState::EndBonusTimeRequest); }
    bool IsTimeUp() const override { return multiPlay.IsTimeUp(); }
    bool IsGameEnd() const override;
    bool IsStartReady() const override { return multiPlay.IsStartReady(); }
    bool IsBonusGame() const override { return isBonusGame; }
    bool FirstReplenishBlock(engine::Vec2 position) override;
    void FinishPlayStartCountDownCallback() override;
    void UpdateTimer(float dt) override;

protected:
    bool isTimerStopState() const override {
        return state != EState::Move && state != EState::Cutin && state != EState::Skill;
    }
    bool isUseSkillOk() const override { return state == EState::Move; }
    bool isStartState() const override { return state == EState::Start; }
    void UpdateState(float dt) override;
    void initStateMachines() override;
    std::unique_ptr<GameFever> createFeverInstance() override;
    std::int64_t deleteBlockListCallback(
        Blocks::BlockList& deleteList,
        const Blocks::ReplenishBonusSize& replenishBonusSize) override;
    void deleteLastBlockCallback(Blocks::BlockObject& block) override;
    void calcNormalScoreCallback(const Blocks::BlockList& deleteList, std::int64_t score,
                                 bool dispGetScore) override;
    void rewardProc(Blocks::BlockObject& block) override;

private:
    bool IsPlayTimeUp() const override { return IsGameTimeUp(); }
    void SetFeverGaugeRate(float rate) override;
    void AddMultiLog(int userNo, int size) override;
    void AddCharaBlock(int charaIndex, int size) override;
    // The play's fever follows the room's flag.
    void followRoomFever();
    // The big block comes to this board while the player holds it or the room's fever runs, and
    // leaves when neither holds.
    void updateBigBlock();
    // The plate over the landing place is up exactly while no big block is to be shown; the
    // board's blocks start their layers again when it changes.
    void setWallActive(bool set);
    // The points of a bonus block of that size; sizes past the table take its last entry.
    std::int32_t getBonusPoint(int size) const;

    std::unique_ptr<IMultiRoomLink> roomLink;
    const GameBonusPointParam* bonusPointParam = nullptr;
    std::vector<Zavel::Common::Utility::CryptoInt> sizeBonusPoint;
    GameMultiPlay multiPlay;
    EState state = EState::Init;
    std::int32_t pointNum = 0;
    bool isBonusGame = false;
    bool isFailed = false;
    bool isLandingKnown = false;
    engine::Vec3 bigBlockDestPos;
    engine::SceneObject* wallObject = nullptr;
    Blocks::BigBlockWall* bigBlockWall = nullptr;
};

}  // namespace Zavel::Scenes::Game
