// The deck edit's chara-card model: the score at another level, the list's order by each key
// and the stage-map bonus texts.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardComparator.h"
#include "Scenes/DeckEdit/CharaCard/CharaCardModel.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

namespace Data = Zavel::Common::Network::Http::Protocol::Data;

// The texts a model without stage-map bonuses shows.
const bool kTexts = [] {
    // Runs while the program's globals are set up, before any test, so the text is in place
    // whichever test is run alone. The constant's value carries no meaning.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_deckEdit_chara_dialog_0002", "ボーナスなし"}});
    return true;
}();

// A card at level 1 of limit 3 with the rows of levels 1 to 3, a rank bonus in thousandths.
std::shared_ptr<Data::CharaCardDetailData> Card(int baseScore, int bonus, int storedScore,
                                                std::vector<int> gainScores) {
    auto data = std::make_shared<Data::CharaCardDetailData>();
    data->charaCardId = "card";
    data->baseScore = baseScore;
    // The optional parts are emplaced first, and the references taken from them are used to fill
    // the values in place.
    auto& info = data->userInfo.emplace();
    info.cardLevel = Data::LevelData{1, 3, 10};
    info.cardExp = Data::ExpData{0, 0};
    info.rank = Data::LevelData{1, 3, 3};
    info.rankExp = Data::ExpData{0, 0};
    info.score = storedScore;
    Data::CharaCardRankData rank;
    rank.baseScoreBonusValue = bonus;
    // A single rank row is enough, as it carries the bonus for the card's current rank.
    info.rankInfoCurrentToMax = std::vector{rank};
    auto& levels = info.levelInfoCurrentToLimit.emplace();
    // Rows are numbered from 1 and start 100 experience apart: level 1 at 0, level 2 at 100, level
    // 3 at 200. There are as many rows as gain scores, so a test can give fewer than the limit of
    // 3.
    for (std::size_t i = 0; i < gainScores.size(); ++i) {
        Data::CharaCarLevelData row;
        row.level = static_cast<int>(i) + 1;
        row.gainScore = gainScores[i];
        row.growthData = Data::GrowthDefineData{"g", row.level, 100 * (row.level - 1), 100};
        levels.push_back(row);
    }
    return data;
}

// The gain is added to the base score before the bonus is applied: (1000 + 200) x 1050 / 1000 =
// 1260, where adding it afterwards would give 1250. The division truncates, so 999 x 1001 / 1000
// gives 999. The product needs more than 32 bits: 3,000,000 x 2000 is 6,000,000,000 before the
// division brings it back to 6,000,000. A result still too large, as 2,100,000,000 x 1.05 is,
// becomes the largest int.
TEST(CharaCardModelTest, TheScoreAtAnotherLevel) {
    const int max = std::numeric_limits<int>::max();
    const struct {
        const char* name;
        int baseScore, bonus, storedScore;
        std::vector<int> gains;
        int level;
        int expected;
    } cases[] = {
        {"the current level keeps the stored score", 1000, 50, 7, {0, 200}, 1, 7},
        {"bonus and gain", 1000, 50, 7, {0, 200}, 2, 1260},
        {"no bonus", 1000, 0, 7, {0, 200}, 2, 1200},
        {"truncated: 1001 x 999 / 1000", 999, 1, 7, {0, 0}, 2, 999},
        {"clamped at the largest int", 2'000'000'000, 50, 7, {0, 100'000'000}, 2, max},
        {"a product past 2^31 that fits after the division",
         3'000'000,
         1000,
         7,
         {0, 0},
         2,
         6'000'000},
    };
    for (const auto& c : cases) {
        const CharaCardModel model(Card(c.baseScore, c.bonus, c.storedScore, c.gains));
        EXPECT_EQ(model.CalcScoreWhen(c.level), c.expected) << c.name;
    }
    const CharaCardModel model(Card(1000, 0, 7, {0, 200}));
    // Only levels 1 and 2 have rows here, so 3 is refused although the card's limit is 3.
    EXPECT_THROW(model.CalcScoreWhen(3), std::invalid_argument) << "a level without its row";
    // The limit level comes from the last row, not from the limit of 3 stored in the card's level
    // data.
    EXPECT_EQ(model.CurrentLimitLevel().level, 2);
    // A gain of 0 must leave both experience and level unchanged. A gain of 150 passes the start
    // of level 2 at 100 and stops there, as no further row exists.
    const ExpGainData none = model.CreateLevelExpGainData(0);
    EXPECT_TRUE(none.IsNotExpChanged() && none.IsNotLevelChanged());
    EXPECT_EQ(model.CreateLevelExpGainData(150).ResultExpGaugeData.Level, 2);
}

TEST(CharaCardModelTest, TheListOrdersByTheKeyThenByOrderNumInTheSameDirection) {
    // The level is overwritten after Card has built its rows. Level 5 has no row, which does not
    // matter because the comparison reads only the current level.
    const auto make = [](int orderNum, int level, int score) {
        auto data = Card(100, 0, score, {0});
        data->orderNum = orderNum;
        data->userInfo->cardLevel->current = level;
        return CharaCardModel(data);
    };
    // Equal levels force the tie-break on orderNum, and the scores differ the opposite way, so a
    // mix-up of the two shows in the sign.
    CharaCardModel a = make(1, 5, 300);
    CharaCardModel b = make(2, 5, 100);
    const struct {
        const char* name;
        DeckEditSortKey key;
        bool desc;
        int expected;
    } cases[] = {
        {"a tie by level goes by orderNum ascending", DeckEditSortKey::CardLevel, false, -1},
        {"and descending when the order is", DeckEditSortKey::CardLevel, true, 1},
        {"by score", DeckEditSortKey::Score, false, 1},
        {"by score descending", DeckEditSortKey::Score, true, -1},
        {"a key the list lacks: 0 without tie-break", DeckEditSortKey::Skill, false, 0},
        {"rarity too", DeckEditSortKey::Rarity, true, 0},
    };
    for (const auto& c : cases) {
        // A negative result puts a before b. Descending turns the tie-break round as well as the
        // key: at equal levels, order numbers 1 and 2 give -1 ascending and 1 descending. For a
        // key the list does not sort by the result is 0, even though the order numbers differ.
        EXPECT_EQ(a.CompareTo(b, c.key, c.desc), c.expected) << c.name;
        // Comparing also changes the model's state: it reports the last key it was compared by as
        // current, including keys the list does not sort by.
        EXPECT_TRUE(a.IsCurrentSortKey(c.key)) << c.name;
    }
    EXPECT_EQ(CharaCardComparator::Instance().SortKeys(),
              (std::vector{DeckEditSortKey::AcquiredTime, DeckEditSortKey::CardLevel,
                           DeckEditSortKey::CharaName, DeckEditSortKey::Score,
                           DeckEditSortKey::CharaCardUsePoint, DeckEditSortKey::CharaCardRank}));
    // After Destroy, the next Instance call makes a new comparator with the same six keys. A
    // reference obtained before Destroy must not be used afterwards.
    CharaCardComparator::Destroy();
    EXPECT_EQ(CharaCardComparator::Instance().SortKeys().size(), 6u) << "built anew";
    // Rarity has a label although it is not among this list's sort keys.
    EXPECT_STREQ(SortKeyLabelId(DeckEditSortKey::Rarity), "G_deckEdit_sort_btn_0009");
    EXPECT_STREQ(SortKeyLabelId(DeckEditSortKey::CharaCardUsePoint), "G_deckEdit_sort_btn_0007");
}

TEST(CharaCardModelTest, TheStageMapBonusTexts) {
    // The label text begins with its own line break, so bonus lines can be appended straight after
    // the heading.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
        {{"G_deckEdit_chara_dialog_0001", "{0}のボーナス"},
         {"G_deckEdit_chara_label_0001", "\n{0} +{1}%"},
         {"stagemap_name_a", "森"},
         {"card_name", "カード"}});
    auto data = Card(100, 0, 100, {0});
    // The card's name is given as a message id, which the dialog heading resolves to its text.
    data->charaCardName = Data::CharaCardNameData{"", "card_name", ""};
    data->userInfo->stagemapBonuses =
        std::vector<Data::CardStagemapBonusData>{{"stagemap_a", 159, "stagemap_name_a"}};
    const CharaCardModel model(data);
    // The stored value is in tenths of a percent and is cut, not rounded: 159 shows as 15. A stage
    // map without a bonus gives an empty text.
    EXPECT_EQ(model.StagemapBonus.TryGetDisplayValueText("stagemap_a"), "15");
    EXPECT_EQ(model.StagemapBonus.TryGetDisplayValueText("stagemap_b"), "");
    EXPECT_EQ(model.StagemapBonus.DialogContentText(), "カードのボーナス\n森 +15%");
    // Without bonuses the dialog shows the fixed text merged at start-up, with no heading and no
    // card name.
    const CharaCardModel plain(Card(100, 0, 100, {0}));
    EXPECT_EQ(plain.StagemapBonus.DialogContentText(), "ボーナスなし");
}

}  // namespace
}  // namespace Zavel::Scenes::DeckEdit
