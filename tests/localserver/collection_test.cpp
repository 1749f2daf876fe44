// The collection's server side: achievements pay once and only when the store reaches them,
// new cards follow the date a collection was last shown, and voices unlock from the card.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "src/Common/Utility/DateTime.h"
#include "tests/localserver/reply_fields.h"
#include "tests/localserver/stored_player.h"
#include "tools/localserver/handlers/card_store.h"
#include "tools/localserver/json_fields.h"

namespace localserver::testing {
namespace {

// Drives the collection calls of one stored player and checks what they answer against what the
// card store holds. Answer makes a call that must succeed and returns its response; Row and
// Chapter pick one entry out of such a response, and Received and GemsAndCoins boil answers down
// to values that compare easily. Where a test needs cards the calls cannot give, it edits the
// store directly through player.Edit and asks again. State carries over within a test, so its
// steps and table rows depend on their order.
constexpr const char* kChapter = "chapter_001";

// Gives the first entry whose key holds the id, or null if there is none; entries that are not
// objects are passed over. The pointer leads into answer, so with a temporary answer the row must
// be copied before the statement ends, as the callers below do.
const Json::JsonObject* Row(const Json::JsonObject& answer, const char* list, const char* key,
                            const std::string& id) {
    for (const Json::JsonValue& value : ItemsOf(ArrayAt(answer, list))) {
        const Json::JsonObject* row = value.As<Json::JsonObject>();
        if (row != nullptr && TextAt(*row, key) == id) {
            return row;
        }
    }
    return nullptr;
}

class CollectionServerTest : public ::testing::Test {
protected:
    // A refusal is noted as a failure with its path and body, and the response is returned all the
    // same, because an assertion that ends the test cannot be used in a function with a result.
    Json::JsonObject Answer(const std::string& path, const std::string& body = "{}") {
        const Reply reply = player.Call(path, body);
        EXPECT_EQ(ErrorCodeOf(reply), std::nullopt) << path << " " << body;
        return reply.Response();
    }

    // A copy: the answer it comes from is often a temporary.
    Json::JsonObject Chapter(const Json::JsonObject& list) {
        const Json::JsonObject* chapter = nullptr;
        for (const Json::JsonValue& value : ItemsOf(ArrayAt(list, "sceneCollectionList"))) {
            const Json::JsonObject* row = value.As<Json::JsonObject>();
            if (TextAt(*ObjectAt(*row, "seriesPartChapter"), "chapterId") == kChapter) {
                chapter = row;
            }
        }
        // A missing chapter fails here, and the empty object lets the caller carry on to its own
        // checks instead of following a null pointer.
        EXPECT_NE(chapter, nullptr);
        return chapter != nullptr ? *chapter : Json::JsonObject{};
    }

    // The achievements received, by count.
    std::set<std::int64_t> Received() {
        const Json::JsonObject chapter = Chapter(Answer("collection/sceneCardList"));
        std::set<std::int64_t> received;
        for (const Json::JsonValue& value : ItemsOf(ArrayAt(chapter, "rewardList"))) {
            const Json::JsonObject& reward = *value.As<Json::JsonObject>();
            // The list also holds achievements not yet received, so the flag decides and not the
            // entry's presence.
            if (FlagAt(reward, "isGotReward")) {
                received.insert(*IntegerAt(reward, "targetNum"));
            }
        }
        return received;
    }

    // Free and paid balances are added up, so the checks hold whichever of the two a reward is
    // paid into.
    std::pair<std::int64_t, std::int64_t> GemsAndCoins(const Reply& reply) {
        const Json::JsonObject& user = *ObjectAt(reply.Common(), "userData");
        return {
            IntegerAt(user, "freeFuboGem").value_or(0) + IntegerAt(user, "paidFuboGem").value_or(0),
            IntegerAt(user, "freeFuboCoin").value_or(0) +
                IntegerAt(user, "paidFuboCoin").value_or(0)};
    }

    StoredPlayerServer player;
};

TEST_F(CollectionServerTest, AnAchievementPaysOnceAndOnlyWhenTheStoreReachesIt) {
    // A new player owns two of the chapter's three scene cards; its achievements are at 1, 2
    // and 3.
    const Json::JsonObject chapter = Chapter(Answer("collection/sceneCardList"));
    EXPECT_EQ(IntegerAt(chapter, "ownSceneCardNum"), 2);
    EXPECT_EQ(IntegerAt(chapter, "totalSceneCardNum"), 3);
    // The achievements at 1 and 2 are reached with two cards and still waiting; the one at 3 is
    // not.
    EXPECT_EQ(IntegerAt(Answer("collection/menuInfo"), "rewardNum"), 2);

    // Makes a new call each time, so the balance is what the server holds now and not what a
    // reward's answer claims.
    const auto gemsAndCoins = [&] { return GemsAndCoins(player.Call("collection/menuInfo")); };
    const auto [gems, coins] = gemsAndCoins();
    // The rows build on each other, and paid is the total since the start, not the row's own
    // reward. Count 2 pays 300 coins, so the total stays {0, 300} when it is taken twice, and
    // count 1 then adds 10 gems to make {10, 300}.
    const struct {
        const char* why;
        std::string partId;
        std::int64_t collectNum;
        std::optional<std::string> error;
        std::pair<std::int64_t, std::int64_t> paid;
    } cases[] = {
        {"not reached: 3 of 2 owned", "part_001", 3, "S4601", {0, 0}},
        {"no achievement at that count", "part_001", 4, "S4601", {0, 0}},
        {"another part's chapter", "part_002", 1, "S1003", {0, 0}},
        {"reached", "part_001", 2, std::nullopt, {0, 300}},
        {"taken twice", "part_001", 2, "S4601", {0, 300}},
        {"the lower one after", "part_001", 1, std::nullopt, {10, 300}},
    };
    for (const auto& c : cases) {
        const Reply reply =
            player.Call("collection/receiveSceneCardCollectionReward",
                        R"({"partId":")" + c.partId + R"(","chapterId":")" + kChapter +
                            R"(","collectNum":)" + std::to_string(c.collectNum) + "}");
        EXPECT_EQ(ErrorCodeOf(reply), c.error) << c.why;
        // Checked for refusals too, which must leave the total where the row before put it.
        EXPECT_EQ(gemsAndCoins(), std::pair(gems + c.paid.first, coins + c.paid.second)) << c.why;
        // Only an accepted call answers with the count and the reward data.
        if (!c.error) {
            EXPECT_EQ(IntegerAt(reply.Response(), "collectNum"), c.collectNum) << c.why;
            EXPECT_NE(ObjectAt(reply.Response(), "gotRewardData"), nullptr) << c.why;
        }
    }
    EXPECT_EQ(Received(), (std::set<std::int64_t>{1, 2}));
    // Both waiting achievements are taken, and the one at 3 is still out of reach.
    EXPECT_EQ(IntegerAt(Answer("collection/menuInfo"), "rewardNum"), 0);

    // A card leaving the store (an edit outside the calls) takes back nothing received.
    player.Edit([](Player& stored) {
        const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
        CardStore store = ReadCardStore(stored, fixtures);
        // Leaves one owned scene card, fewer than the 2 that the received achievement asked for.
        store.sceneCards.erase("scene002");
        WriteCardStore(stored, store);
    });
    EXPECT_EQ(IntegerAt(Chapter(Answer("collection/sceneCardList")), "ownSceneCardNum"), 1);
    EXPECT_EQ(Received(), (std::set<std::int64_t>{1, 2})) << "what was received stays received";
}

TEST_F(CollectionServerTest, ACardIsNewUntilItsCollectionIsShownAndOnlyOwnIdsAreTaken) {
    // Fetches the menu again on every use, so each check sees the server's present state. The row
    // is returned as a copy because the answer it lies in is gone after the return.
    const auto collection = [&](const char* id) {
        return *Row(Answer("collection/menuInfo"), "charaCollectionList", "collectionId", id);
    };
    const Json::JsonObject first = collection("collection_chara_001");
    EXPECT_TRUE(FlagAt(first, "hasNewCharaCard")) << "never shown";
    // The key is present but holds no text until the collection has been shown.
    EXPECT_EQ(first.Find("lastDisplayedDate")->As<std::string>(), nullptr);
    // Never shown either, so it takes an owned card as well to count as new.
    EXPECT_FALSE(FlagAt(collection("collection_chara_002"), "hasNewCharaCard")) << "none owned";
    EXPECT_EQ(TextAt(Answer("collection/menuInfo"), "currentCharaCardId"), "chara_card_001_01");
    EXPECT_TRUE(FlagAt(Chapter(Answer("collection/sceneCardList")), "hasNewSceneCard"));

    // The first row puts a known collection before an unknown one. The check after the loop shows
    // that the known one was not stored on its own.
    const struct {
        const char* why;
        const char* body;
    } refused[] = {
        {"a collection of no master",
         R"({"chapterIdList":[],"charaCollectionIdList":["collection_chara_001","nope"]})"},
        {"a chapter of no master",
         R"({"chapterIdList":["chapter_999"],"charaCollectionIdList":[]})"},
        {"a list of numbers", R"({"chapterIdList":[1],"charaCollectionIdList":[]})"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(ErrorCodeOf(player.Call("collection/storeDisplayedCollectionIds", c.body)),
                  "S1003")
            << c.why;
    }
    EXPECT_TRUE(FlagAt(collection("collection_chara_001"), "hasNewCharaCard"))
        << "a refused list changes nothing";

    // Makes the shown date later than the time the first cards were got, so that they stop being
    // new.
    player.clock.Advance(60);
    const Json::JsonObject stored = Answer(
        "collection/storeDisplayedCollectionIds",
        R"({"chapterIdList":["chapter_001"],"charaCollectionIdList":["collection_chara_001"]})");
    const std::string shownAt = *TextAt(stored, "lastDisplayedDate");
    EXPECT_EQ(ItemsOf(ArrayAt(stored, "charaCollectionIdList")).size(), 1u);
    const Json::JsonObject shown = collection("collection_chara_001");
    EXPECT_FALSE(FlagAt(shown, "hasNewCharaCard"));
    EXPECT_EQ(TextAt(shown, "lastDisplayedDate"), shownAt) << "the server's date";
    EXPECT_FALSE(FlagAt(Chapter(Answer("collection/sceneCardList")), "hasNewSceneCard"));

    // A card got after that is new in its collection.
    player.clock.Advance(60);
    // The clock has moved on by another 60, so this card is got after shownAt; the dates are
    // compared below.
    player.Edit([](Player& stored) {
        const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
        CardStore store = ReadCardStore(stored, fixtures);
        // Naming the key is enough to add the card with default values.
        store.charaCards["chara_card_002_01"];
        WriteCardStore(stored, store);
    });
    const Json::JsonObject second = collection("collection_chara_002");
    EXPECT_TRUE(FlagAt(second, "hasNewCharaCard"));
    const Json::JsonObject& card =
        *ItemsOf(ArrayAt(second, "charaCardList"))[0].As<Json::JsonObject>();
    const auto registered =
        Zavel::Common::Utility::DateTime::Parse(*TextAt(*ObjectAt(card, "userInfo"), "registered"));
    const auto shownDate = Zavel::Common::Utility::DateTime::Parse(shownAt);
    // Both dates must have parsed before they are followed below.
    ASSERT_TRUE(registered && shownDate);
    // Compared as points in time, so the way the dates are written does not matter.
    EXPECT_GT(registered->UnixMilliseconds(), shownDate->UnixMilliseconds());
}

TEST_F(CollectionServerTest, VoicesUnlockFromTheStoresUsePointsAndRank) {
    // The starter card's voices: four without condition (two of them the home's), one at 50
    // use points, one at rank 2.
    const struct {
        std::int64_t usePoint;
        std::int64_t rank;
        std::vector<std::string> unlocked;
    } cases[] = {
        {0, 1, {"lvup", "move_collection", "buildopen", "move_stagemap"}},
        {49, 1, {"lvup", "move_collection", "buildopen", "move_stagemap"}},
        {50, 1, {"lvup", "move_collection", "cardselect", "buildopen", "move_stagemap"}},
        {0, 2, {"lvup", "move_collection", "game_fever", "buildopen", "move_stagemap"}},
        {80,
         3,
         {"lvup", "move_collection", "cardselect", "game_fever", "buildopen", "move_stagemap"}},
    };
    // 49 and 50 stand on either side of the use point condition. Use points fall back from 50 to 0
    // in the fourth row, and cardselect is locked again: what is unlocked follows the store's
    // present values and is not remembered.
    for (const auto& c : cases) {
        player.Edit([&](Player& stored) {
            const Fixtures fixtures = Fixtures::Load(ZAVEL_LOCALSERVER_FIXTURES);
            CardStore store = ReadCardStore(stored, fixtures);
            // Both values are set in every row, so nothing of the row before is left over.
            store.charaCards["chara_card_001_01"].usePoint = c.usePoint;
            store.charaCards["chara_card_001_01"].rank = c.rank;
            WriteCardStore(stored, store);
        });
        const Json::JsonObject collection =
            *Row(Answer("collection/menuInfo"), "charaCollectionList", "collectionId",
                 "collection_chara_001");
        const Json::JsonObject& card =
            *ItemsOf(ArrayAt(collection, "charaCardList"))[0].As<Json::JsonObject>();
        // Kept in the order of the answer, so the comparison checks the order of the voices as
        // well as which are unlocked.
        std::vector<std::string> unlocked;
        for (const Json::JsonValue& value : ItemsOf(ArrayAt(card, "collectionVoiceList"))) {
            const Json::JsonObject& voice = *value.As<Json::JsonObject>();
            if (FlagAt(voice, "isUnlocked")) {
                unlocked.push_back(*TextAt(voice, "voiceType"));
            }
        }
        EXPECT_EQ(unlocked, c.unlocked) << c.usePoint << " use points, rank " << c.rank;
    }
    // A card not owned has none unlocked.
    const Json::JsonObject other = *Row(Answer("collection/menuInfo"), "charaCollectionList",
                                        "collectionId", "collection_chara_003");
    const Json::JsonObject& card =
        *ItemsOf(ArrayAt(other, "charaCardList"))[0].As<Json::JsonObject>();
    // Without an owned card there is no userInfo, while the voices are still listed, each of them
    // locked.
    EXPECT_EQ(card.Find("userInfo"), nullptr);
    for (const Json::JsonValue& voice : ItemsOf(ArrayAt(card, "collectionVoiceList"))) {
        EXPECT_FALSE(FlagAt(*voice.As<Json::JsonObject>(), "isUnlocked"));
    }
}

}  // namespace
}  // namespace localserver::testing
