#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Common/Utility/CryptoFloat.h"
#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Blocks/BlockAnyChain.h"
#include "Scenes/Game/Blocks/BlockChainBonus.h"
#include "Scenes/Game/Blocks/BlockDeleteManager.h"
#include "Scenes/Game/Blocks/BlockEffectManager.h"
#include "Scenes/Game/Blocks/BlockGameParam.h"
#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockManagerParam.h"
#include "Scenes/Game/Blocks/BlockSearch.h"
#include "Scenes/Game/Blocks/BlockTouchInfo.h"
#include "Scenes/Game/Blocks/IBlockGenerator.h"
#include "Scenes/Game/ESelecter.h"
#include "engine/core/component.h"

namespace Zavel::Scenes::Game::Blocks {

// The board of one play: every block, the selection lists, the delete queues, and the rules that
// grow a chain from a touch and delete it. Stepped once per frame by the play flow.
class BlockLineManager;

class BlockManager : public engine::Component {
public:
    enum class EState { Wait = 0, Init = 1, Move = 2 };
    enum class EChain { Back = -1, None = 0, Next = 1 };
    struct ResultSelectBlock {
        EChain Chain = EChain::None;
        BlockObject* Block = nullptr;
    };
    using ReplenishBonusSize = IBlockGenerator::ReplenishBonusSize;
    // The play flow's handler of a deleted list; its result is the list's score.
    using DeleteListCallback =
        std::function<std::int64_t(BlockList& deleteList, const ReplenishBonusSize& bonusSize)>;
    using ReceiveCallback = std::function<void(BlockObject&)>;

    ~BlockManager() override;

    // Object-template settings, before Init.
    void SetBombCancel(bool bombCancel) { this->bombCancel = bombCancel; }

    void Init(BlockManagerParam& param, BlockEffectManager& effects, IBlockGenerator& generator);
    void SetDelegete(BlockObject::Callback cbDelete, BlockObject::Callback cbChangeSize,
                     DeleteListCallback cbDeleteList, std::function<void()> cbBossEntryEffect = {});
    void UpdateState(float dt);
    void SetState(EState newState) { state = newState; }
    EState State() const { return state; }

    BlockList& GetBlockList() { return blockList; }
    const BlockList& GetBlockList() const { return blockList; }
    BlockList& GetDeleteList() { return deleteList; }
    BlockList& GetSelectList(ESelecter selecter) {
        return selectList[static_cast<std::size_t>(selecter)];
    }
    // Every block in a fresh shuffled order; the same list object on every call.
    BlockList& GetBlockShuffleList();
    BlockObject* CenterBlock() const { return generator ? generator->CenterBlock() : nullptr; }
    BlockObject* BigBlock() const { return generator ? generator->BigBlock() : nullptr; }
    const BlockGameParam& GetBlockGameParam() const { return blockGameParam; }
    BlockGameParam& GetBlockGameParam() { return blockGameParam; }
    const BlockTouchInfo& GetBlockTouchInfo() const { return blockTouchInfo; }
    const BlockDeleteManager* GetDeleteManager() const {
        return deleteManager ? &*deleteManager : nullptr;
    }
    int NeedChainCount() const { return needChainCount; }
    int CheckChainBonus(int chainCount) const { return blockChainBonus.GetChainBonus(chainCount); }
    float ElapsedTime() const { return elapsedTime.Value(); }
    void ElapsedTime(float seconds) { elapsedTime.Value(seconds); }
    int RensaNum() const { return rensaNum.Value(); }
    // True while any block is busy or at explosion size.
    bool IsBlockMove() const;

    // Generation and change, carried out by the generator.
    void AddCharaBlock(int charaIndex, int size) { generator->AddCharaBlock(charaIndex, size); }
    bool FirstReplenishBlock(engine::Vec2 position) {
        return generator->FirstReplenishBlock(position);
    }
    BlockObject* CreateCharaBlock(int checkNum, int charaIndex, int setSize) {
        return generator->CreateCharaBlock(checkNum, charaIndex, setSize);
    }
    void SetReplenishBlock(BlockObject& block, const ReplenishBonusSize& bonusSize) {
        generator->SetReplenishBlock(block, bonusSize);
    }
    void SetBatchReplenish(const ReplenishBonusSize& bonusSize) {
        generator->SetBatchReplenish(bonusSize);
    }
    void ChangeCharaBlock(BlockObject& block, int charaIndex) {
        generator->ChangeCharaBlock(block, charaIndex);
    }
    void ChangeCharaBlockImmediate(BlockObjectChara& block, int charaIndex,
                                   GameSortingOrder overrideEffectSortingOrder) {
        generator->ChangeCharaBlockImmediate(block, charaIndex, overrideEffectSortingOrder);
    }
    BlockObjectBomb* CreateBombBlock(const std::string& bombId, const engine::Transform& trans) {
        return generator->CreateBombBlock(bombId, trans);
    }
    BlockObjectBomb* ChangeBombBlockImmediate(BlockObject& block, const std::string& bombId) {
        return generator->ChangeBombBlockImmediate(block, bombId);
    }
    // The room play's big block: alone, or followed by bonusNum blocks of random characters
    // whose sizes lie in bonusSize's two bounds, dropped from above the field. None when the play
    // has no character to dress it.
    BlockObject* CreateBigBlock(int size) { return generator->CreateBig(size); }
    BlockObject* CreateBigBlock(int size, std::span<const std::int32_t> bonusSize, int bonusNum);
    // Where the big block lands: on top of the Center; the origin without one.
    engine::Vec3 GetBigBlockDestPos() const;
    void SetBigBlockExplosionSize(int size) { generator->SetBigBlockExplosionSize(size); }
    // A chain's last block takes the chain's kind: it stays on the board as its new self.
    void ChangeBigBlock(BlockObject& block) { generator->ChangeBigBlock(block); }
    void ChangeBonusBlock(BlockObject& block, EBonusType bonusType) {
        generator->ChangeBonusBlock(block, bonusType);
    }
    void StopBossCreate() { generator->StopBossCreate(); }
    int GetCharaIndexRand() { return generator->GetCharaIndexRand(); }
    int GetCharaIndex(const std::string& charaId) const {
        return generator->GetCharaIndex(charaId);
    }
    void InitBlockLayer(BlockObject& block);
    void InitBlocksLayer();

    // Whole-board switches.
    void SetPause(bool pause);
    bool IsPause() const { return isPause; }
    void SetBlockUpdate(bool isUpdateBlock);
    bool IsUpdateBlocks() const { return isUpdateBlocks; }
    void SetBlockSleep(bool isSleep);
    // Every block's pictures shown or hidden: the first fill stays hidden until the count-down.
    void SetSpriteEnable(bool set);
    // A skill's cut-in movie plays over the board: every block and effect draws for it.
    void SetMovieSkillProperty(bool isMovie);
    // Every block of the board draws in a skill's band from `order`; InvalidOrder ends it.
    void ChangeBlocksSkillBaseSortingOrder(int order);
    // The player's selection and every block on its way out drop to their default orders, below
    // a skill's movie and fade.
    void SetSelectDeleteBlockDefaultSortingOrder();
    // A timed skill's band for the blocks and the chain line, for as long as it is in force.
    void SetSkillActiveSortingOrder(GameSortingOrder order);

    // Phase and skill hooks.
    void StartFever();
    void EndFever();
    void StartLastBonus() { blockGameParam.StartLastBonus(); }
    // The bonus game clears the board at once, Center aside, for the bonus blocks to come.
    void StartBonusGame(const std::vector<GameChestInfo>& gameChestInfos, int chestNum,
                        int entryNum);
    void StartAnyChain(int charaIndex, int chainNum) { blockAnyChain.Start(charaIndex, chainNum); }
    void EndAnyChain(int charaIndex) { blockAnyChain.End(charaIndex); }
    bool IsAnyChain() const { return blockAnyChain.IsEnable(); }
    void StartAutoChain() { autoChainCount.Value(autoChainCount.Value() + 1); }
    void EndAutoChain() { autoChainCount.Value(autoChainCount.Value() - 1); }
    int AutoChainCount() const { return autoChainCount.Value(); }
    bool IsAutoChain() const { return autoChainCount.Value() > 0; }

    // Selection.
    ResultSelectBlock CheckSelectBlock(ESelecter selecter, BlockObject* block) const;
    // The player's selection draws its chain line when pointEnable is set and the board has one.
    void SelectBlock(ESelecter selecter, BlockObject* block, EChain chain, bool pointEnable);
    void ClearSelectList(ESelecter selecter);
    // The chain line of the player's selection; none while the board runs headless.
    void SetLineManager(BlockLineManager* manager) { lineManager = manager; }
    // A touch that will cancel shows its line in the cancel colour.
    void SetReserveCancel(bool cancel);
    void ResetSelectList(ESelecter selecter);
    void ResetSelectListAll();
    void SearchTouchBlocks(BlockObject* selectBlock);
    void SearchAutoSelect(BlockObject* baseBlock);
    const BlockList& SearchChainEasy(BlockObject* baseBlock, bool isAnyChain,
                                     const BlockSearch::Filter& filter = {}) {
        return blockSearch.SearchChainEasy(baseBlock, isAnyChain, filter);
    }
    void InitBlocksAnimation();
    void DispChainNum(BlockObject* block);
    // The big block's overlay; the generator shows it as the big block comes and ends it as it
    // leaves.
    void DispBigBlockEffect(BlockObject& block) { effectManager->DispBigBlockEffect(block); }
    void ReleaseBigBlockEffect() { effectManager->ReleaseBigBlockEffect(); }
    // The size a block reached, shown as a number over it.
    void DispGetSize(const BlockObject& block) { effectManager->DispGetSize(block, block.Size()); }
    void TouchEndProc();
    // Mini-block flights of a deleted list: a chain block's to the next block, landing one
    // delay after that block's own deletion; a tapped block's to a point, spread at random.
    void SetMiniBlockInfo(BlockObject& block, int blockIndex, const BlockList& deleteList);
    void SetMiniBlockInfo(BlockObject& block, int blockIndex, engine::Vec3 destPos);

    // Deletion and explosions. A release that fails resets the selection.
    bool SelectListDelete(ESelecter selecter, bool enableInterval,
                          const ReplenishBonusSize& replenishBonusSize = {});
    bool CheckExplosionBonus(const BlockObject& block) const;
    void ProcExplosionBonus(BlockObject& block, int chain, int skillBonusSize,
                            const ReceiveCallback& cbReceive = {});

private:
    EChain checkChain(const BlockList& list, BlockObject& candidate) const;
    void updateTouchRadius(BlockObject* last);
    bool selectListDelete(ESelecter selecter, bool enableInterval,
                          const ReplenishBonusSize& replenishBonusSize);
    void addDeleteManagerList(ESelecter selecter, BlockList& list);
    void moveStep(float dt);
    void takeExplosion();
    void updateBlocks(float dt);
    void settleBlocks(float dt);

    BlockManagerParam* managerParam = nullptr;
    bool bombCancel = false;
    BlockEffectManager* effectManager = nullptr;
    IBlockGenerator* generator = nullptr;
    BlockList blockList;
    BlockList shuffleBlockList;
    std::optional<BlockDeleteManager> deleteManager;
    BlockAnyChain blockAnyChain;
    BlockTouchInfo blockTouchInfo;
    BlockGameParam blockGameParam;
    BlockChainBonus blockChainBonus;
    EState state = EState::Wait;
    std::array<BlockList, SelecterCount> selectList;
    BlockList deleteList;
    Zavel::Common::Utility::CryptoFloat elapsedTime{0.0f};
    BlockSearch blockSearch;
    Zavel::Common::Utility::CryptoInt autoChainCount{0};
    int needChainCount = 0;
    Zavel::Common::Utility::CryptoInt rensaNum{0};
    bool isUpdateBlocks = false;
    bool isPause = false;
    engine::Vec2 defaultLayerAreaMin;
    engine::Vec2 defaultLayerAreaSize;
    DeleteListCallback cbDeleteList;
    BlockLineManager* lineManager = nullptr;
};

}  // namespace Zavel::Scenes::Game::Blocks
