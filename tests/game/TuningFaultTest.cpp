/*
 * Parses short JSON texts into the three tuning parameter types and compares the fault each one
 * reports with an expected message. The types are used through lambdas in a single table, so one
 * loop can run checks on all of them. An empty optional means the parameters were accepted.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Scenes/Game/GameFeverParam.h"
#include "Scenes/Game/GameScoreParam.h"
#include "Scenes/Game/GameSkillGaugeParam.h"

namespace {

using namespace Zavel::Scenes::Game;
using Zavel::Common::Json::JsonConverter;

// The caller has to name T, since it can't be deduced from the text. The parsed object is a
// temporary that dies with the return statement, so the fault is handed back as a string that owns
// its characters.
template <class T>
std::optional<std::string> faultOf(const char* json) {
    return JsonConverter::FromJson<T>(json)->FindTuningFault();
}

TEST(TuningFaultTest, EmptyTablesAndAnOversizedCapAreRefused) {
    struct Row {
        const char* name;
        std::function<std::optional<std::string>()> fault;
        std::optional<std::string> expected;
    };
    // The {} row lacks all three fever tables and expects feverPointMaxs, so that table has to be
    // reported first. 2147483648 is one past the largest signed 32-bit value, so it must be read
    // into a wider type to be reported and not wrapped.
    const std::vector<Row> rows = {
        {"score ok", [] { return faultOf<GameScoreParam>(R"({"comboBonus":[1000]})"); },
         std::nullopt},
        {"score without combo", [] { return faultOf<GameScoreParam>(R"({"comboBonus":[]})"); },
         "comboBonus is empty"},
        {"score cap at 2^31",
         [] { return faultOf<GameScoreParam>(R"({"comboBonus":[1],"scoreMax":2147483648})"); },
         "scoreMax is outside 1 to 2147483647"},
        {"score enable size",
         [] { return faultOf<GameScoreParam>(R"({"comboBonus":[1],"sizeBonusEnableSize":-1})"); },
         "sizeBonusEnableSize is negative"},
        {"fever ok",
         [] {
             return faultOf<GameFeverParam>(
                 R"({"feverPointMaxs":[100],"feverPointChains":[0],"feverPointSizes":[0]})");
         },
         std::nullopt},
        {"fever without gauges", [] { return faultOf<GameFeverParam>("{}"); },
         "feverPointMaxs is empty"},
        {"fever gauge of 0",
         [] {
             // The 0 stands behind a valid 100, so a check of the first entry alone would miss it.
             return faultOf<GameFeverParam>(
                 R"({"feverPointMaxs":[100,0],"feverPointChains":[0],"feverPointSizes":[0]})");
         },
         "feverPointMaxs holds a size below 1"},
        {"fever without sizes",
         [] {
             return faultOf<GameFeverParam>(R"({"feverPointMaxs":[100],"feverPointChains":[0]})");
         },
         "feverPointSizes is empty"},
        {"gauge ok",
         [] {
             return faultOf<GameSkillGaugeParam>(
                 R"({"deleteSizeAddGauge":[1],"deleteSizeAddGaugeBySkill":[1]})");
         },
         std::nullopt},
        {"gauge by skill empty",
         [] { return faultOf<GameSkillGaugeParam>(R"({"deleteSizeAddGauge":[1]})"); },
         "deleteSizeAddGaugeBySkill is empty"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.fault(), row.expected) << row.name;
    }
}

}  // namespace
