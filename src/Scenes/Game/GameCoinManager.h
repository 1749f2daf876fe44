/*
 * Keeps two counts apart: coinNum, which AddCoin raises as soon as a block is rewarded, and
 * visibleCoinNum, which grows only through AddVisibleCoin. SetTemplate comes before Init, which
 * reads the template and tuning, and UpdateState then moves the coins. The callback given to Init
 * receives each released coin's share, so the visible count can follow the arrivals.
 */
#pragma once

#include <functional>
#include <vector>

#include "Common/Utility/CryptoInt.h"
#include "Scenes/Game/GameCoinObject.h"
#include "Scenes/Game/Parts/IGameCoinManager.h"
#include "Scenes/Game/Utility/NodePoolVariable.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Zavel::Scenes::Game {

namespace Blocks {
class BlockObject;
}
class GameCoinParam;

// The play's coins: counted at once when a block is rewarded, shown as coin objects that fly to
// the HUD, where the visible count grows as each arrives.
class GameCoinManager : public engine::Component, public IGameCoinManager {
public:
    // AddCoin trims rewards so that CoinNum never passes this.
    static constexpr int CoinNumMax = 9999;
    using CoinRelease = std::function<void(int)>;

    GameCoinManager() = default;
    GameCoinManager(const GameCoinManager& other);
    ~GameCoinManager() override;

    // Authored: the coin object template (keep it inactive) and the tuning.
    void SetTemplate(engine::SceneObject* coinTemplate, const GameCoinParam* param);

    void Init(CoinRelease callback) override;
    // The destination is set on the GameCoinObject class, not on single coins, so it does not need
    // a pool.
    void InitDestPos(engine::Vec3 destPos) override { GameCoinObject::InitDestPos(destPos); }
    int CalcCoin(const Blocks::BlockObject& block, bool isBonusGame) const;
    void AddCoin(const Blocks::BlockObject& block, bool isBonusGame);
    void AddVisibleCoin(int add) override { visibleCoinNum += add; }
    void UpdateState(float dt) override;
    void ReleaseCoinObject(GameCoinObject& coin);
    void SetPause(bool isPause) override;

    int CoinNum() const override { return coinNum.Value(); }
    int VisibleCoinNum() const override { return visibleCoinNum; }
    bool IsPause() const { return isPause; }
    const NodePoolVariable<GameCoinObject>& Pool() const { return coinPool; }

protected:
    void OnDestroy() override;

private:
    void createCoinObject(const Blocks::BlockObject& block, int addCoin);

    engine::Ref<engine::SceneObject> coinTemplate;
    // Not owned: it must stay alive as long as Init or AddCoin may read it.
    const GameCoinParam* param = nullptr;
    NodePoolVariable<GameCoinObject> coinPool;
    // True from the pool's Init to its Final; the methods that walk or fill coinPool check it
    // first.
    bool hasPool = false;
    CoinRelease cbCoinRelease;
    std::vector<Zavel::Common::Utility::CryptoInt> normalCoinSizes;
    std::vector<Zavel::Common::Utility::CryptoInt> bonusCoinSizes;
    Zavel::Common::Utility::CryptoInt coinNum{0};
    int visibleCoinNum = 0;
    bool isPause = false;
};

}  // namespace Zavel::Scenes::Game
