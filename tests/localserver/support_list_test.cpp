// The supports offered for a deck's chara card: a first fetch gives the player's current list,
// a reload moves that player on to the next list with a new stamp.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/SupportListResponse.h"
#include "tests/localserver/reply_fields.h"
#include "tests/localserver/test_server.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

using Zavel::Common::Network::Http::Protocol::SupportListResponse;

std::string Ask(bool isNew, const std::string& charaCardId = "chara_card_001_01") {
    return R"({"charaCardId":")" + charaCardId + R"(","isNew":)" + (isNew ? "true" : "false") + "}";
}

TEST(SupportListTest, AReloadMovesThePlayerOnToTheNextListAndRoundsAtTheEnd) {
    std::unique_ptr<Server> server = StartServer();
    RawClient client{*server};
    Device device = client.SignUp();
    Device other = client.SignUp();

    const auto read = [](const Reply& reply) {
        return Zavel::Common::Json::JsonConverter::FromJson<SupportListResponse>(
            ToJsonText(Object(reply.Response())));
    };
    const auto first = read(client.Call(device, "support/list", Ask(false)));
    ASSERT_TRUE(first && first->supportList && first->listDt);
    EXPECT_EQ(first->supportList->size(), 3u);
    const auto again = read(client.Call(device, "support/list", Ask(false)));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->listDt, first->listDt) << "a plain fetch keeps the list";

    const auto reloaded = read(client.Call(device, "support/list", Ask(true)));
    ASSERT_TRUE(reloaded && reloaded->supportList);
    EXPECT_NE(reloaded->listDt, first->listDt);
    EXPECT_EQ(reloaded->supportList->front().userNo, 9004);
    EXPECT_EQ(read(client.Call(other, "support/list", Ask(false)))->listDt, first->listDt)
        << "each player has a list of their own";
    EXPECT_EQ(read(client.Call(device, "support/list", Ask(true)))->listDt, first->listDt)
        << "after the last list, the first";
}

TEST(SupportListTest, ACallWithoutACharaCardOrItsReloadFlagIsRefused) {
    std::unique_ptr<Server> server = StartServer();
    RawClient client{*server};
    Device device = client.SignUp();
    for (const std::string& body : {Ask(false, ""), std::string(R"({"charaCardId":"c"})"),
                                    std::string(R"({"charaCardId":"c","isNew":1})")}) {
        EXPECT_TRUE(ErrorCodeOf(client.Call(device, "support/list", body)).has_value()) << body;
    }
}

}  // namespace
}  // namespace localserver::testing
