// A room's data pack as the MultiGame scene turns it into the play: the members seated from the
// player on, the big block's character last, the team panel's players and room order.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Scenes/Game/UI/UIParam.h"
#include "Scenes/MultiGame/MultiGameSetup.h"
#include "Scenes/MultiGame/ToMultiGameSceneDataPack.h"

namespace Zavel::Scenes::MultiGame {
namespace {

using Pack = ToMultiGameSceneDataPack;

// The name and score follow from the number: user 7 becomes "n7" with 107 points.
Pack::PuzzleUser Member(std::int32_t userNo, std::string card) {
    Pack::PuzzleUser user;
    user.userNo = userNo;
    user.nickName = "n" + std::to_string(userNo);
    user.charaCardId = std::move(card);
    user.score = 100 + userNo;
    return user;
}

// The main skill belongs to "card_a" whatever the members are, so a pack that is meant to be
// seated needs a member holding that card. The big block's character is "big_card".
Pack MakePack(std::vector<Pack::PuzzleUser> members, std::vector<std::string> chests = {}) {
    Pack::Room room{60, 100, 10, "big_card", 10, 60, 3, std::move(members)};
    Pack::Entry entry;
    entry.mainFuboSkill = {
        "card_a",
        3,
        12,
        "BlockRandom",
        R"({"blockTarget": "Chara", "selectNum": {"num": [{"num": 6, "prob": 1}]}})",
        "Delete",
        "{}"};
    entry.chestList = std::move(chests);
    entry.charaCardBgmData.bgmFileNames.emplace();
    return Pack(std::move(room), std::move(entry), nullptr);
}

std::vector<std::string> Cards(const Game::GameSceneData& data) {
    std::vector<std::string> cards;
    for (const auto& chara : data.CharaDatum()) {
        cards.push_back(chara.CharaCardId);
    }
    return cards;
}

TEST(MultiGameSetupTest, MembersAreSeatedFromThePlayerOnAndThePanelKeepsRoomOrder) {
    // The cards and userNos are in seat order, with the big block's card last in cards only;
    // roomOrder keeps the order of members.
    struct Row {
        std::vector<Pack::PuzzleUser> members;
        std::int32_t self;
        std::vector<std::string> cards;
        std::vector<int> userNos;
        std::vector<int> roomOrder;
    };
    // Seating is a rotation of the room. In the first row user 7 stands third of four, so the
    // seats run 7, 4 and then wrap to 1, 2, while the panel still reads 1, 2, 7, 4.
    const std::vector<Row> rows = {
        {{Member(1, "card_a"), Member(2, "card_b"), Member(7, "card_s"), Member(4, "card_d")},
         7,
         {"card_s", "card_d", "card_a", "card_b", "big_card"},
         {7, 4, 1, 2},
         {1, 2, 7, 4}},
        // A member of number 0 takes its room position, the same in the panel and the order.
        {{Member(5, "card_a"), Member(0, "card_z")},
         5,
         {"card_a", "card_z", "big_card"},
         {5, 1},
         {5, 1}},
        {{Member(9, "card_a")}, 9, {"card_a", "big_card"}, {9}, {9}},
    };
    for (const auto& row : rows) {
        const Pack pack = MakePack(row.members);
        const auto data = MultiGameSetup::InitGameSceneData(pack, row.self);
        EXPECT_EQ(Cards(data), row.cards);
        std::vector<int> userNos;
        // Stops at the member count because one more character, the big block's, follows the
        // members.
        for (std::size_t i = 0; i < row.members.size(); ++i) {
            userNos.push_back(data.CharaDatum()[i].User.UserNo);
        }
        EXPECT_EQ(userNos, row.userNos);
        EXPECT_TRUE(data.CharaDatum().back().IsSpecialChara);
        // The music is the player's own card's; the main skill follows its card to its seat.
        EXPECT_EQ(data.CharaBGMDataInfo().CharaCardId, row.cards.front());
        // In the first row "card_a" moves from room position 0 to seat 2, so an index taken from
        // the room order would point at "card_s".
        EXPECT_EQ(
            data.CharaDatum()[static_cast<std::size_t>(data.MainSkill().CharaIndex)].CharaCardId,
            "card_a");

        const auto multi = MultiGameSetup::CreateMultiParam(pack, data, nullptr);
        EXPECT_EQ(multi.BigBlockOrderUserNoArray(), row.roomOrder);
        ASSERT_EQ(multi.PlayerMap().size(), row.members.size());
        // The user numbers in a row differ, so the matching size and one hit for each number prove
        // that the map holds these users and no others.
        for (int userNo : row.userNos) {
            EXPECT_EQ(multi.PlayerMap().count(userNo), 1u) << userNo;
        }
    }
}

TEST(MultiGameSetupTest, ARoomThePlayCannotSeatIsRefused) {
    std::vector<Pack::PuzzleUser> five;
    for (int i = 1; i <= 5; ++i) {
        five.push_back(Member(i, "card_" + std::to_string(i)));
    }
    // An empty room, a player who is not among the members, and five members. In the last row the
    // player is present, so the size alone causes the refusal; four are still seated in the test
    // above.
    const std::vector<std::pair<std::vector<Pack::PuzzleUser>, std::int32_t>> rows = {
        {{}, 1},
        {{Member(1, "card_a"), Member(2, "card_b")}, 3},
        {five, 1},
    };
    for (const auto& [members, self] : rows) {
        EXPECT_THROW(MultiGameSetup::InitGameSceneData(MakePack(members), self),
                     std::invalid_argument)
            << members.size() << " members";
    }
}

// The entry carries only chest ids. Each id becomes one chest in list order, with 1 hit point, and
// an empty list gives no chests.
TEST(MultiGameSetupTest, ChestsComeFromTheEntryList) {
    const auto none = MultiGameSetup::InitGameSceneData(MakePack({Member(1, "card_a")}), 1);
    EXPECT_TRUE(none.ChestDatum().empty());
    const auto two =
        MultiGameSetup::InitGameSceneData(MakePack({Member(1, "card_a")}, {"c1", "c2"}), 1);
    ASSERT_EQ(two.ChestDatum().size(), 2u);
    EXPECT_EQ(two.ChestDatum()[1].ChestId, "c2");
    EXPECT_EQ(two.ChestDatum()[1].Hp, 1);
}

}  // namespace
}  // namespace Zavel::Scenes::MultiGame
