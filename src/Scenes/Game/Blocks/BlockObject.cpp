/*
 * Carries a pooled board block through its life: set-up, selection, growth, change, explosion and
 * deletion. CreateInit builds the state objects, SetDepend supplies the explosion sizes and the
 * effects, and Init dresses the block for a stay on the board; changing the size needs Init first,
 * and deleting, changing or displaying a size needs SetDepend. UpdateState steps the current
 * state, while other methods set the flags, timers and animations that the Check methods turn into
 * decisions. Size, flags and a pending change together decide whether the block counts as
 * exploding.
 */
#include "Scenes/Game/Blocks/BlockObject.h"

#include <algorithm>

#include "Scenes/Game/Blocks/BlockList.h"
#include "Scenes/Game/Blocks/BlockPhysics.h"
#include "Scenes/Game/Blocks/BlockScale.h"
#include "engine/core/scene_object.h"
#include "engine/render/sorting_group.h"

namespace Zavel::Scenes::Game::Blocks {

using EState = BlockObjectState::EState;

// A copy is a fresh pooled block: settings only, no state objects and no life on a board.
BlockObject::BlockObject(const BlockObject& other) : engine::Component(other) {}

void BlockObject::CreateInit(int charaNum) {
    stateArray[static_cast<std::size_t>(EState::Wait)] = std::make_unique<BlockObjectStateWait>();
    stateArray[static_cast<std::size_t>(EState::Delete)] =
        std::make_unique<BlockObjectStateDelete>();
    stateArray[static_cast<std::size_t>(EState::Change)] =
        std::make_unique<BlockObjectStateChange>();
    stateArray[static_cast<std::size_t>(EState::Scale)] = std::make_unique<BlockObjectStateScale>();
    stateArray[static_cast<std::size_t>(EState::Explosion)] =
        std::make_unique<BlockObjectStateExplosion>();
    stateArray[static_cast<std::size_t>(EState::Vanish)] =
        std::make_unique<BlockObjectStateVanish>();
    // The assignments above free any earlier state objects, so the pointer into them is cleared;
    // Init then enters Wait.
    stateMachine = nullptr;
    lastDelete.Init(charaNum);
    miniInfo.Init(&Owner());
    skillGaugeUpRatioDelete.Reset();
    skillGaugeUpRatioChain.Reset();
    isCreateInit = true;
}

void BlockObject::SetMiniBlockInfo(int blockIndex, const BlockList& deleteList, float moveTime) {
    const int count = deleteList.Count();
    // The last block of a chain has no next one to fly to: of 4 blocks, index 3 returns here and
    // its record stays as it was.
    if (blockIndex < 0 || blockIndex + 1 >= count) {
        return;
    }
    // Earlier blocks get higher orders: of 4 blocks, indexes 0, 1 and 2 get 4, 3 and 2. The flight
    // uses the scale worked out for size 1, whatever size the block had.
    miniInfo.SetParam(*deleteList.Item(blockIndex + 1), Scale().CalcSizeScale(1),
                      count - blockIndex, moveTime);
}

void BlockObject::SetMiniBlockInfo(int blockIndex, engine::Vec3 destPos, float moveTime) {
    miniInfo.SetParam(destPos, blockIndex, moveTime);
}

void BlockObject::StartMiniBlock(Effect::EffectBlockSprite* effect) {
    if (effect) {
        miniInfo.StartEffect(sprite.GetSpriteBase(), *effect);
    }
}

void BlockObject::Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam) {
    initCommon(initParam, typeParam);
    gameScoreType = GameScoreType::Normal;
}

// Shared set-up for a block from the pool and for one being changed on the board. It reads the old
// flags and state before replacing them, so the order of the steps matters.
void BlockObject::initCommon(const BlockInitParam& initParam, const BlockTypeParam& typeParam) {
    blockType = initParam.BlockType();
    blockGameParam = &initParam.GetBlockGameParam();
    blockTypeParam = &typeParam;
    auto& physics = Physics();
    physics.Init(blockType != EBlockType::Center);
    physics.SetColliderEnable(true);
    auto& scale = Scale();
    scale.Init(initParam.GetBlockBaseParam());
    scale.UpdateParam(typeParam);
    lastDelete.Reset();
    // A change keeps a skill's hold, and the chain marks only while still at explosion size.
    const bool explosion = IsExplosion();
    EFlags kept = flag & EFlags::SkillExplosionStop;
    if (explosion) {
        kept = kept | (flag & (EFlags::CenterImpact | EFlags::ChainExplosion));
    }
    // Drops the other marks, such as Select, Change and ReserveDelete, so a change must have read
    // them by now.
    flag = kept;
    if (!IsExplosion()) {
        skillGaugeUpRatioDelete.Reset();
        skillGaugeUpRatioChain.Reset();
    }
    initPresentation(initParam);
    // Asks the state the block is still in, so this has to run before SetState below puts it in
    // Wait. A block of size 1, or one without a state yet, takes its scale without waiting.
    const bool scaleWait = Size() != 1 && stateMachine && stateMachine->IsScaleWait();
    updateSize(scaleWait);
    physics.UpdateParam(Size(), typeParam);
    animator.SetEnable(true);
    SetAnimeState(EBlockAnime::Idle);
    // A block set up again, from the pool or by a change, has no flight of its own left.
    miniInfo.ResetParam();
    crashEffectIndex = 0;
    isDispExplosion = false;
    layerTimer = 0.0f;
    // Comes last because the state's StartState runs inside this call and must find the block
    // fully set up.
    SetState(EState::Wait);
}

void BlockObject::RemoveProc() {
    // ExplosionFinish only arms the effect; it is shown here, once, as the block leaves the board.
    if (isDispExplosion) {
        effectManager->DispExplosion(*this);
        isDispExplosion = false;
    }
    animator.SetEnable(false);
    ResetFlag(EFlags::SkillExplosionStop);
}

bool BlockObject::IsReceiveExplosionBonus(const BlockObject&) const {
    return !TestFlag(BusyFlags) && blockTypeParam->ReceiveExplosionBonus();
}

bool BlockObject::ReceiveExplosionBonus(int sizeBonus, bool isDisp) {
    return addSize(sizeBonus, isDisp, true);
}

void BlockObject::selectCommon(bool select) {
    sprite.Select(select, !TestFlag(EFlags::Explosion));
    if (select) {
        SetFlag(EFlags::Select);
    } else {
        // Letting go also lifts BombImpact, which otherwise keeps the block out of chains in
        // checkChainCommon.
        ResetFlag(EFlags::Select | EFlags::BombImpact);
    }
}

void BlockObject::Select(bool select, const BlockObject*) {
    selectCommon(select);
}

EDeleteSE BlockObject::GetDeleteSE() const {
    return IsExplosion() ? EDeleteSE::None : EDeleteSE::Erase;
}

bool BlockObject::SetSizeChain(int newSize, const std::vector<int>&) {
    return SetSize(newSize, EDispSize::Set, true);
}

void BlockObject::ExplosionStart(float time) {
    explosionStart(EBlockAnime::Explosion, time);
}

bool BlockObject::CheckExplosionEnd(float dt) {
    // While the block is selected its countdown stands still and only the end of the animation
    // counts. Otherwise whichever comes first ends the explosion: with 0.25 left and a dt of 0.5,
    // the timer stops at 0 and the result is true.
    if (TestFlag(EFlags::Select)) {
        return IsCurrentAnimeEnd();
    }
    explosionTimer = std::max(0.0f, explosionTimer - dt);
    return explosionTimer <= 0.0f || IsCurrentAnimeEnd();
}

void BlockObject::UpdateState(float dt) {
    // A paused or switched-off block keeps its state and timers and carries on from there later.
    if (isUpdateState && !isPause && stateMachine) {
        stateMachine->UpdateState(*this, dt);
    }
}

void BlockObject::SetDelegete(Callback onDelete, Callback onChangeSize) {
    cbDelete = std::move(onDelete);
    cbChangeSize = std::move(onChangeSize);
}

void BlockObject::SetDepend(const BlockExplosionSize& sizes, BlockEffectManager& effects) {
    blockExplosionSize = &sizes;
    effectManager = &effects;
}

void BlockObject::InitPos(engine::Vec2 pos) {
    auto& transform = Owner().GetTransform();
    const engine::Vec3 p = transform.LocalPosition();
    transform.SetLocalPosition({pos.x, pos.y, p.z});
}

void BlockObject::SetPause(bool pause) {
    Physics().SetPause(pause);
    isPause = pause;
    animator.SetPause(pause);
}

void BlockObject::SetSleep(bool isSleep) {
    Physics().SetSleep(isSleep);
}

engine::Vec2 BlockObject::Pos() const {
    const engine::Vec3 p = Owner().GetTransform().LocalPosition();
    return {p.x, p.y};
}

// Cached on first use: the searches ask for them for every pair of blocks.
BlockPhysics& BlockObject::Physics() const {
    // The owner must carry the component, as the pointer is used directly. The copy constructor
    // does not pass the cache on, so a copy looks up its own.
    if (!cachedPhysics) {
        cachedPhysics = Owner().GetComponent<BlockPhysics>();
    }
    return *cachedPhysics;
}

BlockScale& BlockObject::Scale() const {
    if (!cachedScale) {
        cachedScale = Owner().GetComponent<BlockScale>();
    }
    return *cachedScale;
}

float BlockObject::AdjacentDistance() const {
    // The rate stretches this block's share only: shares of 1.0 at rate 1.5 and 1.0 at rate 1 let
    // two blocks chain within 2.5.
    return Scale().AdjacentDistance() * skillChainDistRate.Value();
}

float BlockObject::ExplosionBonusDistance() const {
    // Leaves out skillChainDistRate, so a skill that widens chaining does not widen the reach of
    // explosion bonuses.
    return Scale().AdjacentDistance();
}

float BlockObject::SqrTouchRadius() const {
    const float r = Scale().TouchRadius();
    return r * r;
}

bool BlockObject::IsChangeBlockType(EBlockType type) const {
    return changeInfo && changeInfo->BlockType() == type;
}

bool BlockObject::CheckInState(EState state) const {
    const auto& entry = stateArray[static_cast<std::size_t>(state)];
    // A state with no object of its own counts as current while the block has no state at all.
    return entry ? stateMachine == entry.get() : stateMachine == nullptr;
}

bool BlockObject::CheckToChangeState() const {
    // Deletion beats change: a block reserved for deletion keeps its present self.
    return TestFlag(EFlags::Change) && !TestFlag(EFlags::ReserveDelete);
}

bool BlockObject::CheckToScaleState() const {
    return Scale().IsScaleWait();
}

bool BlockObject::CheckToExplosionState() const {
    return !TestFlag(EFlags::SkillExplosionStop | EFlags::ExplosionStop) && IsExplosion();
}

void BlockObject::ResetSelect() {
    Select(false, nullptr);
    SetAnimeState(EBlockAnime::Idle);
    ResetFlag(EFlags::ExplosionStop);
    // A block under a skill's hold does not get this mark, because IsExplosion is false for it
    // whatever its size.
    if (IsExplosion()) {
        SetFlag(EFlags::ExplosionImmidiate);
    }
}

void BlockObject::SelectExplosion() {
    // Holds the explosion until ResetSelect lifts the flag. It is set before returning to Wait,
    // whose StartState runs at once.
    SetFlag(EFlags::ExplosionStop);
    SetState(EState::Wait);
    explosionTimer = 0.0f;
}

void BlockObject::ReserveDelete() {
    SetFlag(EFlags::ReserveDelete);
    SetAnimeState(EBlockAnime::Wait);
}

void BlockObject::Delete() {
    // A deleted block of a chain sorts back among the others while it goes.
    sprite.SetSelectOrder(false);
    lastDelete.Delete(*this);
    effectManager->DispCrash(*this);
    SetState(EState::Delete);
}

void BlockObject::ReserveChange(const BlockInitParam& changeParam,
                                const BlockTypeParam& changeTypeParam) {
    // Only the addresses are kept, so both parameters must live until ChangeProc uses them. From
    // here on the block is judged for explosion by the type it will become.
    changeInfo = &changeParam;
    changeTypeParams = &changeTypeParam;
    SetFlag(EFlags::Change);
}

void BlockObject::ChangeProc() {
    const BlockInitParam* info = changeInfo;
    const BlockTypeParam* typeParam = changeTypeParams;
    // Cleared before Init, where the Change flag is still set: without a pending type, IsExplosion
    // judges by the new blockType.
    changeInfo = nullptr;
    Init(*info, *typeParam);
    DispChangeEffect(GameSortingOrder::InvalidOrder);
    // A block changed into the big block comes onto the board as the big block here.
    if (IsBlockType(EBlockType::Big)) {
        effectManager->DispBigBlockEffect(*this);
    }
}

void BlockObject::DispChangeEffect(GameSortingOrder order) {
    effectManager->DispSizeChange(*this, order);
}

bool BlockObject::CheckAdjacent(const BlockObject& other) const {
    return CheckDistance(other.Pos(), getAdjacentDistance(other));
}

bool BlockObject::CheckDistance(engine::Vec2 checkPos, float distance) const {
    const engine::Vec2 p = Pos();
    const float dx = p.x - checkPos.x;
    const float dy = p.y - checkPos.y;
    // Compares squares to avoid a root, and strictly: blocks at (0, 0) and (3, 4) are 5 apart, so
    // a distance of 5 fails and 6 passes.
    return dx * dx + dy * dy < distance * distance;
}

float BlockObject::getAdjacentDistance(const BlockObject& other) const {
    return AdjacentDistance() + other.AdjacentDistance();
}

bool BlockObject::checkChainCommon(const BlockObject& other) const {
    // A bomb's mark on either block is enough to stop the pair from chaining.
    return !TestFlag(EFlags::BombImpact) && !other.TestFlag(EFlags::BombImpact);
}

bool BlockObject::checkChainSearchBlock(const BlockObject& other) const {
    return !other.IsSearched && !other.TestFlag(BusyFlags);
}

bool BlockObject::CheckChainSearch(const BlockObject& other, bool isAnyChain) const {
    // The search marks are tested first, so CheckChain is skipped for blocks already visited.
    return checkChainSearchBlock(other) && CheckChain(other, isAnyChain);
}

void BlockObject::UpdateTouchRadius(bool isSelect) {
    Scale().UpdateTouchRadius(isSelect);
}

void BlockObject::UpdateAdjacentDistance(bool selectCenter) {
    Scale().UpdateAdjacentDistance(selectCenter);
}

bool BlockObject::addSize(int add, bool isDisp, bool scaleWait) {
    return SetSize(Size() + add, isDisp ? EDispSize::Add : EDispSize::None, scaleWait);
}

// Every size change during play ends up here: clamp, redraw, display, then callback. The result is
// IsExplosion, so a block held by a skill returns false even at explosion size.
bool BlockObject::SetSize(int newSize, EDispSize disp, bool scaleWait) {
    const int oldSize = Size();
    // No lower bound: a size at or below 0 is kept as given and never explodes.
    size.Value(std::min(newSize, blockGameParam->SizeMax()));
    updateSize(scaleWait);
    if (disp == EDispSize::Add) {
        // Shows the real gain after the clamp: size 7 plus 5 with a maximum of 10 displays 3.
        effectManager->DispAddSize(*this, Size() - oldSize);
    } else if (disp == EDispSize::Set) {
        effectManager->DispGetSize(*this, Size());
    }
    // Called even when the clamp left the size as it was, so a listener cannot take the call as
    // proof of growth.
    if (cbChangeSize) {
        cbChangeSize(*this);
    }
    return IsExplosion();
}

void BlockObject::updateSize(bool scaleWait) {
    Scale().SetScale(Size(), scaleWait);
    UpdateSpriteBySize();
}

void BlockObject::UpdateSpriteBySize() {
    // Uses the size test that ignores a skill's hold, so a held block still wears its special
    // picture.
    sprite.SetSpriteSpecial(IsExplosionSize());
}

void BlockObject::SelectSkillTarget(bool isSelect) {
    sprite.SetSelectOrder(isSelect);
    SetMovieProperty(false);
}

void BlockObject::SetSkillBaseSortingOrder(int order) {
    // Stored as well as applied, because initPresentation needs it when the block is dressed again
    // by a change.
    skillBaseSortingOrder = order;
    sprite.SetSkillSortingOrder(static_cast<GameSortingOrder>(order));
}

void BlockObject::SetDefaultSortingOrder() {
    // Leaves skillBaseSortingOrder alone, so the next initPresentation brings the skill's order
    // back.
    sprite.SetSkillSortingOrder(GameSortingOrder::BlockDefaultBase);
}

void BlockObject::SetMovieProperty(bool isMovie) {
    if (BlockRendererBase* r = renderer.Get()) {
        r->SetMoviePropertyBlock(isMovie);
    }
}

void BlockObject::initPresentation(const BlockInitParam& initParam) {
    renderer = Owner().GetComponent<BlockRendererBase>();
    if (BlockRendererBase* r = renderer.Get()) {
        r->Init();
        r->InitPropertyBlock();
    }
    // The cast gives null when the renderer is of another kind, and the sprite is then set up
    // without one.
    sprite.Init(dynamic_cast<BlockRenderer*>(renderer.Get()),
                Owner().GetComponent<engine::SortingGroup>());
    sprite.InitSprite(initParam, static_cast<GameSortingOrder>(skillBaseSortingOrder));
    animator.Init(Owner().GetComponent<engine::Animator>(), blockType == EBlockType::Center
                                                                ? BlockAnimator::EKind::Center
                                                                : BlockAnimator::EKind::Block);
}

EBlockType BlockObject::getCheckExplosionBlockType() const {
    return TestFlag(EFlags::Change) && changeInfo ? changeInfo->BlockType() : blockType;
}

bool BlockObject::IsExplosion() const {
    // Without SetDepend there are no sizes to compare with, so the block does not count as
    // exploding.
    if (TestFlag(EFlags::SkillExplosionStop) || !blockExplosionSize) {
        return false;
    }
    return blockExplosionSize->IsExplosion(getCheckExplosionBlockType(), Size());
}

bool BlockObject::IsExplosionSize() const {
    return blockExplosionSize &&
           blockExplosionSize->IsExplosionSize(getCheckExplosionBlockType(), Size());
}

int BlockObject::GetExplosionSize() const {
    return blockExplosionSize->GetExplosionSize(blockType);
}

void BlockObject::explosionStart(EBlockAnime anime, float time) {
    SetAnimeState(anime);
    explosionTimer = time;
}

void BlockObject::ExplosionFinish() {
    // Marks the explosion as done and arms the effect that RemoveProc shows.
    SetFlag(EFlags::Explosion);
    isDispExplosion = true;
}

void BlockObject::SetSkillExplosionStop() {
    constexpr auto target = EBlockTarget::Chara | EBlockTarget::Boss;
    // Other block types ignore the hold entirely.
    if (!BlockEnum::CheckTargetBlock(target, blockType)) {
        return;
    }
    if (IsAnimeState(EBlockAnime::Explosion)) {
        SetAnimeState(EBlockAnime::Idle);
    }
    SetFlag(EFlags::SkillExplosionStop);
    // A change or vanish under way runs on; from any other state the block goes back to Wait. The
    // hold is already set by then, so IsExplosion is false when Wait starts.
    if (!CheckInState(EState::Change) && !CheckInState(EState::Vanish)) {
        SetState(EState::Wait);
    }
    ResetFlag(EFlags::Explosion);
    explosionTimer = 0.0f;
}

bool BlockObject::UpdateVanishTimer(float dt) {
    // True on the call that reaches zero and on later ones: with 0.75 left and a dt of 0.5, the
    // first call gives false and leaves 0.25, the second gives true and leaves 0.
    const bool end = vanishTimer - dt <= 0.0f;
    vanishTimer = std::max(0.0f, vanishTimer - dt);
    return end;
}

void BlockObject::StartScale() {
    SetAnimeState(EBlockAnime::Scale);
    // Only growth that came from an explosion bonus shows the influence effect.
    if (TestFlag(EFlags::ExplosionBonus)) {
        effectManager->DispInfluence(*this);
    }
}

bool BlockObject::UpdateScale(float dt) {
    return Scale().UpdateScale(dt);
}

void BlockObject::SetState(EState state) {
    // Setting the current state again restarts it, since StartState runs each time. An empty slot
    // leaves the block without a state, and UpdateState then does nothing.
    stateMachine = stateArray[static_cast<std::size_t>(state)].get();
    if (stateMachine) {
        stateMachine->StartState(*this);
    }
}

void BlockObject::CallDelete() {
    if (cbDelete) {
        cbDelete(*this);
    }
}

void BlockObject::SetLayer(int layer) {
    Owner().SetLayer(layer);
    // The wait measured by UpdateLayerTimer starts over with each layer set, even the same one.
    layerTimer = 0.0f;
}

int BlockObject::GetLayer() const {
    return Owner().Layer();
}

bool BlockObject::UpdateLayerTimer(float waitTime, float dt) {
    // Strictly more than the wait: at 0.75 of 1.0, a dt of 0.25 gives false and fills the timer.
    // It stays capped there, so any later positive dt gives true until the timer is reset.
    const bool exceeded = layerTimer + dt > waitTime;
    layerTimer = std::min(waitTime, layerTimer + dt);
    return exceeded;
}

}  // namespace Zavel::Scenes::Game::Blocks
