/*
 * Checks the scene objects that PuzzleChallengeDescriptionFactory builds to describe a challenge.
 * The fixture merges message texts into the shared master, Challenge makes the input, and Parts
 * flattens the created root's children into strings so that content and order can be compared at
 * once. The factory treats its input in three ways: a kind with a message gives text, with an
 * image for bosses; a known kind without one gives an empty root; an unknown kind throws. Font and
 * image sizes follow from the view type.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Json/OrderedMap.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/PuzzleChallenge/PuzzleChallengeDescriptionFactory.h"
#include "engine/core/scene_object.h"
#include "engine/testing/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using Zavel::Common::Master::Data::StageChallengeMaster;
using Zavel::Common::UIComponents::UIText::UIText;
using Zavel::Scenes::Common::PuzzleChallenge::PuzzleChallengeDescriptionFactory;
using Factory = PuzzleChallengeDescriptionFactory;
using Condition = StageChallengeMaster::ConditionType;
using ViewType = Factory::ViewType;

class PuzzleChallengeDescriptionTest : public ::testing::Test {
protected:
    // The texts go into the MasterManager instance, not into the fixture. Members are built before
    // this body runs, so the harness already exists when the master is touched.
    PuzzleChallengeDescriptionTest() {
        Zavel::Common::Json::OrderedMap<std::string, std::string> texts;
        texts.Set("G_stage_challenge_0001", "スコア{0}以上");
        texts.Set("G_stage_challenge_0009", "{0}個以上つなげて{1}回消す");
        texts.Set("G_stage_challenge_0003", "{0}個以上を{1}回消す");
        texts.Set("G_stage_challenge_0013", "{0}コンボ");
        texts.Set("G_stage_challenge_0014", "を{0}個消す");
        texts.Set("G_stage_challenge_0015", "をたおす");
        texts.Set("boss_name_01", "おおボス");
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(texts);
    }
    static Factory::StageChallengeData Challenge(Condition condition, std::string text) {
        Factory::StageChallengeData data;
        data.stageChallengeMaster.emplace().conditionType = condition;
        data.stageChallengeMaster->conditionData = std::move(text);
        return data;
    }
    // The texts of the object's children in order, an image as "[image]".
    static std::vector<std::string> Parts(engine::SceneObject& root) {
        std::vector<std::string> parts;
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            engine::SceneObject& child = *root.Child(i);
            // Text is looked for first, so a child with both components would count as text. A
            // child with neither is left out of the list.
            if (auto* text = child.GetComponent<UIText>()) {
                parts.push_back(text->GetText());
            } else if (child.GetComponent<engine::Image>()) {
                parts.push_back("[image]");
            }
        }
        return parts;
    }

    engine::testing::Harness h;
};

TEST_F(PuzzleChallengeDescriptionTest, AChallengeShowsItsMessageWithItsNumbers) {
    struct Row {
        Condition condition;
        std::string text;
        std::vector<std::string> parts;
    };
    // Placeholders take the values of the condition text in order, each grouped by thousands:
    // "5,1200" fills {0} with 5 and {1} with 1,200. The comma in the input separates values; the
    // one in the output groups digits.
    const std::vector<Row> rows = {
        {Condition::score, "1500000", {"スコア1,500,000以上"}},
        // Targets past 32 bits show whole, as the calculator counts them.
        {Condition::score, "3000000000", {"スコア3,000,000,000以上"}},
        {Condition::chain_count, "10,3", {"10個以上つなげて3回消す"}},
        {Condition::erase_size, "5,1200", {"5個以上を1,200回消す"}},
        {Condition::combo, "20", {"20コンボ"}},
        // Kinds without a text of their own show nothing.
        {Condition::skill_dont_use, "", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        engine::SceneObject* root =
            Factory::Create(Challenge(row.condition, row.text), ViewType::PuzzleMain);
        // Even a kind that shows nothing returns a named root, so the result here is an empty
        // object and not null.
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->Name(), "PuzzleChallengeDescription");
        EXPECT_EQ(Parts(*root), row.parts);
        // Child(0) exists only where a part is expected; the skill_dont_use row has no text to
        // measure.
        if (!row.parts.empty()) {
            auto* text = root->Child(0)->GetComponent<UIText>();
            EXPECT_EQ(text->FontSize(), 34);
            EXPECT_FALSE(text->RaycastTarget());
            const engine::Vec2 size = engine::RectTransform::Of(*root).SizeDelta();
            // Two zero sizes would also pass the comparison below, so the width is checked first.
            EXPECT_GT(size.x, 0);
            EXPECT_EQ(size, engine::RectTransform::Of(*root->Child(0)).SizeDelta())
                << "the root takes its text's size";
        }
    }
}

TEST_F(PuzzleChallengeDescriptionTest, AKindWithoutTextIsReportedOnceAndNeverThrows) {
    // Counts the matching warnings logged up to the moment of the call, so it has to run after the
    // descriptions are made.
    const auto reports = [this] {
        int n = 0;
        for (const auto& log : h.LogsOfType(engine::LogType::Warning)) {
            n += log.condition.find("challenge kind 17") != std::string::npos ? 1 : 0;
        }
        return n;
    };
    // Three descriptions of the same kind leave a single warning, so rebuilding a view does not
    // fill the log, and each call still returns a root.
    for (int i = 0; i < 3; ++i) {
        engine::SceneObject* root =
            Factory::Create(Challenge(Condition::coin_total_exactly, "250"), ViewType::PuzzleSub);
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->ChildCount(), 0u);
    }
    EXPECT_EQ(reports(), 1);
}

// The layouts differ: a mid boss shows its image and then the count from its master's text, while
// a boss starts with its name, looked up through the message id boss_name_01, and has the image
// between the name and the closing text.
TEST_F(PuzzleChallengeDescriptionTest, BossesShowTheirBlockBesideTheirText) {
    auto midBoss = Challenge(Condition::mid_boss, "");
    midBoss.midBossMaster.emplace().midBossId = "chara002";
    midBoss.midBossMaster->conditionData = "1500";
    auto boss = Challenge(Condition::boss, "");
    boss.bossMaster.emplace().bossId = "boss01";
    boss.bossMaster->name = "boss_name_01";
    engine::SceneObject* mid = Factory::Create(midBoss, ViewType::PuzzleSub);
    EXPECT_EQ(Parts(*mid), (std::vector<std::string>{"[image]", "を1,500個消す"}));
    // Child 0 is the image in the mid boss row; in the boss row that place belongs to the name.
    EXPECT_EQ(engine::RectTransform::Of(*mid->Child(0)).SizeDelta(), (engine::Vec2{62, 62}));
    engine::SceneObject* big = Factory::Create(boss, ViewType::PuzzleMain);
    EXPECT_EQ(Parts(*big), (std::vector<std::string>{"おおボス", "[image]", "をたおす"}));
    const engine::Vec2 row = engine::RectTransform::Of(*big).SizeDelta();
    // The expected width is added up from the children, as text widths depend on the font. The
    // height can be a plain number because the 70 high image is the tallest part.
    float width = 0;
    for (std::size_t i = 0; i < big->ChildCount(); ++i) {
        width += engine::RectTransform::Of(*big->Child(i)).SizeDelta().x;
    }
    EXPECT_FLOAT_EQ(row.x, width) << "the root is as wide as its row";
    EXPECT_FLOAT_EQ(row.y, 70) << "and as high as its tallest part";

    // No master: an empty description, not a failure.
    EXPECT_EQ(Factory::Create(Challenge(Condition::boss, ""), ViewType::PuzzleMain)->ChildCount(),
              0u);
    EXPECT_EQ(
        Factory::Create(Challenge(Condition::mid_boss, ""), ViewType::PuzzleMain)->ChildCount(),
        0u);
}

TEST_F(PuzzleChallengeDescriptionTest, SizesFollowTheViewAndUnknownKindsThrow) {
    struct Row {
        int type;
        int fontSize;
        engine::Vec2 image;
    };
    // View types are given by number. Types 3 and 5 have a font size but a zero image size, and
    // type 6 gets zero for both rather than an exception.
    const std::vector<Row> rows = {{0, 34, {70, 70}}, {1, 22, {62, 62}}, {2, 34, {70, 70}},
                                   {3, 23, {0, 0}},   {4, 28, {62, 62}}, {5, 23, {0, 0}},
                                   {6, 0, {0, 0}}};
    for (const Row& row : rows) {
        const auto type = static_cast<ViewType>(row.type);
        EXPECT_EQ(Factory::GetTextFontSize(type), row.fontSize) << row.type;
        EXPECT_EQ(Factory::GetImageSize(type), row.image) << row.type;
    }
    try {
        // A number outside the known kinds throws and is named at the end of the message, unlike a
        // known kind without a text, which logs a warning and gives an empty root.
        Factory::Create(Challenge(static_cast<Condition>(21), "1"), ViewType::PuzzleMain);
        FAIL() << "a kind past the boss has no description";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "不明なチャレンジ内容:21");
    }
}

}  // namespace
