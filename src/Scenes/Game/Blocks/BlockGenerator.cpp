/*
 * Makes, places, changes and removes the blocks of a play. A new block passes through take, which
 * asks the limit and the pool, then createInit, which enters it in the list and the count, then
 * its kind's Init and finishCreate; remove undoes the entry. Update clears dead blocks first, then
 * makes added characters, due refills and the boss. The opening fill runs apart from this, one
 * step per FirstReplenishBlock call. Init has to run before blocks are made, since it sets up the
 * list, the pool and the parameters they use.
 */
#include "Scenes/Game/Blocks/BlockGenerator.h"

#include <algorithm>
#include <cmath>

#include "Common/Error/ServerLog.h"
#include "Scenes/Game/Blocks/BlockCharaDraw.h"
#include "Scenes/Game/Blocks/BlockGeneratePos.h"
#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockManagerParam.h"
#include "Scenes/Game/Blocks/BlockObjectBig.h"
#include "Scenes/Game/Blocks/BlockObjectBomb.h"
#include "Scenes/Game/Blocks/BlockObjectBonus.h"
#include "Scenes/Game/Blocks/BlockObjectBoss.h"
#include "Scenes/Game/Blocks/BlockObjectCenter.h"
#include "Scenes/Game/Blocks/BlockObjectChara.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/Blocks/BlockSkillParamCheck.h"
#include "Scenes/Game/Blocks/BlockTextureManager.h"
#include "Scenes/Game/Blocks/BlockTouchInfo.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game::Blocks {

using Zavel::Common::Error::ServerLog;
using EMode = BlockGeneratorPlay::EMode;

BlockGenerator::BlockGenerator(const BlockGeneratorParam& generatorParam,
                               const BlockTypeParams& typeParams, BlockGeneratorPlay play)
    : generatorParam(generatorParam), blockTypeParams(typeParams), play(std::move(play)) {}

// The list, touch info, effects and game parameters are kept by address, so they have to outlive
// the generator's use of them.
void BlockGenerator::Init(const BlockManagerParam& managerParam, const BlockGameParam& gameParam,
                          BlockList& list, const BlockTouchInfo& touchInfo,
                          BlockEffectManager& effects) {
    blockList = &list;
    blockTouchInfo = &touchInfo;
    effectManager = &effects;
    const bool isMulti = play.mode == EMode::Multi;
    // The limits come first: the pool below is sized by AllBlockMax, and the opening plan takes
    // its length from the Normal entry.
    limits.Init(generatorParam, isMulti);
    activeBlockNum = 0;
    elapsedTime.Value(0.0f);
    exclusionCharaIndex.Value(-1);
    charaNum = static_cast<int>(play.charas.size());
    isBonusGame.Value(false);
    // -1 stands for no chance given, which differs from a chance of 0; SkillPassiveInfoChanged
    // keeps the same rule.
    passiveMainCharaIndexProb.Value(-1);
    activeSkillMainCharaIndexProb.Value(-1);
    passiveChainDistRate.Value(1.0f);
    objectPool.Init(blockTypeParams, limits.AllBlockMax(), play.dress);

    replenishCharaIndexArray.clear();
    // In multiplayer play the last character is left out of the refill: with five characters,
    // indices 0 to 3 are candidates. Those without isReplenish drop out as well.
    const int replenishCharas = isMulti ? charaNum - 1 : charaNum;
    for (int i = 0; i < replenishCharas; ++i) {
        if (play.charas[static_cast<std::size_t>(i)].isReplenish) {
            replenishCharaIndexArray.push_back(i);
        }
    }
    blockExplosionSize.Init(managerParam.GetBlockBaseParam(), blockTypeParams);
    // Needs the explosion sizes from the line before, since the plan caps its bonuses by the Chara
    // size. The character count passed is that of the refill candidates, not of the whole team.
    blockFirstReplenish.Init(generatorParam, blockExplosionSize.GetExplosionSize(EBlockType::Chara),
                             play.abilities, limits.Get(AddParamType::Normal).maxBlockNum,
                             static_cast<int>(replenishCharaIndexArray.size()));
    firstReplenishInfoIndex = 0;
    addCharaInfo.Init();
    // The callback holds this generator's address, so the generator must stay where it is for as
    // long as blockReplenish may call it.
    blockReplenish.Init(
        generatorParam.ReplenishDelayTime(),
        [this](int num, engine::Vec3 pos, int bonus) { replenish(num, pos, bonus); });
    // Multiplayer play is left without a chest manager, and createDueChest then reports no chest.
    // The reset also drops the manager of an earlier Init.
    chestManager.reset();
    if (!isMulti) {
        chestManager.emplace();
        chestManager->Init(static_cast<int>(play.chests.size()), SingleChestEntryNum);
        for (std::size_t i = 0; i < play.chests.size(); ++i) {
            chestManager->SetChestInfo(static_cast<int>(i), play.chests[i], 1);
        }
    }
    bossInfo.reset();
    if (play.mode == EMode::Boss) {
        // Create may yield nothing even in Boss mode; the code then goes on without a boss, and
        // updateBoss returns at once.
        bossInfo = BlockGeneratorBossInfo::Create(play.boss);
        if (bossInfo) {
            blockExplosionSize.SetBossBlockExplosionSize(bossInfo->MaxSize());
        }
    }
    buildInitParams(managerParam, gameParam);
}

void BlockGenerator::buildInitParams(const BlockManagerParam& managerParam,
                                     const BlockGameParam& gameParam) {
    const BlockBaseParam& base = managerParam.GetBlockBaseParam();
    // Both addresses are kept because StartBonusGame may have to build further chest parameters
    // long after Init.
    baseParam = &base;
    blockGameParam = &gameParam;
    charaInitParams.clear();
    for (int i = 0; i < charaNum; ++i) {
        const auto& chara = play.charas[static_cast<std::size_t>(i)];
        // The position in this vector is the character index that the create and change methods
        // look up, so the order must match play.charas. Each entry sits behind a unique_ptr, so
        // its address holds while the vector grows.
        charaInitParams.push_back(std::make_unique<BlockInitParamChara>(
            base, gameParam, EBlockType::Chara, chara.charaId, i, chara.category, chara.isMidBoss,
            DropAbsentCharas(chara.skillParam, i, charaNum)));
    }
    bombInitParamDict.clear();
    for (const BlockBombParam& bomb : play.bombs) {
        bombInitParamDict[bomb.BombId()] =
            std::make_unique<BlockInitParamBomb>(base, gameParam, bomb);
    }
    centerInitParam = std::make_unique<BlockInitParam>(base, gameParam, EBlockType::Center,
                                                       BlockOrder::OtherOrder);
    bossInitParam =
        std::make_unique<BlockInitParam>(base, gameParam, EBlockType::Boss, BlockOrder::OtherOrder);
    chestInitParamDict.clear();
    for (const GameChestInfo& chest : play.chests) {
        chestInitParamDict[chest.ChestId()] =
            std::make_unique<BlockInitParamChest>(base, gameParam, chest.ChestId(), chest.Hp());
    }
    bigInitParam.reset();
    // Without characters there is no big block parameter: CreateBig then returns null and
    // ChangeBigBlock does nothing.
    if (charaNum > 0) {
        const auto& last = play.charas.back();
        bigInitParam = std::make_unique<BlockInitParamChara>(
            base, gameParam, EBlockType::Big, last.charaId, charaNum - 1, last.category,
            last.isMidBoss, BlockSkillParam{});
    }
    for (std::size_t b = 0; b < bonusInitParams.size(); ++b) {
        bonusInitParams[b] =
            std::make_unique<BlockInitParamBonus>(base, gameParam, static_cast<EBonusType>(b));
    }
    // Has to come last, as it walks the parameters built above.
    setSpriteSets();
}

void BlockGenerator::setSpriteSets() {
    const BlockTextureManager* textures = play.textures;
    if (!textures) {
        return;
    }
    for (int i = 0; i < charaNum; ++i) {
        charaInitParams[static_cast<std::size_t>(i)]->SetSpriteSet(&textures->GetBlockSpriteSet(i));
    }
    // The big block wears the last character's pictures.
    if (bigInitParam) {
        bigInitParam->SetSpriteSet(&textures->GetBlockSpriteSet(charaNum - 1));
    }
    for (auto& [bombId, param] : bombInitParamDict) {
        param->SetSpriteSet(textures->FindBombSpriteSet(bombId));
    }
    bossInitParam->SetSpriteSet(textures->GetBossSpriteSet());
    for (const GameChestInfo& chest : play.chests) {
        // The entry exists, since buildInitParams made one for each chest of the play; operator[]
        // would otherwise insert a null pointer. Parameters are keyed by chest id, but the
        // pictures are looked up by image id.
        chestInitParamDict[chest.ChestId()]->SetSpriteSet(
            textures->FindChestSpriteSet(chest.ImageId()));
    }
    for (std::size_t b = 0; b < bonusInitParams.size(); ++b) {
        bonusInitParams[b]->SetSpriteSet(&textures->GetBonusSpriteSet(static_cast<EBonusType>(b)));
    }
}

// createInit passes these on to each new block, so they should be set before the first block is
// made.
void BlockGenerator::SetDelegete(BlockObject::Callback onDelete,
                                 BlockObject::Callback onChangeSize) {
    cbDelete = std::move(onDelete);
    cbChangeSize = std::move(onChangeSize);
}

// Worked out anew at each call, so the limits switch as soon as the big block, the bonus game or a
// skill override comes or goes.
BlockGenerator::AddParamType BlockGenerator::CurrentAddParamType() const {
    return BlockGenerateLimit::CurrentType(bigBlock != nullptr, IsBonusGame(),
                                           isMaxRepenishNumOverridedByActiveSkill);
}

// Returns null just when the limit is checked and reached. With maxBlockNum 40 the 41st block,
// counting the Center, is still made and the 42nd is refused. Callers that pass false go past the
// limit and use the result without a null test.
BlockObject* BlockGenerator::take(EBlockType blockType, bool checkNum) {
    if (checkNum && !limits.CanCreate(CurrentAddParamType(), activeBlockNum)) {
        return nullptr;
    }
    BlockObject* block = objectPool.Create(blockType);
    // The one-time set-up is skipped for a block that has already been through it.
    if (!block->IsCreateInit()) {
        block->CreateInit(charaNum);
    }
    return block;
}

// The count rises here and not in take, so each block taken has to pass through here once, or the
// limit and the later remove go wrong. Callbacks, explosion sizes and effects are handed over
// before the kind's own Init runs.
void BlockGenerator::createInit(BlockObject& block) {
    blockList->Add(&block);
    ++activeBlockNum;
    block.SetDelegete(cbDelete, cbChangeSize);
    block.SetDepend(blockExplosionSize, *effectManager);
    block.InitSize();
    block.SetUpdateState(true);
    block.SetSleep(false);
    // A block made while a skill holds the board joins the skill's drawing band.
    block.SetSkillBaseSortingOrder(static_cast<int>(skillBaseSortingOrder));
    InitBlockLayer(block);
}

void BlockGenerator::finishCreate(BlockObject& block) {
    // Brings a new block up to the chain rate in force; blocks already on the board get changes
    // from SkillPassiveInfoChanged.
    block.SkillChainDistRate(PassiveChainDistRate());
}

void BlockGenerator::InitBlockLayer(BlockObject& block) {
    block.SetLayer(block.IsBlockType(EBlockType::Big) ? play.bigBlockLayer : play.moveBlockLayer);
}

// A charaIndex of -1 asks for a random character, and a checkNum of 0 goes past the board limit.
// Null means a full board or no usable character. The block is not placed yet; that is left to the
// caller.
BlockObject* BlockGenerator::CreateCharaBlock(int checkNum, int charaIndex, int setSize) {
    if (charaIndex == -1) {
        int excluded = -1;
        // The exclusion applies from three candidates on, so that with one taken out the draw
        // still has two to choose from. With fewer, or when the limit allows the last block's
        // character, nothing is excluded.
        if (!CurrentLimit().isReplenishLastBlock && ReplenishNowCharaIndexArray().size() >= 3) {
            excluded = ExclusionCharaIndex();
        }
        charaIndex = GetCharaIndexRand(excluded);
    }
    // Tested before take, so a failed draw touches neither the pool nor the count. The flag holds
    // the report to one, however many refills fail.
    if (charaIndex < 0 || charaIndex >= static_cast<int>(charaInitParams.size())) {
        if (!reportedNoRefillChara) {
            reportedNoRefillChara = true;
            ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                                 "refill without a character to draw: no block made",
                                 ServerLog::ExcludeType::TagAndMessageEqual);
        }
        return nullptr;
    }
    BlockObject* block = take(EBlockType::Chara, checkNum != 0);
    if (!block) {
        return nullptr;
    }
    createInit(*block);
    block->Init(*charaInitParams[static_cast<std::size_t>(charaIndex)],
                blockTypeParams.GetParam(EBlockType::Chara));
    block->SetSizeReplenish(setSize);
    block->UpdateTouchRadius(blockTouchInfo->IsTouchSelectBlock(*block));
    finishCreate(*block);
    return block;
}

int BlockGenerator::GetCharaIndexRand(int exclusion) {
    const int chance = BlockCharaDraw::MainCharaChance(PassiveMainCharaIndexProb(),
                                                       ActiveSkillMainCharaIndexProb());
    return BlockCharaDraw::DrawExcluding(ReplenishNowCharaIndexArray(), chance, exclusion);
}

// The first match wins if an id occurs twice. An unknown id gives -1, which CreateCharaBlock would
// read as a wish for a random character, so test the result before passing it on.
int BlockGenerator::GetCharaIndex(const std::string& charaId) const {
    for (const auto& param : charaInitParams) {
        if (param->CharaId() == charaId) {
            return param->CharaIndex();
        }
    }
    return -1;
}

BlockObject* BlockGenerator::createCenter(engine::Vec2 position) {
    BlockObject* block = take(EBlockType::Center, false);
    createInit(*block);
    block->Init(*centerInitParam, blockTypeParams.GetParam(EBlockType::Center));
    block->Physics().Freeze(true);
    finishCreate(*block);
    block->InitPos(position);
    // Kept as the sign that the opening fill has made its first step, and as the place the boss
    // heads for.
    centerBlock = block;
    return block;
}

BlockObject* BlockGenerator::createChest(const GameChestInfo& chest) {
    const auto param = chestInitParamDict.find(chest.ChestId());
    if (param == chestInitParamDict.end()) {
        return nullptr;
    }
    BlockObject* block = take(EBlockType::Chest, false);
    createInit(*block);
    block->Init(*param->second, blockTypeParams.GetParam(EBlockType::Chest));
    // The chest starts one step below its explosion: with an explosion size of 10 it is set to 9.
    block->SetSizeReplenish(blockExplosionSize.GetExplosionSize(EBlockType::Chest) - 1);
    finishCreate(*block);
    return block;
}

BlockObject* BlockGenerator::createDueChest() {
    if (!chestManager) {
        return nullptr;
    }
    // The number of chests on the board and the play clock decide whether one is due. Null tells
    // the caller to make its usual block instead.
    const GameChestInfo* chest =
        chestManager->CheckEntry(blockList->SearchBlockType(EBlockType::Chest), ElapsedTime());
    return chest ? createChest(*chest) : nullptr;
}

BlockObject* BlockGenerator::createBonus() {
    BlockObject* block = take(EBlockType::Bonus, true);
    if (!block) {
        return nullptr;
    }
    createInit(*block);
    const int type = engine::Random::Shared().Range(0, BonusTypeCount);
    auto* bonus = static_cast<BlockObjectBonus*>(block);
    bonus->Init(*bonusInitParams[static_cast<std::size_t>(type)],
                blockTypeParams.GetParam(EBlockType::Bonus));
    finishCreate(*block);
    return block;
}

// Reads bossInfo without a test, so it may be called just where a boss exists, as updateBoss makes
// sure.
BlockObject* BlockGenerator::createBoss() {
    BlockObject* block = take(EBlockType::Boss, false);
    createInit(*block);
    block->Init(*bossInitParam, blockTypeParams.GetParam(EBlockType::Boss));
    if (bossInfo->InitSize() != 1) {
        block->SetSizeReplenish(bossInfo->InitSize());
    }
    finishCreate(*block);
    auto* boss = static_cast<BlockObjectBoss*>(block);
    const engine::Vec2 entry = bossInfo->BossEntryPos();
    block->InitPos(entry);
    // The boss starts at its entry position and heads for the Center, or for the origin if there
    // is no Center.
    const engine::Vec2 dest = centerBlock ? centerBlock->Pos() : engine::Vec2{};
    boss->Entry({dest.x, dest.y, 0.0f});
    boss->SetExplosionBonusSize(bossInfo->ExplosionBonusSize());
    return block;
}

// With a block given, the bomb takes over its place and rotation; without one it starts above or
// below the board. Bombs go past the board limit. An id without parameters is logged and gives
// null, so callers have to test the result.
BlockObjectBomb* BlockGenerator::CreateBomb(const std::string& bombId, const BlockObject* at) {
    const auto param = bombInitParamDict.find(bombId);
    if (param == bombInitParamDict.end()) {
        ServerLog::SendError(ServerLog::Request::Tag::NotHandleException,
                             "bomb " + bombId + " has no bomb skill in this play: no bomb made",
                             ServerLog::ExcludeType::TagAndMessageEqual);
        return nullptr;
    }
    auto* bomb = static_cast<BlockObjectBomb*>(take(EBlockType::Bomb, false));
    createInit(*bomb);
    bomb->Init(*param->second, blockTypeParams.GetParam(EBlockType::Bomb));
    if (at) {
        auto& transform = bomb->Owner().GetTransform();
        const auto& from = at->Owner().GetTransform();
        transform.SetLocalPosition(from.LocalPosition());
        transform.SetLocalRotation(from.LocalRotation());
    } else {
        InitCreatePos(*bomb);
    }
    // A bomb is there to be tapped: it takes its touch radius now, not at the next selection.
    bomb->UpdateTouchRadius(false);
    finishCreate(*bomb);
    return bomb;
}

BlockObject* BlockGenerator::CreateBig(int size) {
    if (!bigInitParam) {
        return nullptr;
    }
    BlockObject* block = take(EBlockType::Big, false);
    createInit(*block);
    block->Owner().GetTransform().SetLocalPosition({0.0f, 10.0f, 0.0f});
    block->Init(*bigInitParam, blockTypeParams.GetParam(EBlockType::Big));
    if (size != 1) {
        block->SetSizeReplenish(size);
    }
    // From here on the BigBlock limits apply, until remove clears the pointer.
    bigBlock = block;
    finishCreate(*block);
    effectManager->DispBigBlockEffect(*block);
    return block;
}

void BlockGenerator::ChangeCharaBlock(BlockObject& block, int charaIndex) {
    if (charaIndex < 0 || charaIndex >= static_cast<int>(charaInitParams.size())) {
        return;
    }
    // The change is just reserved on the block here; ChangeCharaBlockImmediate is the variant that
    // runs Init at once.
    block.ReserveChange(*charaInitParams[static_cast<std::size_t>(charaIndex)],
                        blockTypeParams.GetParam(EBlockType::Chara));
}

void BlockGenerator::ChangeCharaBlockImmediate(BlockObjectChara& block, int charaIndex,
                                               GameSortingOrder overrideEffectSortingOrder) {
    if (charaIndex < 0 || charaIndex >= static_cast<int>(charaInitParams.size())) {
        return;
    }
    block.Init(*charaInitParams[static_cast<std::size_t>(charaIndex)],
               blockTypeParams.GetParam(EBlockType::Chara));
    block.ResetSizeCharas(block.Size());
    block.DispChangeEffect(overrideEffectSortingOrder);
}

BlockObjectBomb* BlockGenerator::ChangeBombBlockImmediate(BlockObject& block,
                                                          const std::string& bombId) {
    // The bomb is made while the old block still stands, because its transform is copied. If no
    // bomb can be made, the old block stays on the board untouched.
    BlockObjectBomb* bomb = CreateBomb(bombId, &block);
    if (!bomb) {
        return nullptr;
    }
    // The old block goes back to the pool here, so the caller must not use its reference
    // afterwards.
    remove(block);
    bomb->DispChangeEffect(GameSortingOrder::InvalidOrder);
    return bomb;
}

BlockObjectBomb* BlockGenerator::CreateBombBlock(const std::string& bombId,
                                                 const engine::Transform& trans) {
    BlockObjectBomb* bomb = CreateBomb(bombId, nullptr);
    if (bomb) {
        const engine::Vec3 at = trans.Position();
        // Overwrites the random starting place that CreateBomb gives when it gets no block to copy
        // from.
        bomb->InitPos({at.x, at.y});
        bomb->Owner().GetTransform().SetLocalRotation(trans.Rotation());
    }
    return bomb;
}

void BlockGenerator::ChangeBigBlock(BlockObject& block) {
    if (!bigInitParam) {
        return;
    }
    block.ReserveChange(*bigInitParam, blockTypeParams.GetParam(EBlockType::Big));
    // Set at once although the change is just reserved, so the BigBlock limits already apply while
    // it is pending.
    bigBlock = &block;
}

void BlockGenerator::ChangeBonusBlock(BlockObject& block, EBonusType bonusType) {
    block.ReserveChange(*bonusInitParams[static_cast<std::size_t>(bonusType)],
                        blockTypeParams.GetParam(EBlockType::Bonus));
}

void BlockGenerator::InitCreatePos(BlockObject& block) {
    placeUpOrDown(block, generatorParam.ReplenishBaseDist());
}

void BlockGenerator::placeUpOrDown(BlockObject& block, float baseDist) {
    const engine::Vec2 dir = BlockGeneratePos::UpOrDownDirection(generatorParam.ReplenishAngle());
    block.InitPos(BlockGeneratePos::Position(dir, baseDist, generatorParam.ReplenishAddDist()));
}

// The special pointers are cleared before the block returns to the pool; left set, they could
// point at an object reused for another block, and a stale bigBlock would hold the BigBlock limits
// in force. The list and the count must drop together, matching createInit.
void BlockGenerator::remove(BlockObject& block) {
    if (&block == bigBlock) {
        bigBlock = nullptr;
        effectManager->ReleaseBigBlockEffect();
    }
    if (&block == centerBlock) {
        centerBlock = nullptr;
    }
    block.RemoveProc();
    blockList->Remove(&block);
    objectPool.Remove(block);
    --activeBlockNum;
}

void BlockGenerator::Update(int exclusion, float time, float dt) {
    // Read before the clock is overwritten, since updateBoss needs both ends of the time step. The
    // new clock and exclusion are stored before anything is created, because the creation code
    // reads them.
    const float previousTime = ElapsedTime();
    exclusionCharaIndex.Value(exclusion);
    elapsedTime.Value(time);
    // A dead block whose list is still being deleted stays until the list is through.
    for (int i = 0; i < blockList->Count();) {
        BlockObject* block = blockList->Item(i);
        if (block->TestFlag(EFlags::Dead) && !block->TestFlag(EFlags::DeadWait)) {
            // The index stands still after a removal, since another block may now be at that
            // position.
            remove(*block);
        } else {
            ++i;
        }
    }
    int charaIndex = 0;
    int size = 0;
    // Empties the queue of added characters in one go. A checkNum of 0 lets them in even on a full
    // board.
    while (addCharaInfo.GetInfo(charaIndex, size)) {
        if (BlockObject* block = CreateCharaBlock(0, charaIndex, size)) {
            InitCreatePos(*block);
        }
    }
    // Runs after the dead blocks are gone, so their places are free again when the limit is
    // checked.
    blockReplenish.CheckReplenish(dt);
    updateBoss(previousTime, time);
}

// Makes at most one block per call and returns true once the fill is complete, so it is meant to
// be called until then. The first call makes just the Center.
bool BlockGenerator::FirstReplenishBlock(engine::Vec2 position) {
    // The Center counts as well: a maxBlockNum of 40 gives a target of 41.
    const int target = CurrentLimit().maxBlockNum + 1;
    if (!centerBlock) {
        createCenter(position);
        return blockList->Count() >= target;
    }
    BlockObject* made = createDueChest();
    if (!made && IsBonusGame()) {
        made = createBonus();
    } else if (!made) {
        int charaIndex = 0;
        int size = 0;
        if (blockFirstReplenish.GetInfo(firstReplenishInfoIndex, charaIndex, size)) {
            made = CreateCharaBlock(0, charaIndex, size);
            // Moves on even if no block was made, so an entry that cannot be created does not hold
            // up the fill.
            ++firstReplenishInfoIndex;
        }
    }
    // The fill's blocks show when the start count-down ends; a chest shows at once.
    if (made && made->BlockType() != EBlockType::Chest) {
        made->Sprite().SetEnable(false);
    }
    if (made) {
        placeUpOrDown(*made, generatorParam.FirstReplenishBaseDist());
        return stayingBlockNum() >= target;
    }
    // A chest that took a planned block's place leaves the count short: the used-up plan ends it.
    // The bonus game's fill has no plan; it waits for the cleared blocks to leave the board.
    return stayingBlockNum() >= target ||
           (!IsBonusGame() && firstReplenishInfoIndex >= blockFirstReplenish.Count());
}

// Blocks being deleted still stand in the list until their removal, but do not fill the board.
int BlockGenerator::stayingBlockNum() const {
    int staying = 0;
    for (const BlockObject* block : blockList->List()) {
        staying += !block->TestFlag(BlockObject::EFlags::Dead) &&
                   !block->CheckInState(BlockObjectState::EState::Delete) &&
                   !block->CheckInState(BlockObjectState::EState::Vanish);
    }
    return staying;
}

// Registers a refill for a deleted block, with the size it had at its last deletion and the limits
// of the current mode. The new blocks come later, through the replenish callback given in Init.
void BlockGenerator::SetReplenishBlock(BlockObject& block, const ReplenishBonusSize& bonusSize) {
    const auto& limit = CurrentLimit();
    blockReplenish.SetInfo(*blockList, block, block.LastDelete().Size(), limit.lowerNum,
                           limit.upperSize, bonusSize);
}

void BlockGenerator::SetBatchReplenish(const ReplenishBonusSize& bonusSize) {
    const auto& limit = CurrentLimit();
    blockReplenish.SetBatchReplenish(*blockList, limit.lowerNum, limit.upperSize, bonusSize);
}

void BlockGenerator::replenish(int num, engine::Vec3 pos, int bonusSize) {
    for (int i = 0; i < num; ++i) {
        // A due chest takes the place of one ordinary block in the batch and goes past the board
        // limit; bonus and character blocks are checked against it.
        BlockObject* block = createDueChest();
        if (!block && IsBonusGame()) {
            block = createBonus();
        } else if (!block) {
            block = CreateCharaBlock(1, -1, bonusSize + DefaultReplenishBlockSize);
        }
        if (!block) {
            continue;  // the board is full: this one is skipped, the rest are still tried
        }
        engine::Vec3 base = pos;
        // A skill can move the starting side for single characters. The block has to exist first,
        // as a random draw decides which character it carries.
        const auto replaced = replaceReplenishBasePosMap.find(block->CharaIndex());
        if (replaced != replaceReplenishBasePosMap.end()) {
            base = {replaced->second.x, replaced->second.y, 0.0f};
        }
        const engine::Vec2 dir =
            BlockGeneratePos::DirectionTowards(base, generatorParam.ReplenishAngle());
        block->InitPos(BlockGeneratePos::Position(dir, generatorParam.ReplenishBaseDist(),
                                                  generatorParam.ReplenishAddDist()));
        // Blocks that arrive while the skill holds explosions back get the same mark.
        if (IsSkillExplosionStop()) {
            block->SetSkillExplosionStop();
        }
    }
}

void BlockGenerator::updateBoss(float previousTime, float time) {
    if (!bossInfo) {
        return;
    }
    // A warning whose effect ran out early (its time went on while the play clock stood, as in a
    // skill) no longer counts as held, so the boss is warned of again before it comes.
    if (const Effect::EffectObject* warning = bossEntryEffect.Get();
        warning && !warning->Owner().ActiveSelf()) {
        bossWarning.reset();
        bossEntryEffect = nullptr;
    }
    const bool bossOnBoard = blockList->SearchBlockType(EBlockType::Boss) > 0;
    // Passes the whole step from previousTime to time, not just the new clock, along with whether
    // a boss stands on the board and whether a warning is held.
    const auto result =
        bossInfo->UpdateTiming(previousTime, time, bossOnBoard, bossWarning.has_value(),
                               generatorParam.ReplenishBaseDist());
    if (result.warning) {
        // The stored position doubles as the mark that a warning is held; both resets in this
        // method clear it.
        bossWarning = bossInfo->CalcEntryEffectPos(play.halfViewWidth);
        bossEntryEffect =
            effectManager->Create(EEffect::BossEntryEffect, {bossWarning->x, bossWarning->y, 0});
        if (cbBossEntryEffect) {
            cbBossEntryEffect();
        }
    }
    if (result.appear) {
        createBoss();
        // The warning ends as its boss comes.
        bossWarning.reset();
        if (Effect::EffectObject* warning = bossEntryEffect.Get()) {
            warning->ForceEnd();
        }
        // Dropping the handle keeps a later update from testing the finished effect.
        bossEntryEffect = nullptr;
    }
}

void BlockGenerator::StartBonusGame(const std::vector<GameChestInfo>& gameChestInfos, int chestNum,
                                    int entryNum) {
    isBonusGame.Value(true);
    // Replaces the manager of the normal play together with its chest state, and creates one in
    // multiplayer play, which had none.
    chestManager.emplace();
    chestManager->InitBonusGame(gameChestInfos, chestNum, entryNum);
    // The bonus game may bring chests the play did not have.
    for (const GameChestInfo& chest : gameChestInfos) {
        // Chests already known keep their parameters. Before Init there is no base parameter to
        // build from, so nothing is added then.
        if (!chestInitParamDict.contains(chest.ChestId()) && baseParam) {
            chestInitParamDict[chest.ChestId()] = std::make_unique<BlockInitParamChest>(
                *baseParam, *blockGameParam, chest.ChestId(), chest.Hp());
            if (play.textures) {
                chestInitParamDict[chest.ChestId()]->SetSpriteSet(
                    play.textures->FindChestSpriteSet(chest.ImageId()));
            }
        }
    }
}

void BlockGenerator::SetBossEnable(bool enable) {
    if (bossInfo) {
        bossInfo->IsBossEnable(enable);
    }
}

void BlockGenerator::SkillPassiveInfoChanged(const Skill::SkillPassiveInfo& info) {
    blockFirstReplenish.SetPassiveReplenishBonusParams(info.ReplenishBonusParams);
    blockReplenish.SetPassiveReplenishBonusParams(info.ReplenishBonusParams);
    int prob = -1;
    for (const auto& param : info.ReplenishBonusParams) {
        if (param && param->replenishMainCharaIndexProb != -1) {
            // The first real value replaces the -1 mark instead of being added to it: 20, -1 and
            // 15 give 35, not 34. If no passive sets a chance, the result stays -1.
            prob = (prob == -1 ? 0 : prob) + param->replenishMainCharaIndexProb;
        }
    }
    passiveMainCharaIndexProb.Value(prob);
    int addExplosionSize = 0;
    for (const auto& buff : info.ExplosionParams) {
        if (buff) {
            addExplosionSize += buff->addExplosionSize;
        }
    }
    // Has to be stored before the loop at the end, in which the blocks refresh their looks.
    blockExplosionSize.SetSkillAddExplosionSize(addExplosionSize);
    float chainDistRate = 1.0f;
    for (const auto& buff : info.ChainParams) {
        if (buff) {
            // Chain rates multiply, unlike the explosion sizes, which add up: 1.2 and 1.5 give
            // 1.8, and no buff at all leaves 1.
            chainDistRate *= buff->chainDistRate;
        }
    }
    passiveChainDistRate.Value(chainDistRate);
    // A changed explosion size may bring a block to it or take it away, so the looks follow.
    for (BlockObject* block : blockList->List()) {
        block->SkillChainDistRate(chainDistRate);
        block->UpdateSpriteBySize();
    }
}

void BlockGenerator::SkillActiveInfoChanged(const SkillActiveReplenish& info) {
    // Cleared first, so a call with an inactive skill or a number of -1 ends the override. The
    // skill's entry in limits keeps its old numbers, but CurrentType no longer picks it.
    isMaxRepenishNumOverridedByActiveSkill = false;
    // createInit reads this, so it applies to blocks made from now on; those already on the board
    // are not changed here.
    skillBaseSortingOrder = info.skillBaseSortingOrder;
    replacedReplenishCharaIndexArray = info.replacedReplenishCharaIndexArray;
    activeSkillMainCharaIndexProb.Value(info.activeSkillMainCharaIndexProb);
    if (info.maxRepenishNum != -1 && info.isSkillActive) {
        isMaxRepenishNumOverridedByActiveSkill = true;
        limits.SetSkillReplenishNum(info.maxRepenishNum);
    }
    isSkillExplosionStop.Value(info.isSkillExplosionStop);
    // The whole map is replaced, so an empty one sends refills back to their ordinary base point.
    replaceReplenishBasePosMap = info.replaceReplenishBasePosMap;
    blockReplenish.SetActiveSkillReplenishBonus(info.activeSkillReplenishBonusSize);
}

}  // namespace Zavel::Scenes::Game::Blocks
