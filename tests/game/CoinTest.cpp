/*
 * Checks the coin reward from the size tables through to the HUD count. A block's size picks an
 * entry from the running sums of the tuning table, AddCoin adds that reward to the total and
 * splits it over pooled coin objects, and UpdateState moves those until the arrival callback
 * receives each share. The tables are read at Init, so a test that changes them calls Init again
 * before using the manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "Scenes/Game/GameBonusPointParam.h"
#include "Scenes/Game/GameCoinManager.h"
#include "Scenes/Game/GameCoinParam.h"
#include "Scenes/Game/GameManagerTemplate.h"
#include "engine/core/random.h"
#include "tests/board/BlockFixture.h"

namespace Zavel::Scenes::Game {
namespace {

std::vector<int> Values(const std::vector<Zavel::Common::Utility::CryptoInt>& sums) {
    std::vector<int> values;
    for (const auto& sum : sums) {
        values.push_back(sum.Value());
    }
    return values;
}

// The app's coin manager and coin template (from the play's manager template), on a tuning
// with the reward by size [0, 0, 0, 5, 5, 10] in normal play and the arrivals recorded.
class CoinTest : public Blocks::BlockFixture {
protected:
    CoinTest() {
        // These are increments: their running sums 0, 0, 0, 5, 10, 20 are the rewards for sizes 0
        // to 5. The bonus table sums to 1, 2 in the same way.
        param.normalCoinSizes = {0, 0, 0, 5, 5, 10};
        param.bonusCoinSizes = {1, 1};
        param.coinObjectMax = 4;
        param.moveTime = 0.5f;
        param.aroundTime = 0.25f;
        param.aroundPow = 1.0f;
        GameManagerTemplate::Register(harness.GetRuntime().Templates());
        engine::SceneObject* app =
            harness.GetRuntime().Templates().Instantiate(GameManagerTemplate::Path);
        coinTemplate = app->Find("CoinTemplate");
        coins = app->GetComponent<GameCoinManager>();
        coins->SetTemplate(coinTemplate, &param);
        // The manager reports an arrival only through this callback, and the visible count grows
        // because the callback passes the share on to AddVisibleCoin.
        coins->Init([this](int add) {
            arrivals.push_back(add);
            coins->AddVisibleCoin(add);
        });
        coins->InitDestPos({10, 20, 0});
        engine::Random::SeedShared(5);
    }

    std::vector<GameCoinObject*> Flying() const {
        std::vector<GameCoinObject*> flying;
        for (GameCoinObject* coin : coins->Pool().Objects()) {
            // The pool keeps released coins as inactive objects, so the active flag tells which
            // ones are still in flight.
            if (coin->Owner().ActiveSelf()) {
                flying.push_back(coin);
            }
        }
        return flying;
    }
    std::vector<int> Shares() const {
        std::vector<int> shares;
        for (const GameCoinObject* coin : Flying()) {
            shares.push_back(coin->AddCoinNum());
        }
        // Sorted so that the expected lists do not depend on the order of objects in the pool.
        std::sort(shares.begin(), shares.end());
        return shares;
    }

    GameCoinParam param;
    engine::SceneObject* coinTemplate = nullptr;
    GameCoinManager* coins = nullptr;
    std::vector<int> arrivals;
};

TEST_F(CoinTest, TablesAreRunningSumsAndSizesBeyondThemTakeTheLast) {
    EXPECT_EQ(Values(param.InitNormalCoinSizes()), (std::vector<int>{0, 0, 0, 5, 10, 20}));
    GameBonusPointParam points;
    points.sizePoint = {2, 3, 4};
    EXPECT_EQ(Values(points.InitSizePoint()), (std::vector<int>{2, 5, 9}));
    struct Row {
        int size;
        bool bonusGame;
        int coins;
    };
    // Size 12 lies beyond both tables and takes their last sums, 20 in normal play and 2 in the
    // bonus game.
    const std::vector<Row> rows = {
        {1, false, 0}, {3, false, 5}, {5, false, 20}, {12, false, 20}, {12, true, 2}};
    for (const Row& r : rows) {
        EXPECT_EQ(coins->CalcCoin(*Chara(0, {0, 0}, r.size), r.bonusGame), r.coins) << r.size;
    }
    param.normalCoinSizes.clear();
    coins->Init({});
    EXPECT_EQ(coins->CalcCoin(*Chara(0, {0, 0}, 3), false), 0) << "an empty table gives nothing";
}

// Rewards split into at most ten coin objects, the first ones carrying one coin more; the total
// stops at 9999.
TEST_F(CoinTest, RewardsSplitIntoSharesUpToTheCap) {
    // The sums are 0, 4, 23 and 9999. The 23 splits into seven coins of 2 and three of 3. At a
    // total of 27 only 9972 fits below the cap, giving eight coins of 997 and two of 998, and
    // after that no coin is made.
    param.normalCoinSizes = {0, 4, 19, 9976};
    struct Row {
        int size;
        int coinNum;
        std::vector<int> shares;
    };
    const std::vector<Row> rows = {
        {1, 4, {1, 1, 1, 1}},
        {2, 27, {2, 2, 2, 2, 2, 2, 2, 3, 3, 3}},                        // 23
        {3, 9999, {997, 997, 997, 997, 997, 997, 997, 997, 998, 998}},  // 9972 of 9976
        {1, 9999, {}},
    };
    coins->Init({});
    for (const Row& r : rows) {
        // Coins of the previous row are released first, otherwise Shares would count them again.
        for (GameCoinObject* coin : Flying()) {
            coins->ReleaseCoinObject(*coin);
        }
        coins->AddCoin(*Chara(0, {0, 0}, r.size), false);
        EXPECT_EQ(coins->CoinNum(), r.coinNum) << r.size;
        EXPECT_EQ(Shares(), r.shares) << r.size;
    }
}

TEST_F(CoinTest, NineCoinsShortOfTheCapTwentyThreeGiveNine) {
    // The negative increment brings the sum back down, so size 1 gives 9990 and size 2 gives 23.
    // The second reward would reach 10013, so it is cut to 9, which is fewer than ten coins and
    // leaves one for each.
    param.normalCoinSizes = {0, 9990, -9967};
    coins->Init({});
    coins->AddCoin(*Chara(0, {0, 0}, 1), false);
    for (GameCoinObject* coin : Flying()) {
        coins->ReleaseCoinObject(*coin);
    }
    coins->AddCoin(*Chara(0, {0, 0}, 2), false);  // 23
    EXPECT_EQ(coins->CoinNum(), 9999);
    EXPECT_EQ(Shares(), (std::vector<int>(9, 1)));
}

// Four coins circle their block at quarter turns, then fly to the HUD, where each share counts
// on arrival.
TEST_F(CoinTest, CoinsCircleTheirBlockThenArriveAtTheHud) {
    param.normalCoinSizes = {0, 4};
    coins->Init([this](int add) {
        arrivals.push_back(add);
        coins->AddVisibleCoin(add);
    });
    coins->AddCoin(*Chara(0, {2, 3}, 1), false);
    ASSERT_EQ(Flying().size(), 4u);
    coins->UpdateState(0.25f);
    std::vector<float> angles;
    for (const GameCoinObject* coin : Flying()) {
        EXPECT_EQ(coin->State(), GameCoinObject::EState::move);
        const engine::Vec3 at = coin->Owner().GetTransform().LocalPosition();
        EXPECT_NEAR(std::hypot(at.x - 2, at.y - 3), 1.0f, 1e-4f);
        angles.push_back(std::atan2(at.y - 3, at.x - 2));
    }
    for (std::size_t i = 1; i < angles.size(); ++i) {
        // The remainder wraps the difference into the range from -pi to pi. Going from 3/4 pi to
        // -3/4 pi gives -3/2 pi, which becomes the quarter turn of pi/2. The sign is dropped, so
        // either direction passes.
        float turn = std::remainder(angles[i] - angles[i - 1], 2 * std::numbers::pi_v<float>);
        EXPECT_NEAR(std::fabs(turn), std::numbers::pi_v<float> / 2, 1e-4f) << i;
    }
    EXPECT_EQ(coins->VisibleCoinNum(), 0);

    coins->SetPause(true);
    // One second is twice the move time, so unpaused coins would have arrived.
    coins->UpdateState(1.0f);
    EXPECT_EQ(Flying().size(), 4u) << "paused coins stay where they are";
    coins->SetPause(false);
    coins->UpdateState(0.25f);
    EXPECT_TRUE(arrivals.empty()) << "half-way";
    coins->UpdateState(0.25f);
    EXPECT_EQ(arrivals, (std::vector<int>{1, 1, 1, 1}));
    EXPECT_EQ(coins->VisibleCoinNum(), coins->CoinNum());
    EXPECT_TRUE(Flying().empty());
    // Released coins keep their last position, which still shows where the flight ended.
    for (const GameCoinObject* coin : coins->Pool().Objects()) {
        const engine::Vec3 at = coin->Owner().GetTransform().LocalPosition();
        EXPECT_EQ((engine::Vec2{at.x, at.y}), (engine::Vec2{10, 20}));
    }
}

}  // namespace
}  // namespace Zavel::Scenes::Game
