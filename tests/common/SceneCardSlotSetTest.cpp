// A deck's scene-card slots: which slot a card goes into, what a locked slot refuses, when two
// sets hold the same cards, and the scene-card list's order.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "Common/Json/JsonConverter.h"
#include "Common/Master/MasterManager.h"
#include "Scenes/DeckEdit/DeckEditSceneUserDataRepository.h"
#include "Scenes/DeckEdit/DeckModel.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardComparator.h"
#include "Scenes/DeckEdit/SceneCard/SceneCardSlotSet.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

// The player's slots: slot 1 as given, slot 2 unlocked; cards "a" to "c".
void Holdings(const char* slot1) {
    // Fills the repository that Card and CreateSceneCardSlotSet read from, so each test calls it
    // first. Cards a and b share rarity 3 and differ in orderNum and favourite flag, which the
    // ordering test relies on. The argument is pasted in as it stands and must be a complete JSON
    // object.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"slot_unlock", "ランク{0}で解放"}, {"scene_name", "シーン"}});
    const std::string json =
        std::string(R"({"user":{"sceneCardSlotData1":)") + slot1 +
        R"(,"sceneCardSlotData2":{"slotNo":2,"state":"unlocked_notified"}},)"
        R"("sceneCards":{"a":{"sceneCardId":"a","sceneCardNameMsgId":"scene_name","orderNum":1,)"
        R"("rarity":3,"userData":{"isFavorite":true}},)"
        R"("b":{"sceneCardId":"b","sceneCardNameMsgId":"scene_name","orderNum":2,"rarity":3,)"
        R"("userData":{"isFavorite":false}},)"
        R"("c":{"sceneCardId":"c","sceneCardNameMsgId":"scene_name","orderNum":3,"rarity":1}}})";
    DeckEditSceneUserDataRepository::Instance().InitWith(
        Zavel::Common::Json::JsonConverter::FromJson<Data::DeckSceneUserData>(json).value());
}

// Builds a model from the repository's detail data. The tests keep the returned pointer, because
// equipping changes the IsEquipped flag on the model itself.
std::shared_ptr<SceneCardModel> Card(const char* id) {
    return SceneCardModel::Create(
        DeckEditSceneUserDataRepository::Instance().GetAllSceneCardDetailData().at(id));
}

class SceneCardSlotSetTest : public ::testing::Test {
protected:
    // The repository and the comparator live for the whole process. Dropping them after each test
    // keeps one test's cards and slots out of the next.
    ~SceneCardSlotSetTest() override {
        DeckEditSceneUserDataRepository::Destroy();
        SceneCardComparator::Destroy();
    }
};

// Slots are counted from 0 here while slotNo starts at 1: the locked slot 1 is GetSlotAt(0), and
// the open slot 2 is GetSlotAt(1).
TEST_F(SceneCardSlotSetTest, ALockedSlotTakesNothingAndCardsGoToTheFirstOpenSlot) {
    Holdings(
        R"({"slotNo":1,"state":"locked","unlockConditionText":{"formatId":"slot_unlock","arg":"3"}})");
    SceneCardSlotSet set = CreateSceneCardSlotSet("", "zzz");
    EXPECT_TRUE(set.GetSlotAt(1).IsEmpty) << "a card the repository lacks is an empty slot";
    // The argument "3" fills {0} in the template, so the slot holds finished text and not a
    // message id.
    EXPECT_EQ(set.GetSlotAt(0).UnlockConditionText, "ランク3で解放");

    const auto a = Card("a");
    // Setting a card on a locked slot is ignored without an exception, and the card must not be
    // marked as equipped either.
    set.GetSlotAt(0).SetCard(a);
    EXPECT_TRUE(set.GetSlotAt(0).IsEmpty) << "the locked slot changes nothing";
    EXPECT_FALSE(a->IsEquipped);
    set.ChangeSelected(0);
    EXPECT_FALSE(set.GetSlotAt(0).IsSelected) << "a locked slot is never selected";

    // SetContent returns the index of the slot it filled. Index 0 is locked, so the card lands in
    // index 1.
    EXPECT_EQ(set.SetContent(a), 1) << "slot 1 locked: slot 2";
    EXPECT_TRUE(a->IsEquipped);
    // Index 0 is locked and index 1 already holds a, so nothing is replaced and the result is -1.
    EXPECT_EQ(set.SetContent(Card("b")), -1) << "no open slot left";
    EXPECT_TRUE(set.HasContent(*a));
    // Removal finds the slot by its card and also clears the equipped mark, so the card is free to
    // be set again.
    EXPECT_TRUE(set.RemoveContent(*a));
    EXPECT_FALSE(a->IsEquipped);
    EXPECT_TRUE(set.GetSlotAt(1).IsEmpty);
    EXPECT_TRUE(set.RemoveCardAt(1)) << "removing from an empty slot";
    // UpdateContent is for a card that the set already holds. Card c is in no slot, so the call
    // throws instead of adding it.
    EXPECT_THROW(set.UpdateContent(Card("c")), std::invalid_argument);
}

// Contents are compared slot by slot, so the same two cards in the other order count as a
// different set.
TEST_F(SceneCardSlotSetTest, SwappedContentsAreNotTheSame) {
    Holdings(R"({"slotNo":1,"state":"unlocked_notified",)"
             R"("unlockConditionText":{"formatId":"slot_unlock","arg":""}})");
    const SceneCardSlotSet set = CreateSceneCardSlotSet("a", "b");
    EXPECT_EQ(set.GetSlotAt(0).UnlockConditionText, "ランク{0}で解放")
        << "an empty argument keeps the text as written";
    // Clone copies the slots but not the card models. Replacing a card in the clone therefore
    // leaves this set as it was, while both sets see a change to a shared card.
    SceneCardSlotSet clone = set.Clone();
    EXPECT_TRUE(set.IsSameContents(clone));
    EXPECT_EQ(clone.GetContentAt(0), set.GetContentAt(0)) << "the cards are shared";
    const SceneCardSlotSet swapped = CreateSceneCardSlotSet("b", "a");
    EXPECT_FALSE(set.IsSameContents(swapped));
    clone.GetSlotAt(0).SetCard(Card("c"));
    EXPECT_FALSE(set.IsSameContents(clone));
}

TEST_F(SceneCardSlotSetTest, TheListOrdersByTheCardsKeyThenByOrderNum) {
    Holdings(R"({"slotNo":1,"state":"unlocked_notified"})");
    const auto a = Card("a");
    const auto b = Card("b");
    // Card a has orderNum 1 and b has 2. With equal rarity the orderNum decides, giving -1
    // ascending and 1 descending. For Favorite, a is the favourite and comes first when
    // descending. A key outside the list gives 0, without falling back to orderNum.
    const struct {
        const char* name;
        DeckEditSortKey key;
        bool desc;
        int expected;
    } cases[] = {
        {"same rarity: orderNum ascending", DeckEditSortKey::Rarity, false, -1},
        {"and descending", DeckEditSortKey::Rarity, true, 1},
        {"favourites first when descending", DeckEditSortKey::Favorite, true, -1},
        {"a key the list lacks", DeckEditSortKey::Score, false, 0},
    };
    for (const auto& c : cases) {
        // The key is taken from the card on the left of the comparison; b is never given one.
        a->SetSortKey(c.key);
        EXPECT_EQ(a->CompareTo(*b, c.desc), c.expected) << c.name;
    }
    EXPECT_EQ(SceneCardComparator::Instance().SortKeys().front(), DeckEditSortKey::AcquiredTime);
    // A missing record is an error for Create. An empty place in the list is represented by
    // EmptyCard instead.
    EXPECT_THROW(SceneCardModel::Create(nullptr), std::invalid_argument);
    EXPECT_TRUE(SceneCardModel::EmptyCard()->IsEmptyContent);
}

TEST_F(SceneCardSlotSetTest, ADeckModelTakesItsIndexAndDrawsWhatTheRepositoryHolds) {
    // Deck 3 has a known character card, one empty scene-card id and one known one; deck 4 names a
    // character card that is not among charaCards.
    DeckEditSceneUserDataRepository::Instance().InitWith(
        Zavel::Common::Json::JsonConverter::FromJson<Data::DeckSceneUserData>(
            R"({"user":{"sceneCardSlotData1":{"slotNo":1,"state":"unlocked_notified"},)"
            R"("sceneCardSlotData2":{"slotNo":2,"state":"unlocked_notified"}},)"
            R"("decks":[{"deckNo":1},{"deckNo":2},{"deckNo":3,"deckName":"三","charaCardId":"k",)"
            R"("sceneCardId1":"","sceneCardId2":"s"},{"deckNo":4,"charaCardId":"gone"},)"
            R"({"deckNo":5}],"charaCards":{"k":{"charaCardId":"k"}},)"
            R"("sceneCards":{"s":{"sceneCardId":"s"}}})")
            .value());
    // The argument is an index from 0, while deckNo counts from 1: index 2 is deck number 3.
    const DeckModel third = BuildDeckModel(2);
    EXPECT_EQ(third.DeckIndex, 2);
    EXPECT_EQ(third.DeckNo, 3);
    EXPECT_EQ(third.DeckName, "三");
    ASSERT_NE(third.CharaCard, nullptr);
    // Building the deck marks its cards as equipped; the JSON says nothing about that.
    EXPECT_TRUE(third.CharaCard->IsEquipped);
    EXPECT_TRUE(third.SceneCardSlotSet.GetSlotAt(0).IsEmpty) << "an empty id: no card";
    EXPECT_EQ(third.SceneCardSlotSet.GetContentAt(1)->CardId, "s");
    EXPECT_TRUE(third.SceneCardSlotSet.GetContentAt(1)->IsEquipped);
    // Index 3 is deck 4. Its unknown id gives a null card and not an exception, so the deck can
    // still be drawn.
    EXPECT_EQ(BuildDeckModel(3).CharaCard, nullptr) << "a card the repository lacks draws empty";
}

}  // namespace
}  // namespace Zavel::Scenes::DeckEdit
