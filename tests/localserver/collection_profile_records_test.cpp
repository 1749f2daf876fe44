// The client's records read each collection and profile answer of the local server whole:
// a key, enum name or date the client cannot read fails here rather than in a scene.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "src/Common/Json/JsonConverter.h"
#include "src/Common/Network/Http/Protocol/CollectionMenuInfoResponse.h"
#include "src/Common/Network/Http/Protocol/CollectionReceiveSceneCardRewardResponse.h"
#include "src/Common/Network/Http/Protocol/CollectionSceneCardListResponse.h"
#include "src/Common/Network/Http/Protocol/CollectionStoreDisplayedCollectionIdsResponse.h"
#include "src/Common/Network/Http/Protocol/ProfileHighScoreInfoResponse.h"
#include "src/Common/Network/Http/Protocol/ProfileInfoResponse.h"
#include "src/Common/Network/Http/Protocol/ProfileProfileIconListResponse.h"
#include "src/Common/Network/Http/Protocol/ProfileProfileTitleListResponse.h"
#include "tests/localserver/stored_player.h"
#include "tools/localserver/json_fields.h"
#include "tools/localserver/json_text.h"

namespace localserver::testing {
namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
using Zavel::Common::Json::JsonConverter;

// Asks the server for each collection and profile answer and feeds it to the record the client
// would read it into. Reads turns an answer back into JSON text and reports whether the converter
// accepts it; the table in the test pairs every path and body with the Reads of its record. A play
// is started and finished first, because the high score answer has a best play to show only after
// one. The cases run in order on a single stored player, so the reward and the shown collections
// of earlier rows are already in place for later ones.
template <class Record>
bool Reads(const Json::JsonObject& answer) {
    return JsonConverter::FromJson<Record>(ToJsonText(Object(answer))).has_value();
}

TEST(CollectionProfileRecordsTest, TheClientsRecordsReadEveryAnswer) {
    StoredPlayerServer player;
    // The player's number comes from the userData sent along with an ordinary answer; profile/info
    // needs it in its body.
    const std::int64_t userNo =
        *IntegerAt(*ObjectAt(player.Call("profile/highScore/info").Common(), "userData"), "userNo");
    // A finished play, so that the best play and its deck are answered too.
    ASSERT_EQ(ErrorCodeOf(player.Call("puzzle/startGame",
                                      R"({"stagemapId":"stagemap_001","stageId":"stage_001_01",)"
                                      R"("deckNo":1,"puzzleItemList":[],"supportUserNo":0})")),
              std::nullopt);
    // Puts time between start and finish on the server's clock without waiting.
    player.clock.Advance(60);
    // Asserted rather than expected: without a finished play the rows below would not cover the
    // best play and its deck.
    ASSERT_EQ(ErrorCodeOf(player.Call(
                  "puzzle/finishGame",
                  R"({"stagemapId":"stagemap_001","stageId":"stage_001_01","score":100,)"
                  R"("bossPoint":0,"coin":0,"combo":1,"skill":0,"supportSkill":0,)"
                  R"("sceneCardSkill1":0,"sceneCardSkill2":0,"fever":0,"fuboList":[{"fuboId":)"
                  R"("chara_card_001_01","score":1,"eraseList":[{"size":4,"qty":10}]}],)"
                  R"("chainList":[{"size":2,"qty":1}],"chestList":[]})")),
              std::nullopt);

    const std::string own = R"({"userNo":)" + std::to_string(userNo) + "}";
    // The records are different types, so each row holds its Reads as a function of one common
    // signature, which lets a single loop check them all. profile/info is asked twice, for the
    // player's own number and for 9001.
    const struct {
        const char* path;
        std::string body;
        std::function<bool(const Json::JsonObject&)> reads;
    } cases[] = {
        {"collection/menuInfo", "{}", Reads<Protocol::CollectionMenuInfoResponse>},
        {"collection/sceneCardList", "{}", Reads<Protocol::CollectionSceneCardListResponse>},
        {"collection/receiveSceneCardCollectionReward",
         R"({"partId":"part_001","chapterId":"chapter_001","collectNum":1})",
         Reads<Protocol::CollectionReceiveSceneCardRewardResponse>},
        {"collection/storeDisplayedCollectionIds",
         R"({"chapterIdList":["chapter_001"],"charaCollectionIdList":["collection_chara_001"]})",
         Reads<Protocol::CollectionStoreDisplayedCollectionIdsResponse>},
        {"profile/info", own, Reads<Protocol::ProfileInfoResponse>},
        {"profile/info", R"({"userNo":9001})", Reads<Protocol::ProfileInfoResponse>},
        {"profile/highScore/info", "{}", Reads<Protocol::ProfileHighScoreInfoResponse>},
        {"profile/profileIcon/list", "{}", Reads<Protocol::ProfileProfileIconListResponse>},
        {"profile/profileTitle/list", "{}", Reads<Protocol::ProfileProfileTitleListResponse>},
    };
    for (const auto& c : cases) {
        const Reply reply = player.Call(c.path, c.body);
        // A refusal ends the test at once, since its response is not the answer the record is
        // meant for. A record that fails to read is only noted, so the remaining rows still run
        // and one run lists every mismatch.
        ASSERT_EQ(ErrorCodeOf(reply), std::nullopt) << c.path;
        EXPECT_TRUE(c.reads(reply.Response())) << c.path << " " << c.body;
    }
}

}  // namespace
}  // namespace localserver::testing
