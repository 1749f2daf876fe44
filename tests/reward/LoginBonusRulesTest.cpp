// The login-bonus sheets' rules that need no screen: the card voice of a login by the server's
// count, and the reward that covers a day.
#include <gtest/gtest.h>

#include <vector>

#include "Scenes/LoginBonus/LoginBonusUtility.h"
#include "Scenes/LoginBonus/NormalLoginBonusPopup.h"

namespace Zavel::Scenes::LoginBonus {
namespace {

using Voice = NormalLoginBonusPopup::CharaCardVoiceType;
namespace Data = Zavel::Common::Network::Http::Protocol::Data;

// Three and six days in a row give the consecutive voice, while 1, 2 and 4 give the normal one.
// Zero also stays normal although it divides by three. Negative counts are absences: -9 is still
// normal and -10 is the first long interval, so the two rows pin that edge.
TEST(LoginBonusRulesTest, TheLoginVoiceFollowsTheRunOrTheAbsence) {
    const struct {
        std::int32_t continuousLoginDays;
        Voice voice;
    } rows[] = {{3, Voice::login_consecutive},    {6, Voice::login_consecutive},
                {0, Voice::login_normal},         {1, Voice::login_normal},
                {2, Voice::login_normal},         {4, Voice::login_normal},
                {-9, Voice::login_normal},        {-3, Voice::login_normal},
                {-10, Voice::login_longinterval}, {-30, Voice::login_longinterval}};
    for (const auto& row : rows) {
        EXPECT_EQ(NormalLoginBonusPopup::GetLoginVoiceType(row.continuousLoginDays), row.voice)
            << row.continuousLoginDays;
    }
}

// Both ends of an entry's range belong to it, and list order settles an overlap: day 3 lies in 2
// to 3 and in 3 to 3, and the earlier entry wins. Day 4 falls in a gap and days 0 and 6 lie
// outside the ranges, so they give null.
TEST(LoginBonusRulesTest, ADayTakesTheFirstEntryThatCoversIt) {
    Data::LoginBonusData sheet;
    const auto entry = [](std::int32_t from, std::int32_t to, const char* name) {
        Data::LoginBonusItemData item;
        item.loginsFrom = from;
        item.loginsTo = to;
        item.itemData = Data::ItemData{};
        item.itemData->name = name;
        return item;
    };
    sheet.itemList = std::vector{entry(1, 1, "first"), entry(2, 3, "second"),
                                 entry(3, 3, "shadowed"), entry(5, 5, "fifth")};
    const struct {
        std::int32_t day;
        const char* name;
    } rows[] = {{1, "first"}, {2, "second"}, {3, "second"}, {4, nullptr},
                {5, "fifth"}, {0, nullptr},  {6, nullptr}};
    for (const auto& row : rows) {
        const Data::ItemData* found = LoginBonusUtility::GetItemDataFromDay(sheet, row.day);
        if (row.name == nullptr) {
            EXPECT_EQ(found, nullptr) << row.day;
        } else {
            ASSERT_NE(found, nullptr) << row.day;
            EXPECT_EQ(found->name, row.name) << row.day;
        }
    }
    // The list is optional, and an absent one has to give null as an uncovered day does.
    sheet.itemList.reset();
    EXPECT_EQ(LoginBonusUtility::GetItemDataFromDay(sheet, 1), nullptr) << "a sheet without list";
}

}  // namespace
}  // namespace Zavel::Scenes::LoginBonus
