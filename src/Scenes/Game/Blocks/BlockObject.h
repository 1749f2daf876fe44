#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Common/Utility/CryptoFloat.h"
#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Blocks/BlockAnimator.h"
#include "Scenes/Game/Blocks/BlockEffectManager.h"
#include "Scenes/Game/Blocks/BlockEnum.h"
#include "Scenes/Game/Blocks/BlockEnums.h"
#include "Scenes/Game/Blocks/BlockExplosionSize.h"
#include "Scenes/Game/Blocks/BlockFlags.h"
#include "Scenes/Game/Blocks/BlockInitParam.h"
#include "Scenes/Game/Blocks/BlockLastDelete.h"
#include "Scenes/Game/Blocks/BlockMiniInfo.h"
#include "Scenes/Game/Blocks/BlockObjectStates.h"
#include "Scenes/Game/Blocks/BlockRendererBase.h"
#include "Scenes/Game/Blocks/BlockSkillGaugeUpRatio.h"
#include "Scenes/Game/Blocks/BlockSprite.h"
#include "Scenes/Game/Blocks/BlockTypeParam.h"
#include "Scenes/Game/GameScoreType.h"
#include "Scenes/Game/GameSortingOrder.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Zavel::Scenes::Game::Blocks {

class BlockList;
class BlockManager;
class BlockPhysics;
class BlockScale;

// One block of the board: kind, masked size, status bits and its own state machine. The board
// decides the rules; the block offers the predicates and runs its per-frame state.
class BlockObject : public engine::Component {
public:
    using EFlags = Blocks::EFlags;
    enum class EDispSize { None = 0, Set = 1, Add = 2 };
    using Callback = std::function<void(BlockObject&)>;

    BlockObject() = default;
    BlockObject(const BlockObject& other);

    virtual int CharaIndex() const { return -1; }
    virtual void CreateInit(int charaNum);
    virtual void Init(const BlockInitParam& initParam, const BlockTypeParam& typeParam);
    virtual void RemoveProc();
    // A skill's cut-in movie plays over the board: the block draws faded.
    virtual void SetMovieProperty(bool isMovie);
    virtual bool IsCharaIndex(int) const { return false; }
    virtual bool IsReceiveExplosionBonus(const BlockObject& block) const;
    virtual bool ReceiveExplosionBonus(int sizeBonus, bool isDisp);
    virtual void Select(bool select, const BlockObject* lastBlock);
    virtual bool CheckChain(const BlockObject&, bool) const { return false; }
    virtual bool CheckChainCharaIndex(int) const { return false; }
    virtual EDeleteSE GetDeleteSE() const;
    virtual bool SetSizeReplenish(int size) { return SetSize(size, EDispSize::None, false); }
    virtual bool SetSizeChain(int size, const std::vector<int>& sizeCharas);
    virtual void ExplosionStart(float time);
    virtual bool CheckExplosionEnd(float dt);
    virtual void SetAnimeState(EBlockAnime state) { animator.SetAnimeState(state); }
    virtual void InitAnimation() { SetAnimeState(EBlockAnime::Idle); }
    virtual void UpdateState(float dt);
    // A block just put on the board's delete list; a bomb acts on what it hits here.
    virtual void AddDeleteListCallback(BlockManager&) {}
    virtual void StartFever() {}
    virtual void EndFever() {}
    // A kind with its own explosion bonus (the boss) returns it; the others use the board's.
    virtual std::optional<int> OwnExplosionBonusSize() const { return std::nullopt; }

    // Set-up by the generator, in this order for a new block.
    bool IsCreateInit() const { return isCreateInit; }
    void SetDelegete(Callback onDelete, Callback onChangeSize);
    void SetDepend(const BlockExplosionSize& sizes, BlockEffectManager& effects);
    void InitPos(engine::Vec2 pos);
    void InitSize() { size.Value(1); }
    void SetUpdateState(bool update) { isUpdateState = update; }
    // The state update runs: updates on and not paused.
    bool IsUpdateRunning() const { return isUpdateState && !isPause; }
    void SetPause(bool pause);
    void SetSleep(bool isSleep);

    EBlockType BlockType() const { return blockType; }
    bool IsBlockType(EBlockType type) const { return blockType == type; }
    int Size() const { return size.Value(); }
    bool IsCharaBlock() const { return CharaIndex() != -1; }
    static bool IsValidCharaIndex(int charaIndex) { return charaIndex != -1; }
    const BlockTypeParam& TypeParam() const { return *blockTypeParam; }
    const BlockGameParam& GameParam() const { return *blockGameParam; }
    engine::Vec2 Pos() const;
    // Which crash effect a deletion shows; set by the board for a deleted list.
    int CrashEffectIndex() const { return crashEffectIndex; }
    void CrashEffectIndex(int index) { crashEffectIndex = index; }
    BlockAnimator& Animator() { return animator; }
    const BlockAnimator& Animator() const { return animator; }
    // The block's pictures; a block without renderers on its object keeps them empty.
    BlockSprite& Sprite() { return sprite; }
    const BlockSprite& Sprite() const { return sprite; }
    BlockRendererBase* Renderer() const { return renderer.Get(); }
    BlockPhysics& Physics() const;
    BlockScale& Scale() const;
    BlockLastDelete& LastDelete() { return lastDelete; }
    const BlockLastDelete& LastDelete() const { return lastDelete; }
    BlockSkillGaugeUpRatio& SkillGaugeUpRatioDelete() { return skillGaugeUpRatioDelete; }
    BlockSkillGaugeUpRatio& SkillGaugeUpRatioChain() { return skillGaugeUpRatioChain; }
    GameScoreType ScoreType() const { return gameScoreType; }
    void ScoreType(GameScoreType type) { gameScoreType = type; }
    float SkillChainDistRate() const { return skillChainDistRate.Value(); }
    void SkillChainDistRate(float rate) { skillChainDistRate.Value(rate); }
    float AdjacentDistance() const;
    float ExplosionBonusDistance() const;
    float SqrTouchRadius() const;

    // Flags.
    bool TestFlag(EFlags flags) const { return Any(flag & flags); }
    void SetFlag(EFlags flags) { flag = flag | flags; }
    void ResetFlag(EFlags flags) { flag = flag & ~flags; }
    void ResetFlagAll() { flag = EFlags::None; }
    EFlags Flags() const { return flag; }
    bool IsAlive() const { return !TestFlag(GoneFlags) || TestFlag(EFlags::Change); }
    bool IsSelectOK() const { return !TestFlag(BusyFlags); }
    bool IsReserveDelete() const { return TestFlag(EFlags::ReserveDelete); }
    bool IsAnimeState(EBlockAnime state) const { return animator.Current() == state; }
    bool IsCurrentAnimeEnd() const { return animator.IsCurrentAnimeEnd(); }
    bool IsChangeBlockType(EBlockType type) const;
    bool CheckInState(BlockObjectState::EState state) const;
    bool CheckToChangeState() const;
    bool CheckToScaleState() const;
    bool CheckToExplosionState() const;

    // Selection, deletion, change.
    void ResetSelect();
    void SelectExplosion();
    void ReserveDelete();
    void Delete();
    void ReserveChange(const BlockInitParam& changeParam, const BlockTypeParam& changeTypeParam);
    void ChangeProc();
    void DispChangeEffect(GameSortingOrder order);

    // The mini block a deletion sends off: none for the last block of a chain, else to the
    // list's next block; a tapped block's to a point.
    void SetMiniBlockInfo(int blockIndex, const BlockList& deleteList, float moveTime);
    void SetMiniBlockInfo(int blockIndex, engine::Vec3 destPos, float moveTime);
    void StartMiniBlock(Effect::EffectBlockSprite* effect);
    bool IsMiniBlockEnalble() const { return miniInfo.IsEnable(); }
    BlockMiniInfo& MiniInfo() { return miniInfo; }
    const BlockMiniInfo& MiniInfo() const { return miniInfo; }

    // Adjacency.
    bool CheckAdjacent(const BlockObject& other) const;
    bool CheckDistance(engine::Vec2 checkPos, float distance) const;
    bool CheckChainSearch(const BlockObject& other, bool isAnyChain) const;
    void UpdateTouchRadius(bool isSelect);
    void UpdateAdjacentDistance(bool selectCenter);
    bool IsSearched = false;

    // Size and explosion.
    bool SetSize(int newSize, EDispSize disp, bool scaleWait);
    bool AddSizeSkill(int add) { return addSize(add, true, true); }
    bool AddSizeBomb(int add) { return addSize(add, true, true); }
    // The last bonus grows only a character block that no one holds and that is not exploding
    // yet; a grown block carries LastBonusExplosion into its explosion's bonus.
    bool IsLastBonusSelectOK() const { return IsCharaBlock() && IsSelectOK() && !IsExplosion(); }
    // The last bonus grows its blocks without an added-size number.
    bool AddSizeLastBonus(int add) {
        SetFlag(EFlags::LastBonusExplosion);
        return addSize(add, false, true);
    }
    // A skill's target is drawn in the selected order, never faded by a movie.
    void SelectSkillTarget(bool isSelect);
    // A running skill's drawing base for the block; InvalidOrder gives it back its own order.
    // Kept across Init, so that a block changed during the skill stays in its band.
    virtual void SetSkillBaseSortingOrder(int order);
    int SkillBaseSortingOrder() const { return skillBaseSortingOrder; }
    // Drops the block under a skill's movie while the skill's cut-in starts: its sprite sorts
    // from base 0, and its own skill base comes back with the next Init.
    virtual void SetDefaultSortingOrder();
    bool IsExplosion() const;
    bool IsExplosionSize() const;
    int GetExplosionSize() const;
    // The looks of the current size: the explosion-size pictures, or the normal ones.
    virtual void UpdateSpriteBySize();
    void SetExplosionTimer(float time) { explosionTimer = time; }
    float ExplosionTimer() const { return explosionTimer; }
    void ExplosionFinish();
    virtual void SetSkillExplosionStop();
    void ResetSkillExplosionStop() { ResetFlag(EFlags::SkillExplosionStop); }
    bool IsDispExplosion() const { return isDispExplosion; }
    void DispExplosion() { effectManager->DispExplosion(*this); }

    // Timers and scale, for the states.
    void SetVanishTimer(float time) { vanishTimer = time; }
    bool UpdateVanishTimer(float dt);
    void StartScale();
    bool UpdateScale(float dt);
    void SetState(BlockObjectState::EState state);
    void CallDelete();
    void SetLayer(int layer);
    int GetLayer() const;
    bool UpdateLayerTimer(float waitTime, float dt);

protected:
    void initCommon(const BlockInitParam& initParam, const BlockTypeParam& typeParam);
    virtual bool addSize(int add, bool isDisp, bool scaleWait);
    virtual float getAdjacentDistance(const BlockObject& other) const;
    virtual bool checkChainSearchBlock(const BlockObject& other) const;
    bool checkChainCommon(const BlockObject& other) const;
    void selectCommon(bool select);
    void explosionStart(EBlockAnime anime, float time);
    EBlockType getCheckExplosionBlockType() const;
    void updateSize(bool scaleWait);
    // Takes the renderers, sorting group and animator on the block's object, when it has them.
    void initPresentation(const BlockInitParam& initParam);

    BlockAnimator animator;
    BlockSprite sprite;
    engine::Ref<BlockRendererBase> renderer;
    BlockEffectManager* effectManager = nullptr;
    int skillBaseSortingOrder = static_cast<int>(GameSortingOrder::InvalidOrder);

private:
    std::array<std::unique_ptr<BlockObjectState>, BlockObjectState::StateCount> stateArray;
    BlockObjectState* stateMachine = nullptr;
    EBlockType blockType = EBlockType::Chara;
    Zavel::Common::Utility::CryptoInt size{0};
    int crashEffectIndex = 0;
    BlockLastDelete lastDelete;
    BlockMiniInfo miniInfo;
    BlockSkillGaugeUpRatio skillGaugeUpRatioDelete;
    BlockSkillGaugeUpRatio skillGaugeUpRatioChain;
    bool isCreateInit = false;
    EFlags flag = EFlags::None;
    float explosionTimer = 0.0f;
    float vanishTimer = 0.0f;
    float layerTimer = 0.0f;
    bool isUpdateState = false;
    bool isPause = false;
    bool isDispExplosion = false;
    GameScoreType gameScoreType = GameScoreType::Normal;
    const BlockGameParam* blockGameParam = nullptr;
    const BlockTypeParam* blockTypeParam = nullptr;
    const BlockInitParam* changeInfo = nullptr;
    const BlockTypeParam* changeTypeParams = nullptr;
    const BlockExplosionSize* blockExplosionSize = nullptr;
    Zavel::Common::Utility::CryptoFloat skillChainDistRate{1.0f};
    Callback cbDelete;
    Callback cbChangeSize;
    mutable BlockPhysics* cachedPhysics = nullptr;
    mutable BlockScale* cachedScale = nullptr;
};

}  // namespace Zavel::Scenes::Game::Blocks
