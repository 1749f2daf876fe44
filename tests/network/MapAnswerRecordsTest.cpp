// The area map's and the stage map's answers: what they refuse and what they keep apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnswerRefused.h"
#include "Common/Json/JsonConverter.h"
#include "Common/Json/JsonException.h"
#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Network/Http/Protocol/StageMapInfoResponse.h"

namespace Zavel::Common::Network::Http::Protocol {
namespace {

using Json::JsonConverter;

// Each row names a case and holds a call that must be refused. Here one unknown stageType, nested
// inside a list entry, refuses the whole answer, unlike the login-bonus sheets below, where only
// the bad entry is dropped.
const RefusedCase mapRefusedCases[] = {
    {"StageOfUnknownType",
     [] {
         JsonConverter::FromJson<StageMapInfoResponse>(
             R"({"stageDataList":[{"stageMaster":{"stageType":"Boss"}}]})");
     }},
};
// The suite itself comes from AnswerRefused.h, so a new refusal needs only another row in the
// table.
INSTANTIATE_TEST_SUITE_P(Maps, AnswerRefusedTest, ::testing::ValuesIn(mapRefusedCases),
                         RefusedCaseName);

TEST(AreaMapRecords, AbsentNullAndEmptyListsStayApart) {
    // With no keys at all the members keep their defaults, and these differ by field: fuboList and
    // buildingList start as empty lists, informationList and loginBonusInfo as nothing.
    const auto absent = JsonConverter::FromJson<AreaMapInfoResponse>("{}");
    ASSERT_TRUE(absent && absent->fuboList && absent->buildingList);
    EXPECT_TRUE(absent->fuboList->empty());
    EXPECT_FALSE(absent->informationList);
    EXPECT_FALSE(absent->loginBonusInfo);

    const auto null = JsonConverter::FromJson<AreaMapInfoResponse>(
        R"({"fuboList":null,"informationList":[],"loginBonusInfo":{"continuousLoginDays":2}})");
    ASSERT_TRUE(null);
    // An explicit null replaces the default empty list, so code that reads fuboList has to check
    // it before use.
    EXPECT_FALSE(null->fuboList);
    ASSERT_TRUE(null->informationList);
    EXPECT_TRUE(null->informationList->empty());
    // Defaults hold in nested records too: the object gives only continuousLoginDays, and its
    // missing list is empty, not null.
    ASSERT_TRUE(null->loginBonusInfo && null->loginBonusInfo->loginBonusList);
    EXPECT_TRUE(null->loginBonusInfo->loginBonusList->empty());

    const auto map = JsonConverter::FromJson<StageMapInfoResponse>("{}");
    ASSERT_TRUE(map && map->clearEffectExplanationDataList);
    EXPECT_TRUE(map->clearEffectExplanationDataList->empty());
    EXPECT_FALSE(map->clearEffectSoundDataList);
}

// A login-bonus sheet this client cannot read (a new kind, a damaged field) is left out, and the
// home still comes with the other sheets; a broken answer elsewhere is still refused.
TEST(AreaMapRecords, AnUnreadableLoginBonusSheetIsLeftOutAndTheOthersStay) {
    struct Case {
        const char* name;
        const char* sheets;
        std::vector<std::string> kept;
    };
    // Type names match by exact case, so "Normal" is as unknown as "weekly". A single bad field
    // drops its whole sheet: loginDays "five" loses sheet a, while b with 5 stays.
    const Case cases[] = {
        {"an unknown type between two",
         R"([{"loginBonusId":"a","loginBonusType":"normal"},)"
         R"({"loginBonusId":"b","loginBonusType":"weekly"},)"
         R"({"loginBonusId":"c","loginBonusType":"beginner"}])",
         {"a", "c"}},
        {"a miscased type", R"([{"loginBonusId":"a","loginBonusType":"Normal"}])", {}},
        {"a day count that is no number",
         R"([{"loginBonusId":"a","loginBonusType":"normal","loginDays":"five"},)"
         R"({"loginBonusId":"b","loginBonusType":"normal","loginDays":5}])",
         {"b"}},
        {"an entry that is no record",
         R"([7,{"loginBonusId":"b","loginBonusType":"beginner"}])",
         {"b"}},
    };
    for (const Case& c : cases) {
        const auto answer = JsonConverter::FromJson<AreaMapInfoResponse>(
            std::string(R"({"loginBonusInfo":{"continuousLoginDays":3,"loginBonusList":)") +
            c.sheets + "}}");
        // The list must exist even when every sheet was dropped, as in the miscased case, which
        // keeps none.
        ASSERT_TRUE(answer && answer->loginBonusInfo && answer->loginBonusInfo->loginBonusList)
            << c.name;
        std::vector<std::string> kept;
        for (const auto& sheet : *answer->loginBonusInfo->loginBonusList) {
            kept.push_back(sheet.loginBonusId);
        }
        // Comparing vectors checks order as well: dropping b from a, b, c must leave a before c.
        EXPECT_EQ(kept, c.kept) << c.name;
        EXPECT_EQ(answer->loginBonusInfo->continuousLoginDays, 3) << c.name;
    }
    // The list is empty and valid here, so the exception can only come from "many" in the number
    // field beside it.
    EXPECT_THROW(JsonConverter::FromJson<AreaMapInfoResponse>(
                     R"({"loginBonusInfo":{"loginBonusList":[],"continuousLoginDays":"many"}})"),
                 Json::JsonException)
        << "only the sheets' own entries are left out";
}

}  // namespace
}  // namespace Zavel::Common::Network::Http::Protocol
