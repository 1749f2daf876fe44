#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/Network/Http/Protocol/MultiStartBonusTimeResponse.h"
#include "Scenes/Game/GameMultiInfo.h"
#include "Scenes/Game/Multi/MultiRoomLink.h"

namespace Zavel::Scenes::Game {

class GameCharaParam;
namespace Blocks {
class BlockList;
}

// What the room link asks of the play it belongs to.
class IMultiPlayHost {
public:
    virtual ~IMultiPlayHost() = default;
    virtual bool IsPlayTimeUp() const = 0;
    // The play's fever gauge follows the room's.
    virtual void SetFeverGaugeRate(float rate) = 0;
    virtual void AddMultiLog(int userNo, int size) = 0;
    virtual void AddCharaBlock(int charaIndex, int size) = 0;
};

// The play's link to its room: the start handshake, one report per deleted list and per hit on
// the player's big block, and the room's shared state, kept as a local copy. Room messages only
// move the link forward, and their values are bounded before use: the room is another process.
class GameMultiPlay {
public:
    enum class EState {
        Wait,
        StartRequest,
        StartRequestWait,
        PlayStartCountDownReadyWait,
        PlayStartCountDown,
        StartWait,
        Game,
        TimeUp,
        BonusGame,
        GameEnd,
        // The room closed or stayed silent before the play began.
        Failed,
    };
    struct MemberInfo {
        std::int32_t userNo = 0;
        int charaIndex = 0;
        std::string charaCardId;
        std::int32_t receiveExplosionNum = 0;
    };
    using BonusTimeResponse = Zavel::Common::Network::Http::Protocol::MultiStartBonusTimeResponse;
    using PuzzleInfo = MultiRoomEvents::PuzzleInfo;

    // Past this the start handshake has failed: the room's own bound is 30 s a step.
    static constexpr float HandshakeBoundSeconds = 75.0f;
    // A support of at least this size gives the holder two blocks, else one.
    static constexpr int SupportTwoBlocksSize = 20;

    // `members` the play's characters with the big block's last; `blockSizeMax` the board's
    // largest block, which bounds a support block.
    void Init(IMultiPlayHost& host, std::unique_ptr<IMultiRoomLink> link,
              const std::vector<GameCharaParam>& members, std::int32_t selfUserNo,
              const GameMultiInfo& info, int blockSizeMax);

    void UpdateState(float dt);
    void StartRequest();
    bool IsPlayStartCountDownReady() const { return state == EState::PlayStartCountDown; }
    void FinishPlayStartCountDownCallback();
    // Past the start: a room that timed up or closed during the count-down ends the play at once
    // rather than holding it at the start.
    bool IsStartReady() const { return state >= EState::Game && state != EState::Failed; }
    bool IsTimeUp() const { return state == EState::TimeUp; }
    bool IsGameEnd() const;
    bool IsFailed() const { return state == EState::Failed; }

    // A deleted list's report; `isTap` whether a tapped block made it.
    void DeleteBlockList(std::int64_t score, std::int32_t feverPoint,
                         const Blocks::BlockList& deleteList);
    // A hit on the big block on the player's board.
    void BigBlockReceiveExplosion();
    // A tap burst the big block on the player's board.
    void BigBlockExplosion();

    void StartBonusGame(const BonusTimeResponse& response);
    float CalcBonusGameTime() const { return static_cast<float>(bonusTime); }
    int CalcChestNum() const;
    static constexpr int ChestEntryNum = 2;

    EState State() const { return state; }
    std::int64_t TotalScore() const { return totalScore; }
    std::int32_t BigBlockSize() const { return bigBlockSize; }
    std::int32_t BigBlockExplosionNum() const { return bigBlockExplosionNum; }
    int CurrentBigBlockCharaIndex() const { return holderIndex; }
    bool IsFever() const { return isFever; }
    float FeverGaugeRate() const { return feverGaugeRate; }
    bool IsCurrentBigBlock() const;
    bool IsAlertBigBlock() const { return isAlertBigBlock; }
    int CreateBigBlockSize() const { return isFever ? 1 : bigBlockSize; }
    std::int32_t CurrentVisibleBigBlockUserNo() const;
    const std::vector<std::int32_t>& AliveUserNoList() const { return aliveUserNoList; }
    const std::vector<std::int32_t>& DropOutUserNoList() const { return dropOutUserNoList; }
    const std::vector<MemberInfo>& MemberInfos() const { return memberInfos; }
    int SelfMemberIndex() const { return selfMemberIndex; }
    std::int64_t WaitBigBlockScore() const { return waitBigBlockScore; }
    void WaitBigBlockScore(std::int64_t value) { waitBigBlockScore = value; }
    void IsVisibleBigBlock(bool value) { isVisibleBigBlock = value; }

private:
    void advance(EState to);
    bool isStarting() const;
    int memberIndexOf(std::int32_t userNo) const;
    void receivePuzzleInfo(const PuzzleInfo& data);
    void receiveDropout(std::int32_t userNo);
    void receiveRoomClose();
    void updateAliveUserNoList(int currentIndex);

    IMultiPlayHost* host = nullptr;
    std::unique_ptr<IMultiRoomLink> link;
    EState state = EState::Wait;
    float handshakeSeconds = 0;
    std::vector<MemberInfo> memberInfos;
    int selfMemberIndex = 0;
    std::vector<GameMultiInfo::HitBonus> bigBlockHitBonusMast;
    int supportBlockSize = 1;
    std::int64_t totalScore = 0;
    std::int32_t bigBlockSize = 1;
    std::int32_t bigBlockExplosionNum = 0;
    int holderIndex = -1;
    bool isFever = false;
    float feverGaugeRate = 0;
    std::vector<std::int32_t> aliveUserNoList;
    std::vector<std::int32_t> dropOutUserNoList;
    bool isAlertBigBlock = false;
    std::int64_t waitBigBlockScore = 0;
    bool isVisibleBigBlock = false;
    bool isBonusGame = false;
    std::int32_t bonusTime = 0;
    std::vector<BonusTimeResponse::MultiChest> chestArray;
};

}  // namespace Zavel::Scenes::Game
