/*
 * Runs the board: it steps the effects, blocks, generator and delete queue, and turns selected
 * chains into deletions. UpdateState drives it: the first unpaused call after Init creates the
 * delete queue, and later ones go through moveStep. A chain grows through CheckSelectBlock and
 * SelectBlock in either the Player or the Field list, and SelectListDelete then passes it to the
 * queue. Init must come first, because it stores the parameter, effect and generator pointers the
 * other methods rely on. The line manager is optional and is tested before use.
 */
#include "Scenes/Game/Blocks/BlockManager.h"

#include <algorithm>
#include <utility>

#include "Scenes/Game/Blocks/BlockObjectBomb.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/Blocks/Line/BlockLineManager.h"
#include "engine/core/random.h"

namespace Zavel::Scenes::Game::Blocks {

using EFlags = BlockObject::EFlags;

BlockManager::~BlockManager() {
    // The generator is borrowed from Init's caller, so it is told to finish but is not destroyed
    // here.
    if (generator) {
        generator->Final();
    }
}

void BlockManager::Init(BlockManagerParam& param, BlockEffectManager& effects,
                        IBlockGenerator& blockGenerator) {
    managerParam = &param;
    // Comes before the reads below, so that chain count, layer area and generator are set up from
    // initialised parameters.
    param.Init();
    blockAnyChain.Init();
    blockTouchInfo.Init();
    blockSearch.Init(blockList);
    blockGameParam.Init(param);
    effectManager = &effects;
    effects.Init();
    elapsedTime.Value(0.0f);
    autoChainCount.Value(0);
    needChainCount = param.NeedChainCount();
    defaultLayerAreaSize = param.DefaultLayerAreaSize();
    // The area is kept as its lower corner plus its size: a centre of 0 and a size of 4 on one
    // axis give a range from -2 to 2.
    defaultLayerAreaMin = param.DefaultLayerAreaCenter() - defaultLayerAreaSize * 0.5f;
    generator = &blockGenerator;
    generator->Init(param, blockGameParam, blockList, blockTouchInfo, effects);
    blockChainBonus.Init(0, 0);
    // Going back to Init makes the next unpaused update build a fresh delete manager, also when
    // Init is called again.
    state = EState::Init;
}

// Call after Init: the list callback is kept here, but the other three go straight to the
// generator.
void BlockManager::SetDelegete(BlockObject::Callback cbDelete, BlockObject::Callback cbChangeSize,
                               DeleteListCallback onDeleteList,
                               std::function<void()> cbBossEntryEffect) {
    cbDeleteList = std::move(onDeleteList);
    generator->SetDelegete(std::move(cbDelete), std::move(cbChangeSize));
    generator->SetBossEntryEffectCallback(std::move(cbBossEntryEffect));
}

BlockObject* BlockManager::CreateBigBlock(int size, std::span<const std::int32_t> bonusSize,
                                          int bonusNum) {
    BlockObject* big = generator->CreateBig(size);
    // A size range needs both bounds; tuning without them brings the big block alone.
    if (!big || bonusSize.size() < 2) {
        return big;
    }
    const int low = bonusSize[0];
    // Bounds of 3 and 6 give a spread of 3, and the + 1 below lets the exclusive range reach 6
    // itself. Reversed bounds such as 8 and 5 give a spread of 0, so the blocks all get size 8.
    const int spread = std::max(bonusSize[1] - low, 0);
    for (int i = 0; i < bonusNum; ++i) {
        const int blockSize = low + engine::Random::Shared().Range(0, spread + 1);
        if (BlockObject* block =
                generator->CreateCharaBlock(0, generator->GetCharaIndexRand(), blockSize)) {
            block->Owner().GetTransform().SetLocalPosition({0.0f, 10.0f, 0.0f});
        }
    }
    return big;
}

engine::Vec3 BlockManager::GetBigBlockDestPos() const {
    const BlockObject* center = CenterBlock();
    if (!center) {
        return {};
    }
    engine::Vec3 at = center->Owner().GetTransform().LocalPosition();
    // Half the collider height lifts the point from the middle of the centre block to its top, for
    // a collider centred on the block's position.
    at.y += center->Physics().ColliderHeight() * 0.5f;
    return at;
}

void BlockManager::StartBonusGame(const std::vector<GameChestInfo>& gameChestInfos, int chestNum,
                                  int entryNum) {
    generator->StartBonusGame(gameChestInfos, chestNum, entryNum);
    // Each block's own delete, not the queue: the whole board goes in this one call. A block
    // already on its way out (queued, exploded or dead) goes its own way, so none is deleted and
    // paid twice. A block's delete may call back into the play, so the list is walked by a
    // snapshot.
    constexpr auto leaving =
        EFlags::ReserveDelete | EFlags::Dead | EFlags::DeadWait | EFlags::Explosion;
    // The shuffle list serves as the snapshot, so contents handed out earlier by
    // GetBlockShuffleList are lost. A block's delete must not reach that method, which would
    // refill the list during the walk.
    shuffleBlockList.Clear();
    for (BlockObject* block : blockList.List()) {
        if (!block->IsBlockType(EBlockType::Center) && !block->TestFlag(leaving)) {
            shuffleBlockList.Add(block);
        }
    }
    for (BlockObject* block : shuffleBlockList.List()) {
        block->Delete();
    }
    shuffleBlockList.Clear();
}

void BlockManager::UpdateState(float dt) {
    // The effects keep their own pause, so they are stepped before the board's is looked at.
    effectManager->UpdateState(dt);
    if (isPause) {
        return;
    }
    if (state == EState::Init) {
        // The queue exists from this step on, and movement starts with the next update.
        // SetSelectDeleteBlockDefaultSortingOrder tests for the queue because it may be called
        // before that.
        deleteManager.emplace(bombCancel);
        state = EState::Move;
    } else if (state == EState::Move) {
        moveStep(dt);
    }
}

void BlockManager::moveStep(float dt) {
    // With block updates off, the delete queue, the explosions and the generator stand still,
    // while blocks still get their UpdateState and layer timers.
    if (isUpdateBlocks) {
        deleteManager->Update(blockGameParam.DeleteInterval(), dt);
        takeExplosion();
    }
    updateBlocks(dt);
    if (isUpdateBlocks) {
        // Runs after the queue has been stepped, so the generator sees the last delete index of
        // this same frame.
        generator->Update(deleteManager->LastDeleteIndex(), ElapsedTime(), dt);
    }
    settleBlocks(dt);
    if (lineManager) {
        lineManager->UpdateLines(GetSelectList(ESelecter::Player));
    }
}

// Turns one exploding block per frame into a Field chain of its own. Further blocks keep their
// flag and are found on later frames.
void BlockManager::takeExplosion() {
    for (BlockObject* block : blockList.List()) {
        if (block->TestFlag(EFlags::Explosion)) {
            SelectBlock(ESelecter::Field, block, EChain::Next, false);
            // Cleared after SelectBlock, which skips the touch radius refresh while the flag is
            // set, and before the next frame's scan, which would otherwise take the block again.
            block->ResetFlag(EFlags::Explosion);
            // A list of one block counts as a tap in selectListDelete, so the minimum chain length
            // does not stop it.
            SelectListDelete(ESelecter::Field, false);
            return;
        }
    }
}

void BlockManager::updateBlocks(float dt) {
    const BlockObject* center = CenterBlock();
    // Indexed: a block's update may reach the generator, which appends to the list.
    for (int i = 0; i < blockList.Count(); ++i) {
        BlockObject* block = blockList.Item(i);
        if (block == center) {
            continue;
        }
        if (isUpdateBlocks && center) {
            // Contact with the centre is worked out anew before the block's own update, which can
            // then rely on it. Without a centre, or with updates off, the previous flag stays.
            block->ResetFlag(EFlags::AdjacentCenter);
            if (block->CheckAdjacent(*center)) {
                block->SetFlag(EFlags::AdjacentCenter);
            }
        }
        block->UpdateState(dt);
    }
}

void BlockManager::settleBlocks(float dt) {
    const BlockObject* center = CenterBlock();
    const int defaultLayer = managerParam->DefaultLayer();
    const float wait = managerParam->DefaultLayerSetWait();
    const engine::Vec2 areaMax = defaultLayerAreaMin + defaultLayerAreaSize;
    bool anyExplosion = false;
    for (BlockObject* block : blockList.List()) {
        // The timer call stands last in the condition, so it advances just for blocks that are
        // away from the default layer and are not the centre.
        if (block != center && block->GetLayer() != defaultLayer &&
            block->UpdateLayerTimer(wait, dt)) {
            const engine::Vec2 at = block->Pos();
            // The lower edge belongs to the area and the upper does not: with a minimum of -2 and
            // a size of 4, x = -2 passes and x = 2 fails. A block outside keeps its current layer.
            if (at.x >= defaultLayerAreaMin.x && at.x < areaMax.x &&
                at.y >= defaultLayerAreaMin.y && at.y < areaMax.y) {
                block->SetLayer(defaultLayer);
            }
        }
        anyExplosion = anyExplosion || block->IsExplosion();
    }
    // The count that selectListDelete raises falls back to 0 here once no block is exploding, so
    // explosions that overlap in time go on adding to the same run.
    if (!anyExplosion) {
        rensaNum.Value(0);
    }
}

// Refills and returns one shared list, leaving the board's own order alone. The result holds until
// the next call or until StartBonusGame reuses the list.
BlockList& BlockManager::GetBlockShuffleList() {
    blockList.CopyTo(shuffleBlockList);
    shuffleBlockList.Shuffle();
    return shuffleBlockList;
}

bool BlockManager::IsBlockMove() const {
    for (const BlockObject* block : blockList.List()) {
        if (block->TestFlag(BusyFlags) || block->IsExplosion()) {
            return true;
        }
    }
    return false;
}

void BlockManager::InitBlockLayer(BlockObject& block) {
    if (&block != CenterBlock()) {
        generator->InitBlockLayer(block);
    }
}

void BlockManager::InitBlocksLayer() {
    for (BlockObject* block : blockList.List()) {
        InitBlockLayer(*block);
    }
}

void BlockManager::SetPause(bool pause) {
    isPause = pause;
    // The effects are stepped in UpdateState before isPause is read, so they would keep running
    // without this call.
    effectManager->SetPause(pause);
    for (BlockObject* block : blockList.List()) {
        block->SetPause(pause);
    }
}

void BlockManager::SetBlockUpdate(bool isUpdateBlock) {
    isUpdateBlocks = isUpdateBlock;
    for (BlockObject* block : blockList.List()) {
        block->SetUpdateState(isUpdateBlock);
    }
}

void BlockManager::SetMovieSkillProperty(bool isMovie) {
    for (BlockObject* block : blockList.List()) {
        block->SetMovieProperty(isMovie);
    }
    effectManager->SetMovie(isMovie);
}

void BlockManager::ChangeBlocksSkillBaseSortingOrder(int order) {
    for (BlockObject* block : blockList.List()) {
        block->SetSkillBaseSortingOrder(order);
    }
}

// A chain can be in the player's selection, in the list being handed over or already in the queue,
// so the three places are covered in turn.
void BlockManager::SetSelectDeleteBlockDefaultSortingOrder() {
    for (BlockObject* block : GetSelectList(ESelecter::Player).List()) {
        block->SetDefaultSortingOrder();
    }
    for (BlockObject* block : deleteList.List()) {
        block->SetDefaultSortingOrder();
    }
    if (deleteManager) {
        deleteManager->ForEachQueued([](BlockObject& block) { block.SetDefaultSortingOrder(); });
    }
}

void BlockManager::SetSkillActiveSortingOrder(GameSortingOrder order) {
    ChangeBlocksSkillBaseSortingOrder(static_cast<int>(order));
    if (lineManager) {
        lineManager->SetSkillBaseSortingOrder(order);
    }
}

void BlockManager::SetBlockSleep(bool isSleep) {
    for (BlockObject* block : blockList.List()) {
        block->SetSleep(isSleep);
    }
}

void BlockManager::SetSpriteEnable(bool set) {
    for (BlockObject* block : blockList.List()) {
        block->Sprite().SetEnable(set);
    }
}

void BlockManager::StartFever() {
    // The generator was given these parameters in Init, so they switch first and already read as
    // fever when the generator and the blocks are told.
    blockGameParam.SetFever(true);
    generator->StartFever();
    for (BlockObject* block : blockList.List()) {
        block->StartFever();
    }
}

void BlockManager::EndFever() {
    blockGameParam.SetFever(false);
    generator->EndFever();
    for (BlockObject* block : blockList.List()) {
        block->EndFever();
    }
}

// Tells what touching a block would do, without changing the selection. Next returns the touched
// block, but Back returns the chain's last block, the one to be dropped. A null block, or one
// reserved for deletion, gives the default result.
BlockManager::ResultSelectBlock BlockManager::CheckSelectBlock(ESelecter selecter,
                                                               BlockObject* block) const {
    if (!block || block->TestFlag(EFlags::ReserveDelete)) {
        return {};
    }
    const auto& list = selectList[static_cast<std::size_t>(selecter)];
    const EChain chain = checkChain(list, *block);
    switch (chain) {
        case EChain::Back:
            return {chain, list.LastObject()};
        case EChain::Next:
            return {chain, block};
        default:
            return {};
    }
}

BlockManager::EChain BlockManager::checkChain(const BlockList& list, BlockObject& candidate) const {
    if (list.Count() == 0) {
        return EChain::Next;
    }
    const BlockObject* last = list.LastObject();
    const bool anyChain = blockAnyChain.IsEnable();
    if (!last->CheckChain(candidate, anyChain) || !last->CheckAdjacent(candidate)) {
        return EChain::None;
    }
    if (candidate.TestFlag(EFlags::Select)) {
        // Touching a selected block steps back only if it sits just before the last one: in A, B,
        // C, touching B gives Back and touching A gives None.
        const bool beforeLast = list.Count() > 1 && list.Item(list.Count() - 2) == &candidate;
        return beforeLast ? EChain::Back : EChain::None;
    }
    if (!anyChain) {
        return EChain::Next;
    }
    // Any-chain mode has a check of its own, which gets the count before the candidate is added.
    return blockAnyChain.Check(list.Count()) ? EChain::Next : EChain::None;
}

// Expects the chain and block as CheckSelectBlock returned them. For Back that is the last entry,
// because the block passed in is reset while the last entry is removed.
void BlockManager::SelectBlock(ESelecter selecter, BlockObject* block, EChain chain,
                               bool pointEnable) {
    auto& list = GetSelectList(selecter);
    BlockLineManager* line = selecter == ESelecter::Player ? lineManager : nullptr;
    if (chain == EChain::Next) {
        // Called before Add, while LastObject is still the block that comes before this one in the
        // chain.
        block->Select(true, list.LastObject());
        list.Add(block);
        if (line && pointEnable) {
            line->AddPoint(*block, list.LastIndex());
        }
    } else if (chain == EChain::Back) {
        block->ResetSelect();
        if (list.Count() >= 2) {
            list.RemoveAt(list.LastIndex());
        }
        if (line) {
            line->SubPoint();
        }
    }
    BlockObject* last = list.LastObject();
    if (last && !last->TestFlag(EFlags::Explosion)) {
        updateTouchRadius(last);
    }
}

// Empties the list but leaves the blocks' own select state as it is, which suits blocks already
// handed to the queue. ResetSelectList resets the blocks first and then calls this.
void BlockManager::ClearSelectList(ESelecter selecter) {
    GetSelectList(selecter).Clear();
    if (selecter == ESelecter::Player && lineManager) {
        lineManager->Clear();
    }
}

void BlockManager::SetReserveCancel(bool cancel) {
    if (lineManager) {
        lineManager->SetColor(!cancel);
    }
}

void BlockManager::ResetSelectList(ESelecter selecter) {
    auto& list = GetSelectList(selecter);
    for (BlockObject* block : list.List()) {
        block->ResetSelect();
    }
    ClearSelectList(selecter);
}

void BlockManager::ResetSelectListAll() {
    ResetSelectList(ESelecter::Player);
    ResetSelectList(ESelecter::Field);
}

void BlockManager::updateTouchRadius(BlockObject* last) {
    int charaIndex = -1;
    if (last && last->IsBlockType(EBlockType::Center)) {
        // When the chain's last block is the centre, the character of the player's first block
        // decides what can be touched next. With no chain the index stays -1.
        const BlockObject* first = GetSelectList(ESelecter::Player).Count() > 0
                                       ? GetSelectList(ESelecter::Player).Item(0)
                                       : nullptr;
        charaIndex = first ? first->CharaIndex() : -1;
    } else if (last && last->IsCharaBlock()) {
        charaIndex = last->CharaIndex();
    }
    blockTouchInfo.SetTouchCharaIndex(charaIndex);
    for (BlockObject* block : blockList.List()) {
        block->UpdateTouchRadius(blockTouchInfo.IsTouchSelectBlock(*block));
        // Each block is switched off first, so at most one holds the changed distance afterwards:
        // the centre or the last block, depending on the parameter, and then only while the centre
        // is selected.
        block->UpdateAdjacentDistance(false);
    }
    BlockObject* center = CenterBlock();
    BlockObject* switching = managerParam->AdjacentDistanceCenterOnly() ? center : last;
    if (switching) {
        switching->UpdateAdjacentDistance(center && center->TestFlag(EFlags::Select));
    }
}

void BlockManager::SearchTouchBlocks(BlockObject* selectBlock) {
    InitBlocksAnimation();
    const int count = GetSelectList(ESelecter::Player).Count();
    // When the any-chain check fails no guide is drawn, but the animations of the previous guide
    // have already been reset above.
    if (blockAnyChain.IsEnable() && !blockAnyChain.Check(count)) {
        return;
    }
    // A bomb's guide is what it would hit; a chain's is what it could reach.
    const auto* bomb = dynamic_cast<const BlockObjectBomb*>(selectBlock);
    const auto& reachable =
        bomb ? blockSearch.SearchChainBomb(*bomb)
             : blockSearch.SearchChainEasy(selectBlock, blockAnyChain.IsEnable());
    for (int i = 1; i < reachable.Count(); ++i) {
        BlockObject* block = reachable.Item(i);
        // An exploding block keeps its animation but still gets the guide flag.
        if (!block->IsExplosion()) {
            block->SetAnimeState(EBlockAnime::Shine);
        }
        block->SetFlag(EFlags::Guide);
    }
}

void BlockManager::SearchAutoSelect(BlockObject* baseBlock) {
    if (!baseBlock || !baseBlock->IsCharaBlock()) {
        return;
    }
    // The old chain is dropped before the base block is tested, so a block that cannot be selected
    // leaves an empty selection. A base that is null or no character block has returned earlier
    // and leaves the chain alone.
    ResetSelectList(ESelecter::Player);
    if (!baseBlock->IsSelectOK()) {
        return;
    }
    const auto& found = blockSearch.SearchChainEasy(baseBlock, blockAnyChain.IsEnable());
    auto& list = GetSelectList(ESelecter::Player);
    // Walked from the back, so the block found last starts the chain and the one found first ends
    // it.
    for (int i = found.LastIndex(); i >= 0; --i) {
        BlockObject* block = found.Item(i);
        if (block->IsCharaBlock()) {
            block->Select(true, list.LastObject());
            list.Add(block);
            if (lineManager) {
                lineManager->AddPoint(*block, list.LastIndex());
            }
        }
    }
}

void BlockManager::InitBlocksAnimation() {
    for (BlockObject* block : blockList.List()) {
        if (!block->TestFlag(BusyFlags) && !block->IsAnimeState(EBlockAnime::Explosion)) {
            block->InitAnimation();
        }
    }
}

void BlockManager::DispChainNum(BlockObject* block) {
    if (!block || block->IsBlockType(EBlockType::Bomb)) {
        return;
    }
    const auto& list = GetSelectList(ESelecter::Player);
    // The centre adds nothing to CalcSize but is included in the count that the chain bonus is
    // looked up with.
    effectManager->DispChainNum(*block, list.CalcSize() + CheckChainBonus(list.Count()),
                                blockGameParam.SizeMax());
}

void BlockManager::SetMiniBlockInfo(BlockObject& block, int blockIndex,
                                    const BlockList& deleteList) {
    block.SetMiniBlockInfo(blockIndex, deleteList,
                           blockGameParam.DeleteInterval() + managerParam->MiniBlockDelayTime());
}

void BlockManager::SetMiniBlockInfo(BlockObject& block, int blockIndex, engine::Vec3 destPos) {
    auto& random = engine::Random::Shared();
    const float spread = managerParam->MiniBlockRand();
    const float r1 = random.Range(0.0f, 1.0f);
    const float r2 = random.Range(0.0f, 1.0f);
    // Subtracting 0.5 centres the scatter on the target: with a spread of 2, x and y each move by
    // at most 1 either way.
    const engine::Vec3 pos{destPos.x + (r1 - 0.5f) * spread, destPos.y + (r2 - 0.5f) * spread,
                           destPos.z};
    block.SetMiniBlockInfo(blockIndex, pos, managerParam->MiniBlockMoveTime());
}

void BlockManager::TouchEndProc() {
    updateTouchRadius(nullptr);
    InitBlocksAnimation();
    effectManager->ResetChainNum();
}

// The selection ends up empty either way. After a refusal the blocks' select state is reset as
// well, so they can be chosen again.
bool BlockManager::SelectListDelete(ESelecter selecter, bool enableInterval,
                                    const ReplenishBonusSize& replenishBonusSize) {
    const bool deleted = selectListDelete(selecter, enableInterval, replenishBonusSize);
    if (deleted) {
        ClearSelectList(selecter);
    } else {
        ResetSelectList(selecter);
    }
    return deleted;
}

bool BlockManager::selectListDelete(ESelecter selecter, bool enableInterval,
                                    const ReplenishBonusSize& replenishBonusSize) {
    auto& list = GetSelectList(selecter);
    if (list.Count() == 0) {
        return false;
    }
    const int bombs = list.SearchBlockType(EBlockType::Bomb);
    if (list.Count() == 1) {
        BlockObject* tapped = list.Item(0);
        const auto* chara = dynamic_cast<const BlockObjectChara*>(tapped);
        // A tap on a mid-boss that is not exploding is turned down: it plays NoSelect and stays on
        // the board.
        if (tapped->IsBlockType(EBlockType::Chara) && chara && chara->IsMidBoss() &&
            !tapped->IsExplosion()) {
            tapped->SetAnimeState(EBlockAnime::NoSelect);
            return false;
        }
        tapped->SetFlag(EFlags::NoInterval | EFlags::TapImpact);
        // CheckExplosionBonus turns down blocks that carry these stop flags, so they are cleared
        // to let a tapped block qualify below.
        tapped->ResetFlag(EFlags::ExplosionStop | EFlags::SkillExplosionStop);
    } else if (list.Count() < needChainCount) {
        return false;
    }
    deleteList.Clear();
    bool exploding = false;
    // Indexed: a bomb's callback appends what it hits to the delete list, not to the selection.
    for (int i = 0; i < list.Count(); ++i) {
        BlockObject* block = list.Item(i);
        // One bomb anywhere in the selection removes the interval for all of its blocks, which is
        // why the bombs are counted before the loop.
        if (bombs > 0 || !enableInterval) {
            block->SetFlag(EFlags::NoInterval);
        }
        deleteList.Add(block);
        block->AddDeleteListCallback(*this);
        exploding = CheckExplosionBonus(*block) || exploding;
    }
    if (exploding) {
        // Rises by one for each deletion, however many of its blocks explode.
        rensaNum.Value(rensaNum.Value() + 1);
    }
    if (deleteList.Count() > 0) {
        if (cbDeleteList) {
            cbDeleteList(deleteList, replenishBonusSize);
        }
        // Counted again after the callback: if the list is empty by now, nothing is queued, yet
        // the method still returns true and the selection is cleared.
        if (deleteList.Count() > 0) {
            // The index comes from the chain's total size, so its blocks share one crash effect.
            const int crash = effectManager->GetCrashEffectIndex(deleteList.CalcSize());
            for (BlockObject* block : deleteList.List()) {
                block->CrashEffectIndex(crash);
            }
            addDeleteManagerList(selecter, deleteList);
        }
    }
    deleteList.Clear();
    return true;
}

void BlockManager::addDeleteManagerList(ESelecter selecter, BlockList& list) {
    auto& other =
        GetSelectList(selecter == ESelecter::Player ? ESelecter::Field : ESelecter::Player);
    const int before = other.Count();
    for (BlockObject* block : list.List()) {
        block->ReserveDelete();
        // A block may be selected in both lists. It leaves the other one here so that it can't be
        // queued again from there; its own list is emptied later by SelectListDelete.
        other.Remove(block);
    }
    // Blocks taken out of the player's chain: its line joins what is left.
    if (selecter == ESelecter::Field && lineManager && other.Count() != before) {
        lineManager->Reset(other);
    }
    deleteManager->AddDeleteList(selecter, list);
}

bool BlockManager::CheckExplosionBonus(const BlockObject& block) const {
    return block.TypeParam().EnableExplosionBonus() &&
           !block.TestFlag(EFlags::SkillImpact | EFlags::ExplosionStop |
                           EFlags::SkillExplosionStop) &&
           block.IsExplosionSize();
}

void BlockManager::ProcExplosionBonus(BlockObject& block, int chain, int skillBonusSize,
                                      const ReceiveCallback& cbReceive) {
    // Worked out once before the loop, so the receivers are all offered the same bonus.
    const int bonus = managerParam->GetExplosionBonusSize(block, chain) + skillBonusSize;
    const bool show = block.IsBlockType(EBlockType::Boss);
    const engine::Vec2 at = block.Pos();
    for (BlockObject* receiver : blockList.List()) {
        if (receiver == &block) {
            continue;
        }
        const engine::Vec2 d = receiver->Pos() - at;
        const float reach = receiver->ExplosionBonusDistance() + block.ExplosionBonusDistance();
        // Squares are compared to avoid a root, and a distance equal to the reach is already too
        // far: distances of 1 and 2 reach 3, so a receiver exactly 3 away is skipped.
        if (d.x * d.x + d.y * d.y >= reach * reach || !receiver->IsReceiveExplosionBonus(block)) {
            continue;
        }
        // The flags are set before ReceiveExplosionBonus, so they are in place when the receiver
        // handles the bonus.
        receiver->SetFlag(EFlags::ExplosionBonus);
        if (block.TestFlag(EFlags::LastBonusExplosion)) {
            receiver->SetFlag(EFlags::LastBonusExplosionReceive);
        }
        // The bonus call must stay on the left of &&, so that it runs for explosions without a
        // bomb too. Its result only decides whether the bomb mark is passed on.
        if (receiver->ReceiveExplosionBonus(bonus, show) && block.TestFlag(EFlags::BombImpact)) {
            receiver->SetFlag(EFlags::BombImpact);
        }
        if (cbReceive) {
            // Runs inside the walk over the board's list, so the callback must not add or remove
            // blocks there.
            cbReceive(*receiver);
        }
    }
}

}  // namespace Zavel::Scenes::Game::Blocks
