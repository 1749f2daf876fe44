// Login bonuses on the server: the first home answer of each server day moves the open sheets on
// one day and grants that day's reward once, into the present box or the wallet as the sheet
// says; later answers of the day, also after a restart, grant nothing; a normal sheet starts
// again after its last day, a beginner sheet ends; a long absence is told as minus its days.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/localserver/player_probes.h"
#include "tests/localserver/temp_folder.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

constexpr double kDaySeconds = 24 * 60 * 60;

struct Counted {
    // "id:day" per sheet reported, with '+' when the next login starts a new sheet.
    std::vector<std::string> sheets;
    std::int64_t continuousLoginDays = 0;
};

class LoginBonusTest : public ::testing::Test {
protected:
    void Start() {
        client.reset();
        server = StartServer(data.Path(), clock.Reader());
        client = std::make_unique<RawClient>(*server);
    }

    Counted Home() {
        const Reply reply = client->Call(device, "areaMap/info");
        EXPECT_EQ(ObjectAt(reply.Common(), "error"), nullptr);
        const Json::JsonObject* info = ObjectAt(reply.Response(), "loginBonusInfo");
        Counted counted;
        if (info == nullptr) {
            ADD_FAILURE() << "no loginBonusInfo";
            return counted;
        }
        counted.continuousLoginDays = IntegerAt(*info, "continuousLoginDays").value_or(-999);
        for (const Json::JsonValue& value : ItemsOf(ArrayAt(*info, "loginBonusList"))) {
            const Json::JsonObject& sheet = *value.As<Json::JsonObject>();
            const Json::JsonValue* next = sheet.Find("isNextNewSheet");
            counted.sheets.push_back(TextAt(sheet, "loginBonusId").value_or("?") + ":" +
                                     std::to_string(IntegerAt(sheet, "loginDays").value_or(0)) +
                                     (next && *next->As<bool>() ? "+" : ""));
        }
        return counted;
    }

    // The waiting presents' items, newest first, as "itemType qty".
    std::vector<std::string> Presents() {
        const Reply reply = client->Call(device, "presentBox/list", R"({"start":0,"size":100})");
        std::vector<std::string> items;
        for (const Json::JsonValue& row : ItemsOf(ArrayAt(reply.Response(), "dataList"))) {
            const Json::JsonObject& item = *ObjectAt(*row.As<Json::JsonObject>(), "itemData");
            items.push_back(TextAt(item, "itemType").value_or("?") + " " +
                            std::to_string(IntegerAt(item, "qty").value_or(0)));
        }
        return items;
    }

    std::int64_t Hearts() {
        std::int64_t hearts = 0;
        server->Api().WithPlayer(device.deviceId, [&](const Player& p) { hearts = p.heart; });
        return hearts;
    }

    TempFolder data;
    TestClock clock;
    std::unique_ptr<Server> server;
    std::unique_ptr<RawClient> client;
    Device device;
};

TEST_F(LoginBonusTest, OneServerDayIsCountedAndGrantedOnceAcrossAnswersAndRestarts) {
    Start();
    device = client->SignUp();
    ToDownloadFinished(*client, device);
    const std::vector<std::string> welcome = Presents();
    const std::int64_t coins = HeldCoins(*server, device);

    const Counted first = Home();
    EXPECT_EQ(first.sheets, (std::vector<std::string>{"beginner_001:1", "normal_001:1"}));
    EXPECT_EQ(first.continuousLoginDays, 1);
    EXPECT_EQ(HeldCoins(*server, device), coins + 500) << "the beginner sheet pays the wallet";
    std::vector<std::string> expected = welcome;
    expected.insert(expected.begin(), "coin 1000");
    EXPECT_EQ(Presents(), expected) << "the normal sheet's day waits in the present box";

    const Counted again = Home();
    EXPECT_TRUE(again.sheets.empty()) << "the same day is told once";
    EXPECT_EQ(again.continuousLoginDays, 1);
    Start();
    EXPECT_TRUE(Home().sheets.empty()) << "a restart does not count the same day again";
    EXPECT_EQ(Presents(), expected);
    EXPECT_EQ(HeldCoins(*server, device), coins + 500);

    clock.Advance(kDaySeconds);
    const std::int64_t hearts = Hearts();
    const Counted second = Home();
    EXPECT_EQ(second.sheets, (std::vector<std::string>{"beginner_001:2", "normal_001:2"}));
    EXPECT_EQ(second.continuousLoginDays, 2);
    EXPECT_EQ(Hearts(), hearts + 2);
    expected.insert(expected.begin(), "heart 3");
    EXPECT_EQ(Presents(), expected);
}

TEST_F(LoginBonusTest, SheetsRunOnByDayTheNormalOneRenewsAndAnAbsenceIsToldAsMinusItsDays) {
    Start();
    device = client->SignUp();
    ToDownloadFinished(*client, device);
    // Day by day: the beginner sheet's seven days end it; the normal one's twelfth announces a
    // new sheet, which starts the day after.
    const std::vector<std::vector<std::string>> days = {{"beginner_001:1", "normal_001:1"},
                                                        {"beginner_001:2", "normal_001:2"},
                                                        {"beginner_001:3", "normal_001:3"},
                                                        {"beginner_001:4", "normal_001:4"},
                                                        {"beginner_001:5", "normal_001:5"},
                                                        {"beginner_001:6", "normal_001:6"},
                                                        {"beginner_001:7", "normal_001:7"},
                                                        {"normal_001:8"},
                                                        {"normal_001:9"},
                                                        {"normal_001:10"},
                                                        {"normal_001:11"},
                                                        {"normal_001:12+"},
                                                        {"normal_001:1"}};
    for (std::size_t day = 0; day < days.size(); ++day) {
        const Counted counted = Home();
        EXPECT_EQ(counted.sheets, days[day]) << "day " << day + 1;
        EXPECT_EQ(counted.continuousLoginDays, static_cast<std::int64_t>(day + 1));
        clock.Advance(kDaySeconds);
    }
    // Away: nine days start the run again at 1, twelve are told as an absence.
    clock.Advance(8 * kDaySeconds);
    EXPECT_EQ(Home().continuousLoginDays, 1) << "nine days after the last login";
    clock.Advance(12 * kDaySeconds);
    const Counted back = Home();
    EXPECT_EQ(back.continuousLoginDays, -12);
    EXPECT_EQ(back.sheets, (std::vector<std::string>{"normal_001:3"}))
        << "the sheet moves on one day, not by the days away";
    clock.Advance(kDaySeconds);
    EXPECT_EQ(Home().continuousLoginDays, 2);
}

}  // namespace
}  // namespace localserver::testing
