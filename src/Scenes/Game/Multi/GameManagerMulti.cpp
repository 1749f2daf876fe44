#include "Scenes/Game/Multi/GameManagerMulti.h"

#include <algorithm>

#include "Common/Dialog/SystemDialog.h"
#include "Common/User/UserManager.h"
#include "Scenes/Game/Blocks/BigBlockWall.h"
#include "Scenes/Game/Blocks/BlockManager.h"
#include "Scenes/Game/Blocks/BlockObjectBig.h"
#include "Scenes/Game/Blocks/BlockObjectBonus.h"
#include "Scenes/Game/GameBonusPointParam.h"
#include "Scenes/Game/GameMultiInfo.h"
#include "Scenes/Game/GameScoreManager.h"
#include "Scenes/Game/Multi/GameFeverMulti.h"
#include "Scenes/Game/Multi/GameManagerStateAfterMulti.h"
#include "Scenes/Game/Multi/GameManagerStateEndBonusTimeRequest.h"
#include "Scenes/Game/Multi/GameManagerStateMultiResult.h"
#include "Scenes/Game/Multi/GameManagerStateMultiStartWait.h"
#include "Scenes/Game/State/GameManagerStateCutin.h"
#include "Scenes/Game/State/GameManagerStateEnd.h"
#include "Scenes/Game/State/GameManagerStateMove.h"
#include "Scenes/Game/State/GameManagerStateSkill.h"
#include "Scenes/Game/State/GameManagerStateStart.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game {

void GameManagerMulti::Init() {
    GameManager::Init();
    const GameMultiInfo* info = gameParam->GetGameMultiInfo();
    if (!info) {
        throw std::runtime_error("GameManagerMulti: a room play without its room");
    }
    if (!roomLink) {
        roomLink = std::make_unique<WebSocketRoomLink>(info->WebSocketClient());
    }
    if (parts.blockManager) {
        wallObject = parts.blockManager->Owner().Find("Wall");
        if (engine::SceneObject* cage = parts.blockManager->Owner().Find("BigBlockWall")) {
            bigBlockWall = cage->GetComponent<Blocks::BigBlockWall>();
        }
    }
    const auto user = Zavel::Common::User::UserManager::Instance().UserData();
    const int blockSizeMax =
        parts.blockManager ? parts.blockManager->GetBlockGameParam().SizeMax() : 1;
    multiPlay.Init(*this, std::move(roomLink), gameParam->CharaParams(), user ? user->UserNo() : 0,
                   *info, blockSizeMax);
    // The big block bursts on the board at the room's largest size, where the room bursts it:
    // below it a tap neither scores a burst nor brings the next big block.
    if (parts.blockManager && info->BigBlockExlplosionSize() > 0) {
        parts.blockManager->SetBigBlockExplosionSize(info->BigBlockExlplosionSize());
    }
    sizeBonusPoint = bonusPointParam ? bonusPointParam->InitSizePoint()
                                     : std::vector<Zavel::Common::Utility::CryptoInt>{};
    pointNum = 0;
    isBonusGame = false;
    isFailed = false;
    isLandingKnown = false;
}

void GameManagerMulti::initStateMachines() {
    stateMachineList.clear();
    stateMachineList.resize(StateCount);
    auto put = [this](EState index, std::unique_ptr<GameManagerState> entry) {
        stateMachineList[static_cast<std::size_t>(index)] = std::move(entry);
    };
    put(EState::MultiStartWait, std::make_unique<GameManagerStateMultiStartWait>(*this));
    put(EState::Start, std::make_unique<GameManagerStateStart>(*this));
    put(EState::Move, std::make_unique<GameManagerStateMove>(*this));
    put(EState::Cutin, std::make_unique<GameManagerStateCutin>(*this));
    put(EState::Skill, std::make_unique<GameManagerStateSkill>(*this));
    put(EState::After, std::make_unique<GameManagerStateAfterMulti>(*this));
    put(EState::MultiResult, std::make_unique<GameManagerStateMultiResult>(*this));
    put(EState::End, std::make_unique<GameManagerStateEnd>(*this));
    put(EState::EndBonusTimeRequest, std::make_unique<GameManagerStateEndBonusTimeRequest>(*this));
    stateMachine = nullptr;
    state = EState::Init;
}

void GameManagerMulti::SetState(EState value) {
    state = value;
    setStateMachine(static_cast<int>(value));
}

std::unique_ptr<GameFever> GameManagerMulti::createFeverInstance() {
    return std::make_unique<GameFeverMulti>();
}

// The main play is over at the room's time-up: the room counts nothing after it.
bool GameManagerMulti::IsGameEnd() const {
    return multiPlay.IsGameEnd() || (!isBonusGame && multiPlay.IsTimeUp());
}

void GameManagerMulti::FinishPlayStartCountDownCallback() {
    GameManager::FinishPlayStartCountDownCallback();
    multiPlay.FinishPlayStartCountDownCallback();
}

bool GameManagerMulti::FirstReplenishBlock(engine::Vec2 position) {
    const bool filled = GameManager::FirstReplenishBlock(position);
    if (filled && parts.blockManager) {
        bigBlockDestPos = parts.blockManager->GetBigBlockDestPos();
        // The plate and the cage stand on the landing place, the Center's top.
        isLandingKnown = true;
        if (wallObject) {
            wallObject->GetTransform().SetLocalPosition(bigBlockDestPos);
        }
        if (bigBlockWall) {
            bigBlockWall->Owner().GetTransform().SetLocalPosition(bigBlockDestPos);
        }
    }
    return filled;
}

void GameManagerMulti::UpdateTimer(float dt) {
    // The big block follows the room in the start wait too, where the play's clock stands.
    updateBigBlock();
    GameManager::UpdateTimer(dt);
}

namespace {

// A big block on the board, one reserved to change into it, or a chain's last block that will
// become it: the board needs no second.
bool HasBigBlockComing(const Blocks::BlockManager& board) {
    if (board.BigBlock()) {
        return true;
    }
    const auto& blocks = board.GetBlockList().List();
    return std::any_of(blocks.begin(), blocks.end(), [](const Blocks::BlockObject* block) {
        return block->IsBlockType(Blocks::EBlockType::Big) ||
               block->LastDelete().BlockType() == Blocks::EBlockType::Big;
    });
}

}  // namespace

void GameManagerMulti::updateBigBlock() {
    Blocks::BlockManager* board = parts.blockManager;
    if (!board) {
        return;
    }
    const bool show = multiPlay.IsCurrentBigBlock() || multiPlay.IsFever();
    // The plate waits for its landing place, which the first fill makes.
    if (isLandingKnown) {
        setWallActive(!show);
    }
    if (show && !HasBigBlockComing(*board)) {
        const std::int64_t score = multiPlay.WaitBigBlockScore();
        multiPlay.WaitBigBlockScore(0);
        const auto bonus = ManagerParam().CalcMultiBonusBlockInfo(score);
        const int size = multiPlay.CreateBigBlockSize();
        Blocks::BlockObject* made = bonus ? board->CreateBigBlock(size, bonus->size, bonus->num)
                                          : board->CreateBigBlock(size);
        if (auto* big = dynamic_cast<Blocks::BlockObjectBig*>(made)) {
            big->Entry(bigBlockDestPos);
            if (bigBlockWall) {
                bigBlockWall->UpdateWall(big);
            }
        }
    } else if (!show) {
        if (auto* big = dynamic_cast<Blocks::BlockObjectBig*>(board->BigBlock())) {
            big->Exit();
        }
    }
    multiPlay.IsVisibleBigBlock(board->BigBlock() != nullptr);
}

void GameManagerMulti::setWallActive(bool set) {
    // Only a change restarts the layers: restarted every frame, no block would ever settle.
    if (!wallObject || wallObject->ActiveSelf() == set) {
        return;
    }
    wallObject->SetActive(set);
    parts.blockManager->InitBlocksLayer();
}

void GameManagerMulti::UpdateState(float dt) {
    GameManager::UpdateState(dt);
    // The room link steps every frame, so its start bound runs in the start state too.
    multiPlay.UpdateState(dt);
    if (multiPlay.IsFailed()) {
        FailRoom();
    }
    followRoomFever();
    if (IUIManager* ui = parts.uiManager) {
        IUIManager::MultiValues values;
        values.totalScore = multiPlay.TotalScore();
        values.bigBlockSize = multiPlay.BigBlockSize();
        values.explosionCount = multiPlay.BigBlockExplosionNum();
        values.chestCount = multiPlay.CalcChestNum();
        values.bigBlockUserNo = multiPlay.CurrentVisibleBigBlockUserNo();
        values.dropOutUserNoList = &multiPlay.DropOutUserNoList();
        values.isAlertBigBlock = multiPlay.IsAlertBigBlock();
        ui->SetMultiValues(values);
    }
}

void GameManagerMulti::followRoomFever() {
    if (isBonusGame || !GetGameFever()) {
        return;
    }
    if (IsFever() && !multiPlay.IsFever()) {
        endFever();
    } else if (!IsFever() && multiPlay.IsFever() && state == EState::Move) {
        StartFever();
    }
}

void GameManagerMulti::FailRoom() {
    if (isFailed) {
        return;
    }
    isFailed = true;
    SetBlockUpdate(false);
    Common::Dialog::SystemDialog::CreateOkDialogFromMessageMasterId(
        "G_common_dialog_msg_network_err_retryCancel",
        [this] { Final(SceneBuildIndex::Title, nullptr); });
}

std::int64_t GameManagerMulti::deleteBlockListCallback(
    Blocks::BlockList& deleteList, const Blocks::ReplenishBonusSize& replenishBonusSize) {
    // The list's fever points go to the room, which alone fills the gauge.
    Blocks::BlockObject* big = parts.blockManager ? parts.blockManager->BigBlock() : nullptr;
    const int bigSizeBefore = big ? big->Size() : 0;
    const std::int32_t feverPoint =
        isAddFeverPoint() && GetGameFever() ? GetGameFever()->CalcFeverPoint(deleteList) : 0;
    const std::int64_t score = GameManager::deleteBlockListCallback(deleteList, replenishBonusSize);
    multiPlay.DeleteBlockList(score, feverPoint, deleteList);
    // The deletion's explosion bonus grew the big block: a hit, for the room to count.
    if (big && parts.blockManager->BigBlock() == big && big->Size() > bigSizeBefore) {
        multiPlay.BigBlockReceiveExplosion();
        parts.blockManager->DispGetSize(*big);
    }
    // The cage follows the big block's collider after every deletion that may have grown it.
    if (bigBlockWall && parts.blockManager) {
        bigBlockWall->UpdateWall(parts.blockManager->BigBlock());
    }
    return score;
}

// Only a tap bursts the big block: one that leaves the board, or goes by a skill, is no burst.
void GameManagerMulti::deleteLastBlockCallback(Blocks::BlockObject& block) {
    const bool isBurst = block.IsBlockType(Blocks::EBlockType::Big) &&
                         block.TestFlag(Blocks::EFlags::TapImpact) && block.IsExplosion();
    GameManager::deleteLastBlockCallback(block);
    if (isBurst) {
        multiPlay.BigBlockExplosion();
    }
}

void GameManagerMulti::calcNormalScoreCallback(const Blocks::BlockList& deleteList,
                                               std::int64_t score, bool dispGetScore) {
    // The room's HUD has no score rows of a single play: the player's own score stands beside
    // the room's.
    if (parts.uiManager && parts.scoreManager) {
        parts.uiManager->SetMultiUserScore(parts.scoreManager->RealNormalScore());
    }
    if (dispGetScore) {
        DispGetScore(deleteList, score);
    }
    // What the player scores without the big block chooses the next one's extra blocks.
    if (parts.blockManager && !parts.blockManager->BigBlock()) {
        multiPlay.WaitBigBlockScore(multiPlay.WaitBigBlockScore() + score);
    }
}

void GameManagerMulti::rewardProc(Blocks::BlockObject& block) {
    const auto* bonus = dynamic_cast<const Blocks::BlockObjectBonus*>(&block);
    if (!bonus || !block.IsBlockType(Blocks::EBlockType::Bonus)) {
        return;
    }
    if (bonus->BonusType() == Blocks::EBonusType::Coin) {
        if (parts.coinManager) {
            parts.coinManager->AddCoin(block, isBonusGame);
        }
        return;
    }
    pointNum += getBonusPoint(block.Size());
    if (parts.uiManager) {
        parts.uiManager->SetBonusPoint(pointNum);
    }
}

std::int32_t GameManagerMulti::getBonusPoint(int size) const {
    if (sizeBonusPoint.empty()) {
        return 0;
    }
    const int last = static_cast<int>(sizeBonusPoint.size()) - 1;
    return sizeBonusPoint[static_cast<std::size_t>(std::clamp(size, 0, last))].Value();
}

void GameManagerMulti::StartBonusGame(const BonusTimeResponse& response) {
    multiPlay.StartBonusGame(response);
    isBonusGame = true;
    if (IsFever()) {
        endFever();
    }
    GetGameTimer().InitLimitTime(multiPlay.CalcBonusGameTime());
    UpdateUITime();
    if (IUIManager* ui = parts.uiManager) {
        ui->ChangeToMultiBonusTimeUI();
    }
    // The main play's time-up ended the touches; the bonus game is played by touch again.
    if (parts.gameInput) {
        parts.gameInput->SetState(IGameInput::EState::Wait);
    }
    if (parts.blockManager) {
        parts.blockManager->StartBonusGame(gameParam->ChestInfos(), multiPlay.CalcChestNum(),
                                           GameMultiPlay::ChestEntryNum);
    }
    SetState(EState::Start);
}

void GameManagerMulti::SetFeverGaugeRate(float rate) {
    if (GameFever* fever = GetGameFever()) {
        fever->SetFeverGaugeRate(rate);
        if (parts.uiManager) {
            parts.uiManager->SetFeverGaugeRate(fever->GetFeverGaugeRate());
        }
    }
}

void GameManagerMulti::AddMultiLog(int userNo, int size) {
    if (parts.uiManager) {
        parts.uiManager->AddMultiLog(userNo, size);
    }
}

void GameManagerMulti::AddCharaBlock(int charaIndex, int size) {
    if (parts.blockManager) {
        parts.blockManager->AddCharaBlock(charaIndex, size);
    }
}

}  // namespace Zavel::Scenes::Game
