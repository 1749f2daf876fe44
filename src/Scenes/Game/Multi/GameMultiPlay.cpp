/*
 * Keeps one play in step with its room: calls from the play become messages on the link, and room
 * events change a local copy that the getters read. Init comes first, since it stores the host and
 * link and registers the callbacks. StartRequest only marks the wish, UpdateState sends it, and
 * events carry the state on through the count-down to the game. StartBonusGame then cuts the play
 * off from the room, after which reports are no longer sent and puzzle messages are ignored.
 */
#include "Scenes/Game/Multi/GameMultiPlay.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/GameCharaParam.h"

namespace Zavel::Scenes::Game {

namespace {

// The room's largest room; a longer member list is not this play's.
constexpr std::size_t MaxMembers = 4;
// The room reports its fever gauge in per mille.
constexpr std::int32_t FeverGaugeFull = 1000;

}  // namespace

void GameMultiPlay::Init(IMultiPlayHost& hostValue, std::unique_ptr<IMultiRoomLink> linkValue,
                         const std::vector<GameCharaParam>& charas, std::int32_t selfUserNo,
                         const GameMultiInfo& info, int blockSizeMax) {
    host = &hostValue;
    link = std::move(linkValue);
    // The smallest of the three limits wins, and a negative count becomes 0. With a MemberCount of
    // 4 and five characters, four members are kept and the big block's character, which is last,
    // stays out.
    const std::size_t count = std::min(
        {static_cast<std::size_t>(std::max(info.MemberCount(), 0)), charas.size(), MaxMembers});
    memberInfos.clear();
    selfMemberIndex = 0;
    for (std::size_t i = 0; i < count; ++i) {
        memberInfos.push_back({charas[i].UserNo(), static_cast<int>(i), charas[i].CharaId(), 0});
    }
    // The index stays 0 when the player's number is not in the list.
    for (std::size_t i = 0; i < memberInfos.size(); ++i) {
        if (memberInfos[i].userNo == selfUserNo) {
            selfMemberIndex = static_cast<int>(i);
            break;
        }
    }
    aliveUserNoList.clear();
    dropOutUserNoList.clear();
    isAlertBigBlock = false;
    isBonusGame = false;
    waitBigBlockScore = 0;
    bigBlockHitBonusMast = info.BigBlockHitBonusMast();
    bigBlockSize = std::max(info.BigBlockSize(), 1);
    supportBlockSize = std::clamp(info.SupportBlockSize(), 1, std::max(blockSizeMax, 1));
    totalScore = 0;
    bigBlockExplosionNum = 0;
    holderIndex = -1;
    isFever = false;
    feverGaugeRate = 0;
    // Until the room names a holder, the order starts from the first member.
    updateAliveUserNoList(0);

    MultiRoomEvents events;
    // The callbacks capture this object, so it must stay at its address for as long as the link
    // can call them.
    events.onStartRequestAck = [this] { advance(EState::PlayStartCountDownReadyWait); };
    events.onStartReady = [this] { advance(EState::PlayStartCountDown); };
    events.onStart = [this] { advance(EState::Game); };
    events.onPuzzleInfo = [this](const PuzzleInfo& data) { receivePuzzleInfo(data); };
    events.onDropout = [this](const MultiRoomEvents::Dropout& data) {
        receiveDropout(data.userNo);
    };
    events.onTimeUp = [this] { advance(EState::TimeUp); };
    events.onRoomClose = [this] { receiveRoomClose(); };
    // State and clock are reset before Listen, so an event arriving during that call would not be
    // overwritten.
    state = EState::Wait;
    handshakeSeconds = 0;
    if (link) {
        link->Listen(std::move(events));
    }
}

// A late or repeated room message never moves the play back; the bonus game is the play's own
// and the room has nothing more to say in it but its close.
void GameMultiPlay::advance(EState to) {
    if (state == EState::Failed || state == EState::GameEnd || isBonusGame) {
        return;
    }
    // The order of the EState values is the order of the play, so a new value must go in its right
    // place. Steps may be skipped: a time-up during the count-down goes straight to TimeUp, and a
    // later start event is then ignored.
    if (static_cast<int>(to) > static_cast<int>(state)) {
        state = to;
    }
}

bool GameMultiPlay::isStarting() const {
    return state >= EState::StartRequest && state <= EState::StartWait;
}

void GameMultiPlay::UpdateState(float dt) {
    if (state == EState::StartRequest) {
        if (link) {
            link->SendStartRequest();
        }
        state = EState::StartRequestWait;
    }
    // The count-down runs on the play's own clock and may take its time; the waits for the room
    // may not.
    if (isStarting() && state != EState::PlayStartCountDown) {
        // All the waits share one sum that only Init resets. Waiting 40 s for the acknowledgement
        // and 36 s after the count-down makes 76 s, which is past the bound of 75.
        handshakeSeconds += dt;
        if (handshakeSeconds > HandshakeBoundSeconds) {
            state = EState::Failed;
        }
    }
}

void GameMultiPlay::StartRequest() {
    if (state == EState::Wait) {
        state = EState::StartRequest;
    }
}

void GameMultiPlay::FinishPlayStartCountDownCallback() {
    // If the room moved the play on during the count-down, its end must not pull the state back to
    // StartWait.
    if (state != EState::PlayStartCountDown) {
        return;
    }
    if (link) {
        link->SendStartReadyAck();
    }
    state = EState::StartWait;
}

bool GameMultiPlay::IsGameEnd() const {
    // The bonus game runs on the host's timer, while the main play ends when the room closes.
    if (isBonusGame) {
        return host && host->IsPlayTimeUp();
    }
    return state == EState::GameEnd;
}

void GameMultiPlay::DeleteBlockList(std::int64_t score, std::int32_t feverPoint,
                                    const Blocks::BlockList& deleteList) {
    if (isBonusGame || !link) {
        return;
    }
    IMultiRoomLink::PuzzleData data;
    data.score = score;
    data.feverPoint = feverPoint;
    const bool isTap = deleteList.SearchTestFlag(Blocks::EFlags::TapImpact);
    const bool toHolder =
        holderIndex != -1 && holderIndex != memberInfos[selfMemberIndex].charaIndex;
    // Support is reported only for a tapped list, and only during fever or while another member
    // holds the big block.
    if (isTap && (isFever || toHolder)) {
        if (holderIndex != -1) {
            data.supportData.charaCardId = memberInfos[holderIndex].charaCardId;
        }
        for (const Blocks::BlockObject* block : deleteList.List()) {
            // Only exploding character blocks count: two of sizes 3 and 4 report a support size of
            // 7.
            if (block && block->IsCharaBlock() && block->IsExplosion()) {
                data.supportData.size += block->Size();
            }
        }
    }
    link->SendPuzzleData(data);
}

void GameMultiPlay::BigBlockReceiveExplosion() {
    if (isBonusGame || !link || memberInfos.empty()) {
        return;
    }
    IMultiRoomLink::PuzzleData data;
    data.bigFuboHit = 1;
    link->SendPuzzleData(data);
    // The hits are counted locally as well, because CalcChestNum turns them into the chest number
    // of the main play.
    ++memberInfos[selfMemberIndex].receiveExplosionNum;
}

// The room bursts its big block from the holder's report too: the board grows it by each hit's
// explosion bonus, the room by one a hit, so the board's burst often comes first.
void GameMultiPlay::BigBlockExplosion() {
    if (isBonusGame || !link) {
        return;
    }
    IMultiRoomLink::PuzzleData data;
    data.bigFuboBurst = 1;
    link->SendPuzzleData(data);
}

void GameMultiPlay::StartBonusGame(const BonusTimeResponse& response) {
    // The flag makes advance and receivePuzzleInfo return early, so the holder and fever cleared
    // below cannot be set again by a late message.
    isBonusGame = true;
    state = EState::BonusGame;
    bonusTime = std::max(response.time, 0);
    chestArray = response.chestList.value_or(std::vector<BonusTimeResponse::MultiChest>{});
    holderIndex = -1;
    isFever = false;
    feverGaugeRate = 0;
}

int GameMultiPlay::CalcChestNum() const {
    if (isBonusGame) {
        int sum = 0;
        for (const auto& chest : chestArray) {
            sum += std::max(chest.qty, 0);
        }
        return sum;
    }
    if (memberInfos.empty()) {
        return 0;
    }
    const std::int32_t hits = memberInfos[selfMemberIndex].receiveExplosionNum;
    int qty = 0;
    // The last entry reached wins, so the table must be sorted by rising hitCount. With 1 chest at
    // 3 hits and 2 at 6, five hits give 1 chest and two hits give none.
    for (const auto& entry : bigBlockHitBonusMast) {
        if (entry.hitCount > hits) {
            break;
        }
        qty = entry.qty;
    }
    return qty;
}

bool GameMultiPlay::IsCurrentBigBlock() const {
    return !memberInfos.empty() && holderIndex != -1 &&
           memberInfos[selfMemberIndex].charaIndex == holderIndex;
}

std::int32_t GameMultiPlay::CurrentVisibleBigBlockUserNo() const {
    if (memberInfos.empty()) {
        return 0;
    }
    // A big block visible on this board counts as the player's, whatever the room says; otherwise
    // the holder is named, or the first member when there is none.
    if (isVisibleBigBlock) {
        return memberInfos[selfMemberIndex].userNo;
    }
    return memberInfos[holderIndex != -1 ? holderIndex : 0].userNo;
}

int GameMultiPlay::memberIndexOf(std::int32_t userNo) const {
    for (std::size_t i = 0; i < memberInfos.size(); ++i) {
        if (memberInfos[i].userNo == userNo) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void GameMultiPlay::receivePuzzleInfo(const PuzzleInfo& data) {
    if (state == EState::Failed || state == EState::GameEnd || isBonusGame) {
        return;
    }
    totalScore = std::max<std::int64_t>(data.totalScore, 0);
    bigBlockSize = std::max(data.bigFuboSize, 0);
    bigBlockExplosionNum = std::max(data.bigFuboBurst, 0);
    // The clamp keeps the rate between 0 and 1: 250 gives 0.25, and 1200 gives 1.
    feverGaugeRate =
        static_cast<float>(std::clamp(data.feverGauge, 0, FeverGaugeFull)) / FeverGaugeFull;
    isFever = data.isFever;
    if (host) {
        host->SetFeverGaugeRate(feverGaugeRate);
    }
    // Taken before holderIndex changes below, so the support in this message goes to the member
    // who held the big block until now.
    const bool isHolder = IsCurrentBigBlock();
    for (const auto& support : data.supportList) {
        // Only the room's members send support, and a size is never negative.
        if (support.size <= 0 || memberIndexOf(support.userNo) == -1) {
            continue;
        }
        if (host) {
            host->AddMultiLog(support.userNo, support.size);
            if (isHolder && !isFever) {
                // A size of 19 gives one block and 20 gives two, each of the fixed
                // supportBlockSize; the reported size sets only their number.
                const int blocks = support.size >= SupportTwoBlocksSize ? 2 : 1;
                for (int i = 0; i < blocks; ++i) {
                    host->AddCharaBlock(memberInfos[selfMemberIndex].charaIndex, supportBlockSize);
                }
            }
        }
    }
    // An unknown user number gives -1, meaning no holder; the user order then stays as it was.
    const int next = memberIndexOf(data.currentUserNo);
    if (holderIndex == -1 || holderIndex != next) {
        updateAliveUserNoList(next);
        holderIndex = next;
    }
    isAlertBigBlock =
        !memberInfos.empty() && memberInfos[selfMemberIndex].userNo == data.nextUserNo;
}

void GameMultiPlay::receiveDropout(std::int32_t userNo) {
    // Unknown members and repeated messages are dropped, so each member is listed at most once.
    if (memberIndexOf(userNo) == -1 || std::find(dropOutUserNoList.begin(), dropOutUserNoList.end(),
                                                 userNo) != dropOutUserNoList.end()) {
        return;
    }
    dropOutUserNoList.push_back(userNo);
}

// A room that closes before the play began leaves nothing to play: the play fails.
void GameMultiPlay::receiveRoomClose() {
    if (link) {
        link->Close();
        link.reset();
    }
    if (state == EState::Failed || isBonusGame) {
        return;
    }
    // This comparison also relies on the enum's order: everything up to StartWait counts as not
    // begun. During the bonus game the link is dropped but the state stays, so that game can
    // finish.
    state = state <= EState::StartWait ? EState::Failed : EState::GameEnd;
}

void GameMultiPlay::updateAliveUserNoList(int currentIndex) {
    if (currentIndex == -1) {
        return;
    }
    // The list is the members rotated so that the current one comes first: users 10, 20 and 30
    // with index 1 give 20, 30, 10. Without members the loop does not run, so the modulo never
    // divides by zero.
    aliveUserNoList.clear();
    const std::size_t n = memberInfos.size();
    for (std::size_t i = 0; i < n; ++i) {
        aliveUserNoList.push_back(memberInfos[(currentIndex + i) % n].userNo);
    }
}

}  // namespace Zavel::Scenes::Game
