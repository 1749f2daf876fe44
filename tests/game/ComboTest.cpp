/*
 * Checks the combo counter: how long each count lasts, where it is capped and what a timeout
 * clears. Adding to the combo raises the count and restarts the countdown from the limit for the
 * new count plus the item's extension. UpdateTimer then runs it down, and at zero the count and
 * skill count are reset while the best count stays.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Scenes/Game/GameCombo.h"
#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/GameScriptableObject.h"
#include "Scenes/Game/IGameComboParam.h"

namespace {

using namespace Zavel::Scenes::Game;

// The manager tuning's combo part: a cap and limit increments read as running sums.
class ComboParam : public IGameComboParam {
public:
    ComboParam(int max, std::vector<std::int32_t> increments)
        : comboMax(max), limits(GameScriptableObject::InitParam(increments)) {}
    int ComboMax() const override { return comboMax; }
    // Counts beyond the table use its last limit and negative ones its first. An empty table gives
    // 0, checked before the clamp because a last index of -1 would be an invalid upper bound.
    int GetComboLimitTime(int comboNum) const override {
        const int last = static_cast<int>(limits.size()) - 1;
        return last < 0 ? 0
                        : limits[static_cast<std::size_t>(std::clamp(comboNum, 0, last))].Value();
    }

private:
    int comboMax;
    std::vector<Zavel::Common::Utility::CryptoInt> limits;
};

GameParam withComboItem(std::int32_t comboExtMs) {
    GameItemInfo item;
    item.Init(0, comboExtMs);
    GameParam param;
    param.Init(60.0f, std::nullopt, {}, std::nullopt, nullptr, item, nullptr, {}, {}, {},
               std::nullopt, nullptr, nullptr, nullptr);
    return param;
}

const ComboParam kParam(99, {5, 0, 0, 0, -1, 0, -1});

TEST(ComboTest, EachCountLastsItsLimitTimePlusTheItem) {
    struct Row {
        std::int32_t itemMs;
        int combo;
        float timer;
    };
    // Limits by count 5, 5, 5, 5, 4, 4, 3, and 3 for every higher count.
    const std::vector<Row> rows = {{0, 1, 5.0f},  {0, 4, 4.0f},    {0, 6, 3.0f},
                                   {0, 40, 3.0f}, {1500, 4, 5.5f}, {1500, 1, 6.5f}};
    for (const auto& row : rows) {
        // Each row starts from a fresh combo, so the amount added is also the count reached. Count
        // 4 with an item of 1500 ms gives 4 + 1.5 = 5.5 s.
        GameCombo combo;
        combo.Init(withComboItem(row.itemMs), kParam);
        combo.AddComboNum(row.combo);
        EXPECT_EQ(combo.ComboNum(), row.combo);
        EXPECT_FLOAT_EQ(combo.ComboTimer(), row.timer) << row.combo << " +" << row.itemMs;
    }
}

TEST(ComboTest, TheCapHoldsTheCountButNotTheSkillCount) {
    GameCombo combo;
    combo.Init(withComboItem(0), kParam);
    for (int i = 0; i < 100; ++i) {
        combo.AddComboNum(1);
    }
    EXPECT_EQ(combo.ComboNum(), 99);
    EXPECT_EQ(combo.SkillComboNum(), 100);
    EXPECT_EQ(combo.MaxComboNum(), 99);
    // The skill count is already 100, so this sum would not fit in an int; it stops at the largest
    // value instead of wrapping.
    combo.AddComboNum(2147483647);
    EXPECT_EQ(combo.SkillComboNum(), 2147483647);
    EXPECT_EQ(combo.ComboNum(), 99);
}

TEST(ComboTest, CountdownBreaksTheComboButKeepsTheBest) {
    GameCombo combo;
    combo.Init(withComboItem(0), kParam);
    combo.AddComboNum(0);  // no combo yet: nothing starts
    EXPECT_FLOAT_EQ(combo.ComboTimer(), 0.0f);

    combo.AddComboNum(5);  // a start bonus of 5 runs at once
    EXPECT_FLOAT_EQ(combo.ComboTimer(), 4.0f);
    combo.UpdateTimer(3.0f);
    combo.AddComboNum(0);  // restarts the running countdown
    EXPECT_FLOAT_EQ(combo.ComboTimer(), 4.0f);
    EXPECT_EQ(combo.ComboNum(), 5);

    // This leaves about 0.1 s of the 4 s, so the combo survives here and the next 0.2 s ends it.
    combo.UpdateTimer(3.9f);
    EXPECT_EQ(combo.ComboNum(), 5);
    combo.UpdateTimer(0.2f);
    EXPECT_EQ(combo.ComboNum(), 0);
    EXPECT_EQ(combo.SkillComboNum(), 0);
    EXPECT_FLOAT_EQ(combo.ComboTimer(), 0.0f);
    EXPECT_EQ(combo.MaxComboNum(), 5);

    combo.AddComboNum(2);
    EXPECT_EQ(combo.MaxComboNum(), 5);
    combo.ResetComboTimer();
    EXPECT_FLOAT_EQ(combo.ComboTimer(), 5.0f);
}

}  // namespace
