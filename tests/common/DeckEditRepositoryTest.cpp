// The deck edit's copy of the player's holdings: what the answers of its requests change, and
// what a faulty accepted answer is held to.
#include <gtest/gtest.h>

#include "Common/Json/JsonConverter.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

Data::DeckSceneUserData Answer(const char* json) {
    auto read = Zavel::Common::Json::JsonConverter::FromJson<Data::DeckSceneUserData>(json);
    // A text that can't be read is reported here, and the empty data returned below lets the test
    // go on without an exception.
    EXPECT_TRUE(read.has_value());
    return read.value_or(Data::DeckSceneUserData{});
}

// Five of "both" in the level items and the rank items, five of "level" only.
constexpr const char* kHoldings =
    R"({"user":{"defaultDeckNo":1,"sceneCardSlotData1":{"slotNo":1,"state":"locked"},)"
    R"("sceneCardSlotData2":{"slotNo":2,"state":"unlocked_notified"}},)"
    R"("decks":[{"deckNo":1,"charaCardId":"a"},{"deckNo":2},{"deckNo":3},{"deckNo":4},)"
    R"({"deckNo":5}],"charaCards":{"a":{"charaCardId":"a","baseScore":5}},)"
    R"("sceneCards":{"s":{"sceneCardId":"s","rarity":3,"userData":{"isFavorite":false}}},)"
    R"("charaCardLevelExpItems":{"both":{"item":{"itemId":"both","qty":5},"gainExp":10},)"
    R"("level":{"item":{"itemId":"level","qty":5},"gainExp":10}},)"
    R"("charaCardRankExpItems":{"both":{"item":{"itemId":"both","qty":5},"gainExp":1}},)"
    R"("sceneCardRankExpItems":{}})";

class DeckEditRepositoryTest : public ::testing::Test {
protected:
    // The repository is a shared instance, so it is filled afresh for each test and destroyed
    // after it; otherwise the counts used up by one test would carry over to the next.
    DeckEditRepositoryTest() { repository.InitWith(Answer(kHoldings)); }
    ~DeckEditRepositoryTest() override { DeckEditSceneUserDataRepository::Destroy(); }
    std::int32_t Held(const char* id) const {
        // Looks in the level item map alone and dereferences the result, so the id must be in that
        // map.
        return repository.CharaCardLevelExpItems.Find(id)->item->qty;
    }

    DeckEditSceneUserDataRepository& repository = DeckEditSceneUserDataRepository::Instance();
};

TEST_F(DeckEditRepositoryTest, ItemsAreTakenFromEveryMapHoldingThem) {
    using Repository = DeckEditSceneUserDataRepository;
    repository.UpdateUserItemQty("level", 3);
    EXPECT_EQ(Held("level"), 2);
    repository.UpdateUserItemQty("level", 2);
    // The entry stays in the map with a count of 0; Held could not read it if the last use removed
    // it.
    EXPECT_EQ(Held("level"), 0);
    repository.UpdateUserItemQty("both", 1);
    EXPECT_EQ(Held("both"), 4);
    EXPECT_EQ(repository.CharaCardRankExpItems.Find("both")->item->qty, 4) << "in both maps";

    // The static form works on one map and reports a refusal by its result. The member form used
    // around it goes through the maps that hold the item and returns no result here.
    EXPECT_FALSE(Repository::updateUserItemQty(repository.CharaCardLevelExpItems, "both", 6));
    EXPECT_EQ(Held("both"), 4) << "a use beyond the held count is refused";
    // Inside an answer the server accepted it is reported and leaves none.
    repository.UpdateUserItemQty("both", 6);
    EXPECT_EQ(Held("both"), 0);
    EXPECT_EQ(repository.CharaCardRankExpItems.Find("both")->item->qty, 0);
}

TEST_F(DeckEditRepositoryTest, AnswersReplaceOnlyWhatTheyName) {
    // Deck numbers start at 1 and indices at 0, so deck 3 is found at index 2 and its neighbours
    // must stay as they were.
    Data::UserDeckData deck3;
    deck3.deckNo = 3;
    deck3.charaCardId = "a";
    repository.ReplaceUserDeckData(deck3);
    EXPECT_EQ(repository.FindUserDeckByIndex(2).charaCardId, "a");
    EXPECT_EQ(repository.FindUserDeckByIndex(1).charaCardId, "");
    EXPECT_EQ(repository.FindUserDeckByIndex(0).charaCardId, "a");
    Data::UserDeckData deck9;
    deck9.deckNo = 9;
    repository.ReplaceUserDeckData(deck9);
    EXPECT_EQ(repository.Decks.size(), 5u) << "a deck number beyond five changes nothing";

    Data::SceneCardDetailUserData favourite;
    favourite.sceneCardId = "s";
    favourite.isFavorite = true;
    // Taken before the update, because the test compares this older record with the one found
    // afterwards. It holds only if the update puts a new user model in place instead of editing
    // the shared one.
    const auto held = repository.GetAllSceneCardDetailData().at("s");
    repository.UpdateUserSceneCardData(favourite);
    const auto* scene = repository.FindSceneCardDetailData("s");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->userData->isFavorite);
    EXPECT_FALSE(held->userData && held->userData->isFavorite)
        << "a record taken before is a snapshot: its models stay as they were";
    // The update carries user data only. Replacing the whole record with it would lose the rarity
    // of 3.
    EXPECT_EQ(scene->rarity, 3) << "the static part stays";
    EXPECT_EQ(repository.FindSceneCardDetailData("t"), nullptr);

    repository.UpdateSceneCardSlotState(1, Data::SceneCardSlotUnlockState::just_unlocking);
    EXPECT_EQ(repository.SceneCardSlotDatas[0].state,
              Data::SceneCardSlotUnlockState::just_unlocking);
    // The answer names slots 1 and 2, so there is no slot 3 to change, and none may be added for
    // it.
    repository.UpdateSceneCardSlotState(3, Data::SceneCardSlotUnlockState::locked);
    EXPECT_EQ(repository.SceneCardSlotDatas.size(), 2u) << "a missing slot is reported, skipped";
}

// Stands outside the fixture, which would load the full holdings first, and so has to destroy the
// shared instance itself.
TEST(DeckEditRepositoryShortAnswerTest, AnAnswerWithoutFiveDecksDrawsTheRestEmpty) {
    auto& repository = DeckEditSceneUserDataRepository::Instance();
    repository.InitWith(Answer(R"({"decks":[{"deckNo":1,"charaCardId":"a"}]})"));
    ASSERT_EQ(repository.Decks.size(), 5u);
    EXPECT_EQ(repository.FindUserDeckByIndex(0).charaCardId, "a");
    // The missing decks are numbered by position: index 4 becomes deck 5, with an empty card id.
    EXPECT_EQ(repository.FindUserDeckByIndex(4).deckNo, 5);
    EXPECT_EQ(repository.FindUserDeckByIndex(4).charaCardId, "");
    DeckEditSceneUserDataRepository::Destroy();
}

}  // namespace
}  // namespace Zavel::Scenes::DeckEdit
