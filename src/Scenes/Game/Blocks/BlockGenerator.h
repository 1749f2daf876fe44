#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Common/Utility/CryptoBool.h"
#include "Common/Utility/CryptoFloat.h"
#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/Blocks/BlockAddCharaInfo.h"
#include "Scenes/Game/Blocks/BlockChestManager.h"
#include "Scenes/Game/Blocks/BlockExplosionSize.h"
#include "Scenes/Game/Blocks/BlockFirstReplenish.h"
#include "Scenes/Game/Blocks/BlockGenerateLimit.h"
#include "Scenes/Game/Blocks/BlockGeneratorBossInfo.h"
#include "Scenes/Game/Blocks/BlockGeneratorParam.h"
#include "Scenes/Game/Blocks/BlockGeneratorPlay.h"
#include "Scenes/Game/Blocks/BlockInitParamKinds.h"
#include "Scenes/Game/Blocks/BlockObjectPool.h"
#include "Scenes/Game/Blocks/BlockReplenish.h"
#include "Scenes/Game/Blocks/BlockTypeParams.h"
#include "Scenes/Game/Blocks/IBlockGenerator.h"
#include "Scenes/Game/Effect/EffectObject.h"
#include "Scenes/Game/Skill/SkillPassiveInfo.h"

namespace Zavel::Scenes::Game::Blocks {

class BlockObjectBomb;

// Makes and unmakes every block of one play from per-kind pools: the Center, characters, bombs,
// the boss, chests, the big block and bonus blocks. It counts blocks against the limits of the
// generation mode, draws the characters and places of new blocks, and in its step removes dead
// blocks, makes queued ones, runs the timed refills and the boss schedule.
class BlockGenerator final : public IBlockGenerator {
public:
    using AddParamType = BlockGeneratorParam::AddParamType;
    static constexpr int DefaultReplenishBlockSize = 1;
    static constexpr int SingleChestEntryNum = 2;

    // What the running active skill sets for new blocks and refills.
    struct SkillActiveReplenish {
        bool isSkillActive = false;
        GameSortingOrder skillBaseSortingOrder = GameSortingOrder::InvalidOrder;
        // Replaces the refill's draw list while set.
        std::optional<std::vector<int>> replacedReplenishCharaIndexArray;
        int activeSkillMainCharaIndexProb = -1;
        // -1: the mode's own limits apply.
        int maxRepenishNum = -1;
        bool isSkillExplosionStop = false;
        // Refill base points per character, in place of the deleted block's position.
        std::map<int, engine::Vec2> replaceReplenishBasePosMap;
        ReplenishBonusSize activeSkillReplenishBonusSize;
    };

    // The references outlive the generator.
    BlockGenerator(const BlockGeneratorParam& generatorParam, const BlockTypeParams& typeParams,
                   BlockGeneratorPlay play);

    void Init(const BlockManagerParam& managerParam, const BlockGameParam& gameParam,
              BlockList& blockList, const BlockTouchInfo& touchInfo,
              BlockEffectManager& effectManager) override;
    void SetDelegete(BlockObject::Callback onDelete, BlockObject::Callback onChangeSize) override;
    // Called when the boss warning shows.
    void SetBossEntryEffectCallback(std::function<void()> callback) override {
        cbBossEntryEffect = std::move(callback);
    }
    void Final() override { objectPool.Final(); }

    void Update(int exclusionCharaIndex, float elapsedTime, float dt) override;
    bool FirstReplenishBlock(engine::Vec2 position) override;

    BlockObject* CenterBlock() const override { return centerBlock; }
    BlockObject* BigBlock() const override { return bigBlock; }
    const BlockExplosionSize& ExplosionSize() const override { return blockExplosionSize; }

    void AddCharaBlock(int charaIndex, int size) override { addCharaInfo.Add(charaIndex, size); }
    BlockObject* CreateCharaBlock(int checkNum, int charaIndex, int setSize) override;
    void SetReplenishBlock(BlockObject& block, const ReplenishBonusSize& bonusSize) override;
    void SetBatchReplenish(const ReplenishBonusSize& bonusSize) override;
    void ChangeCharaBlock(BlockObject& block, int charaIndex) override;
    void ChangeCharaBlockImmediate(BlockObjectChara& block, int charaIndex,
                                   GameSortingOrder overrideEffectSortingOrder) override;
    int GetCharaIndexRand() override { return GetCharaIndexRand(-1); }
    int GetCharaIndex(const std::string& charaId) const override;
    void InitBlockLayer(BlockObject& block) override;
    void StopBossCreate() override { SetBossEnable(false); }
    void StartFever() override { blockExplosionSize.StartFever(); }
    void EndFever() override { blockExplosionSize.EndFever(); }

    // A refill character; the one given is left out while another can be drawn.
    int GetCharaIndexRand(int exclusionCharaIndex);
    // Above or below the board's origin at the refill distance.
    void InitCreatePos(BlockObject& block);
    // At the block's place and turn when one is given, else as InitCreatePos. None for a bomb id
    // the play has no bomb skill for.
    BlockObjectBomb* CreateBomb(const std::string& bombId, const BlockObject* at = nullptr);
    BlockObject* CreateBig(int size) override;
    // One bomb made in the block's place, the block removed at once.
    BlockObjectBomb* ChangeBombBlockImmediate(BlockObject& block,
                                              const std::string& bombId) override;
    BlockObjectBomb* CreateBombBlock(const std::string& bombId,
                                     const engine::Transform& trans) override;
    void ChangeBigBlock(BlockObject& block) override;
    void ChangeBonusBlock(BlockObject& block, EBonusType bonusType) override;
    void SetBigBlockExplosionSize(int size) override {
        blockExplosionSize.SetBigBlockExplosionSize(size);
    }
    // An empty chest list brings no chests.
    void StartBonusGame(const std::vector<GameChestInfo>& gameChestInfos, int chestNum,
                        int entryNum) override;
    void SetBossEnable(bool enable);
    void SkillPassiveInfoChanged(const Skill::SkillPassiveInfo& info);
    void SkillActiveInfoChanged(const SkillActiveReplenish& info);

    // State, for the play flow and tests.
    int ActiveBlockNum() const { return activeBlockNum; }
    int AllBlockMax() const { return limits.AllBlockMax(); }
    AddParamType CurrentAddParamType() const;
    const BlockGeneratorParam::AddLimitInfo& CurrentLimit() const {
        return limits.Get(CurrentAddParamType());
    }
    const std::vector<int>& ReplenishNowCharaIndexArray() const {
        return replacedReplenishCharaIndexArray ? *replacedReplenishCharaIndexArray
                                                : replenishCharaIndexArray;
    }
    const BlockFirstReplenish& FirstReplenishPlan() const { return blockFirstReplenish; }
    const BlockReplenish& Replenish() const { return blockReplenish; }
    const std::optional<BlockGeneratorBossInfo>& BossInfo() const { return bossInfo; }
    // Where the boss warning shows while it is held.
    std::optional<engine::Vec2> BossWarning() const { return bossWarning; }
    const BlockChestManager* ChestManager() const {
        return chestManager ? &*chestManager : nullptr;
    }
    int ExclusionCharaIndex() const { return exclusionCharaIndex.Value(); }
    float ElapsedTime() const { return elapsedTime.Value(); }
    bool IsBonusGame() const { return isBonusGame.Value(); }
    int PassiveMainCharaIndexProb() const { return passiveMainCharaIndexProb.Value(); }
    int ActiveSkillMainCharaIndexProb() const { return activeSkillMainCharaIndexProb.Value(); }
    float PassiveChainDistRate() const { return passiveChainDistRate.Value(); }
    bool IsSkillExplosionStop() const { return isSkillExplosionStop.Value(); }

private:
    void buildInitParams(const BlockManagerParam& managerParam, const BlockGameParam& gameParam);
    // The play's pictures into the kinds' records.
    void setSpriteSets();
    BlockObject* take(EBlockType blockType, bool checkNum);
    void createInit(BlockObject& block);
    void finishCreate(BlockObject& block);
    BlockObject* createCenter(engine::Vec2 position);
    BlockObject* createChest(const GameChestInfo& chest);
    BlockObject* createBonus();
    BlockObject* createBoss();
    BlockObject* createDueChest();
    void remove(BlockObject& block);
    void replenish(int num, engine::Vec3 pos, int bonusSize);
    void updateBoss(float previousTime, float time);
    int stayingBlockNum() const;
    void placeUpOrDown(BlockObject& block, float baseDist);

    const BlockGeneratorParam& generatorParam;
    const BlockTypeParams& blockTypeParams;
    BlockGeneratorPlay play;
    BlockList* blockList = nullptr;
    const BlockBaseParam* baseParam = nullptr;
    const BlockGameParam* blockGameParam = nullptr;
    const BlockTouchInfo* blockTouchInfo = nullptr;
    BlockEffectManager* effectManager = nullptr;
    BlockExplosionSize blockExplosionSize;
    BlockObjectPool objectPool;
    BlockReplenish blockReplenish;
    BlockFirstReplenish blockFirstReplenish;
    BlockAddCharaInfo addCharaInfo;
    std::optional<BlockChestManager> chestManager;
    std::vector<std::unique_ptr<BlockInitParamChara>> charaInitParams;
    std::map<std::string, std::unique_ptr<BlockInitParamBomb>, std::less<>> bombInitParamDict;
    std::unique_ptr<BlockInitParam> centerInitParam;
    std::unique_ptr<BlockInitParam> bossInitParam;
    std::map<std::string, std::unique_ptr<BlockInitParamChest>, std::less<>> chestInitParamDict;
    std::unique_ptr<BlockInitParamChara> bigInitParam;
    std::array<std::unique_ptr<BlockInitParamBonus>, BonusTypeCount> bonusInitParams;
    std::vector<int> replenishCharaIndexArray;
    std::optional<std::vector<int>> replacedReplenishCharaIndexArray;
    Zavel::Common::Utility::CryptoInt exclusionCharaIndex{-1};
    Zavel::Common::Utility::CryptoFloat elapsedTime{0.0f};
    int activeBlockNum = 0;
    int charaNum = 0;
    std::optional<BlockGeneratorBossInfo> bossInfo;
    std::optional<engine::Vec2> bossWarning;
    // The warning effect while it shows (the effect pools own it).
    engine::Ref<Effect::EffectObject> bossEntryEffect;
    BlockObject* centerBlock = nullptr;
    BlockObject* bigBlock = nullptr;
    std::map<int, engine::Vec2> replaceReplenishBasePosMap;
    Zavel::Common::Utility::CryptoBool isBonusGame{false};
    bool isMaxRepenishNumOverridedByActiveSkill = false;
    int firstReplenishInfoIndex = 0;
    Zavel::Common::Utility::CryptoInt passiveMainCharaIndexProb{0};
    Zavel::Common::Utility::CryptoInt activeSkillMainCharaIndexProb{0};
    Zavel::Common::Utility::CryptoFloat passiveChainDistRate{1.0f};
    GameSortingOrder skillBaseSortingOrder = GameSortingOrder::InvalidOrder;
    BlockObject::Callback cbDelete;
    BlockObject::Callback cbChangeSize;
    std::function<void()> cbBossEntryEffect;
    Zavel::Common::Utility::CryptoBool isSkillExplosionStop{false};
    BlockGenerateLimit limits;
    bool reportedNoRefillChara = false;
};

}  // namespace Zavel::Scenes::Game::Blocks
