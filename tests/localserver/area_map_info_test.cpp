// The home screen's answer on the server: buildings open by the server's own record of the key
// map's clears, what is new is told once, and a restart tells nothing again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/localserver/player_probes.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

std::optional<std::string> ErrorCode(const Reply& reply) {
    const Json::JsonObject* error = ObjectAt(reply.Common(), "error");
    return error != nullptr ? TextAt(*error, "code") : std::nullopt;
}

bool FlagOf(const Json::JsonObject& object, const char* key) {
    const Json::JsonValue* value = object.Find(key);
    return value != nullptr && value->As<bool>() != nullptr && *value->As<bool>();
}

// "id:status" per building; "id[*]" per map or play icon, '*' when new.
std::vector<std::string> Summary(const Reply& reply) {
    std::vector<std::string> lines;
    const Json::JsonObject& answer = reply.Response();
    for (const char* list : {"buildingList", "stageMapIconList", "playIconList"}) {
        const Json::JsonArray* entries = ArrayAt(answer, list);
        for (const Json::JsonValue& value : entries ? *entries : Json::JsonArray{}) {
            const Json::JsonObject& entry = *value.As<Json::JsonObject>();
            if (std::string(list) == "buildingList") {
                lines.push_back(TextAt(entry, "areaMapBuildingId").value_or("?") + ":" +
                                TextAt(entry, "areaMapBuildingStatus").value_or("?"));
            } else {
                lines.push_back(
                    TextAt(entry, list == std::string("playIconList") ? "playIconId" : "stageMapId")
                        .value_or("?") +
                    (FlagOf(entry, "isNewOpen") ? "*" : ""));
            }
        }
    }
    return lines;
}

const std::vector<std::string> kFirstVisit = {"building_001:new_open", "building_002:not_open",
                                              "stagemap_001*", "playicon_charastage*"};
const std::vector<std::string> kAgain = {"building_001:open", "building_002:not_open",
                                         "stagemap_001", "playicon_charastage"};

TEST(AreaMapInfoTest, WhatIsNewIsToldOnceAndAKeyMapOpensItsBuildingOnTheServersRecord) {
    TempFolder data;
    TestClock clock;
    Device device;
    {
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        device = client.SignUp();
        EXPECT_EQ(ErrorCode(client.Call(device, "areaMap/info")), "S1003")
            << "no home before the first download";
        ToDownloadFinished(client, device);
        const Reply first = client.Call(device, "areaMap/info");
        ASSERT_EQ(ErrorCode(first), std::nullopt);
        EXPECT_EQ(Summary(first), kFirstVisit);
        EXPECT_EQ(TextAt(first.Response(), "newStageMapId"), "stagemap_001");
        EXPECT_EQ(TextAt(first.Response(), "lastPlayedStageMapId"), "");
        const Json::JsonObject* footer = ObjectAt(first.Response(), "footerMenu");
        const Json::JsonObject* locks =
            footer != nullptr ? ObjectAt(*footer, "unlockDataMap") : nullptr;
        ASSERT_NE(locks, nullptr) << "the footer menu's buttons need its locks";
        for (const char* feature : {"profile", "gacha", "ranking"}) {
            const Json::JsonObject* lock = ObjectAt(*locks, feature);
            EXPECT_TRUE(lock != nullptr && *lock->Find("isUnlocked")->As<bool>()) << feature;
        }
        EXPECT_EQ(Summary(client.Call(device, "areaMap/info")), kAgain);

        // The client's word is not the server's record: a finish the server refused (no play
        // started) and the map ids sent along open nothing.
        client.Call(device, "puzzle/finishGame",
                    R"({"stagemapId":"stagemap_001","stageId":"stage_001_02","score":99999})");
        EXPECT_EQ(Summary(client.Call(device, "areaMap/info",
                                      R"({"clearedStageMapIds":["stagemap_001"]})")),
                  kAgain);
    }
    {
        // The restart keeps what was shown.
        auto server = StartServer(data.Path(), clock.Reader());
        RawClient client(*server);
        EXPECT_EQ(Summary(client.Call(device, "areaMap/info")), kAgain);
        ClearFirstMap(client, device, clock);
        const Reply opened = client.Call(device, "areaMap/info");
        EXPECT_EQ(Summary(opened), (std::vector<std::string>{
                                       "building_001:open", "building_002:new_open", "stagemap_001",
                                       "stagemap_901*", "stagemap_902*", "playicon_charastage",
                                       "playicon_multistage*", "playicon_jinja*"}));
        EXPECT_EQ(TextAt(opened.Response(), "newStageMapId"), "stagemap_902");
        EXPECT_EQ(TextAt(opened.Response(), "lastPlayedStageMapId"), "stagemap_001");
        const Json::JsonObject& firstMap =
            *ArrayAt(opened.Response(), "stageMapIconList")->front().As<Json::JsonObject>();
        EXPECT_TRUE(FlagOf(firstMap, "isComplete"));
        const Json::JsonObject* progress = ObjectAt(firstMap, "areaMapStageMapInfo");
        ASSERT_NE(progress, nullptr);
        EXPECT_EQ(IntegerAt(*progress, "stageClearCount"), 2);
        EXPECT_EQ(IntegerAt(*progress, "stageCount"), 2);
    }
    auto server = StartServer(data.Path(), clock.Reader());
    RawClient client(*server);
    EXPECT_EQ(Summary(client.Call(device, "areaMap/info")),
              (std::vector<std::string>{"building_001:open", "building_002:open", "stagemap_001",
                                        "stagemap_901", "stagemap_902", "playicon_charastage",
                                        "playicon_multistage", "playicon_jinja"}));
}

}  // namespace
}  // namespace localserver::testing
