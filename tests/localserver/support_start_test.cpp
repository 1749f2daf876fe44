// A play's start takes a support only where the stage's setup has its support slot open.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/storage/files.h"
#include "tests/localserver/reply_fields.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// The fixtures with the first stage's support slot locked.
std::filesystem::path LockedSupportFixtures(const std::filesystem::path& folder) {
    std::filesystem::copy(ZAVEL_LOCALSERVER_FIXTURES, folder,
                          std::filesystem::copy_options::recursive);
    const std::filesystem::path file = folder / "stage_info.json";
    std::string text = *engine::ReadAllText(file);
    const std::string flag = "\"isUnlockedSupport\": true";
    const std::size_t at = text.find(flag, text.find("\"stage_001_01\""));
    EXPECT_NE(at, std::string::npos);
    text.replace(at, flag.size(), "\"isUnlockedSupport\": false");
    EXPECT_FALSE(engine::WriteAllText(file, text));
    return folder;
}

TEST(SupportStartTest, ALockedSupportSlotRefusesASupport) {
    TempFolder folder;
    ServerOptions options;
    options.keyFolder = TestKeyFolder();
    options.fixtureFolder = LockedSupportFixtures(folder.Path() / "server");
    Server server(std::move(options));
    RawClient client{server};
    Device device = client.SignUp();
    const Reply list =
        client.Call(device, "support/list", R"({"charaCardId":"chara_card_001_01","isNew":false})");
    const Json::JsonArray* supports = ArrayAt(list.Response(), "supportList");
    ASSERT_TRUE(supports && !supports->empty());
    const auto* first = supports->front().As<Json::JsonObject>();
    ASSERT_NE(first, nullptr);
    const std::int64_t supportUserNo = IntegerAt(*first, "userNo").value_or(0);
    ASSERT_NE(supportUserNo, 0);

    const auto start = [&](std::int64_t userNo) {
        return client.Call(device, "puzzle/startGame",
                           R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","deckNo":1,)"
                           R"("puzzleItemList":[],"supportUserNo":)" +
                               std::to_string(userNo) + "}");
    };
    // "supportUnavailable".
    EXPECT_EQ(ErrorCodeOf(start(supportUserNo)), "S3403");
    EXPECT_EQ(ErrorCodeOf(start(0)), std::nullopt) << "without a support the play starts";
}

}  // namespace
}  // namespace localserver::testing
