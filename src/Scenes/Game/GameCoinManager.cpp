/*
 * Counts coins for rewarded blocks and shows them as pooled coin objects. AddCoin looks up the
 * block's size, caps the total and raises coinNum at once; createCoinObject then splits that
 * amount over a few objects. UpdateState steps the active ones, and a coin in its end state
 * reports its share through the callback and returns to the pool. Init must come first, as it
 * loads the size tables and builds the pool.
 */
#include "Scenes/Game/GameCoinManager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Scenes/Game/Blocks/BlockObject.h"
#include "Scenes/Game/GameCoinParam.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Game {

namespace {

constexpr int kCoinObjectsPerReward = 10;

int SumAt(const std::vector<Zavel::Common::Utility::CryptoInt>& sums, int size) {
    if (sums.empty()) {
        return 0;
    }
    const int last = static_cast<int>(sums.size()) - 1;
    return sums[static_cast<std::size_t>(std::clamp(size, 0, last))].Value();
}

float Random01() {
    return static_cast<float>(engine::Random::Shared().Value01());
}

}  // namespace

// Only the authored template and tuning are copied; the copy has no pool, callback or counts until
// its own Init.
GameCoinManager::GameCoinManager(const GameCoinManager& other)
    : engine::Component(other), coinTemplate(other.coinTemplate), param(other.param) {}

GameCoinManager::~GameCoinManager() = default;

void GameCoinManager::SetTemplate(engine::SceneObject* coinTemplate, const GameCoinParam* param) {
    this->coinTemplate = coinTemplate;
    this->param = param;
}

void GameCoinManager::Init(CoinRelease callback) {
    visibleCoinNum = 0;
    coinNum.Value(0);
    isPause = false;
    // Without tuning both tables are empty, so SumAt gives 0 and no block earns coins.
    normalCoinSizes = param ? param->InitNormalCoinSizes() : decltype(normalCoinSizes){};
    bonusCoinSizes = param ? param->InitBonusCoinSizes() : decltype(bonusCoinSizes){};
    if (hasPool) {
        coinPool.Final();
        hasPool = false;
    }
    // Without a template there is no pool: coins are still counted, but none are shown.
    if (const engine::SceneObject* original = coinTemplate.Get()) {
        coinPool.Init(&Owner(), *original, param ? param->CoinObjectMax() : 0, "CoinPool");
        hasPool = true;
    }
    cbCoinRelease = std::move(callback);
    GameCoinObject::InitParam(param ? param->MoveTime() : 1.0f);
}

int GameCoinManager::CalcCoin(const Blocks::BlockObject& block, bool isBonusGame) const {
    return SumAt(isBonusGame ? bonusCoinSizes : normalCoinSizes, block.Size());
}

void GameCoinManager::AddCoin(const Blocks::BlockObject& block, bool isBonusGame) {
    int add = CalcCoin(block, isBonusGame);
    // The reward is cut to what still fits: at 9990 a reward of 25 adds 9, and at 9999 it adds
    // nothing and creates no object.
    if (add + CoinNum() > CoinNumMax) {
        add = CoinNumMax - CoinNum();
    }
    coinNum.Value(CoinNum() + add);
    if (add > 0) {
        createCoinObject(block, add);
    }
}

void GameCoinManager::createCoinObject(const Blocks::BlockObject& block, int addCoin) {
    if (!hasPool || !param) {
        return;
    }
    const engine::Vec3 p = block.Owner().GetTransform().LocalPosition();
    // addCoin must be above 0, as AddCoin ensures; a count of 0 would make the divisions below
    // divide by zero.
    const int count = std::min(addCoin, kCoinObjectsPerReward);
    // The first rest objects carry one coin more, so the shares add up exactly: 23 coins over 10
    // objects make three of 3 and seven of 2.
    const int share = addCoin / count;
    const int rest = addCoin % count;
    const float startAngle = Random01() * 360.0f;
    for (int i = 0; i < count; ++i) {
        const float x = p.x + param->PosRand() * (Random01() - 0.5f);
        const float y = p.y + param->PosRand() * (Random01() - 0.5f);
        // Coins fan out evenly from a random start angle, so 4 coins lie 90 degrees apart. Angle 0
        // points along +y.
        const float angle =
            (startAngle + 360.0f / static_cast<float>(count) * static_cast<float>(i)) *
            std::numbers::pi_v<float> / 180.0f;
        const engine::Vec3 direction{-std::sin(angle), std::cos(angle), 0};
        const float distance = param->AroundPow() + param->AroundPowRand() * Random01();
        const engine::Vec3 start{x, y, p.z};
        const engine::Vec3 aroundPos = start + direction * distance;
        const float time = param->AroundTime() + param->AroundTimeRand() * Random01();
        GameCoinObject* coin = coinPool.CreateObject();
        coin->Init(share + (i < rest ? 1 : 0), start, aroundPos, time);
    }
}

void GameCoinManager::UpdateState(float dt) {
    if (isPause || !hasPool) {
        return;
    }
    for (GameCoinObject* coin : coinPool.Objects()) {
        // Inactive pool objects are not in flight and are skipped.
        if (!coin->Owner().ActiveSelf()) {
            continue;
        }
        coin->UpdateState(dt);
        if (coin->State() == GameCoinObject::EState::end) {
            ReleaseCoinObject(*coin);
        }
    }
}

void GameCoinManager::ReleaseCoinObject(GameCoinObject& coin) {
    if (cbCoinRelease) {
        // The share is read and reported while the coin still belongs to this reward, before the
        // pool can hand it out again.
        cbCoinRelease(coin.AddCoinNum());
    }
    coinPool.ReleaseObject(&coin);
}

void GameCoinManager::SetPause(bool isPause) {
    this->isPause = isPause;
    if (!hasPool) {
        return;
    }
    for (GameCoinObject* coin : coinPool.Objects()) {
        if (coin->Owner().ActiveSelf()) {
            coin->SetPause(isPause);
        }
    }
}

void GameCoinManager::OnDestroy() {
    if (hasPool) {
        coinPool.Final();
        hasPool = false;
    }
}

}  // namespace Zavel::Scenes::Game
