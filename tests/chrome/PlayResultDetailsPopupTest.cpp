/*
 * Opens the play result details popup on a made-up record and reads back what a player would see.
 * The fixture merges the message texts and shelves the templates, and a recorder holds the loads
 * so that a test decides when they arrive. Most tests go through one helper that opens the popup,
 * releases the loads and steps two frames, then turn a section's active rows into plain strings to
 * compare. The record is passed by reference and its lists get reordered, so each popup is given a
 * fresh one. The last test renders the popup in software and samples pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/ColorConstants.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "Scenes/PlayResultDetails/Contents/DetailsContents.h"
#include "Scenes/PlayResultDetails/UIPlayResultDetailsPopup.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas_group.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/support/expect_pixel.h"

using Zavel::Common::Network::Http::Protocol::ProfileHighScoreInfoResponse;
using Zavel::Common::Network::Http::Protocol::Data::HighScorePlayData;
using Zavel::Common::Network::Http::Protocol::Data::PlayDataDeck;
using Zavel::Common::Network::Http::Protocol::Data::PuzzleType;
using Zavel::Common::Network::Http::Protocol::Data::SizeData;
using Zavel::Common::Utility::DateTime;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::PlayResultDetails::OpenType;
using Zavel::Scenes::PlayResultDetails::UIPlayResultDetailsPopup;
using Zavel::Scenes::PlayResultDetails::Common::UIAccordionPanel;
using Zavel::Scenes::PlayResultDetails::Common::UIAccordionPanelListContent;
using Zavel::Scenes::PlayResultDetails::Common::UIAccordionPanelListElement;
using Zavel::Scenes::PlayResultDetails::Common::UIAccordionPanelTextContent;

namespace {

// The values are indexes into Sections(), so their order must match the order in which the popup
// builds its panels. The enum is unscoped so that it converts to an index by itself.
enum Section { Basic, Score, EraseSizes, Chains, Characters };

HighScorePlayData::EraseFuboData Fubo(const char* id, std::int64_t score, std::int32_t qty,
                                      std::int32_t maxSize, float averageSize) {
    HighScorePlayData::EraseFuboData fubo;
    fubo.charaCardId = id;
    fubo.score = score;
    fubo.eraseQty = qty;
    fubo.maxSize = maxSize;
    fubo.averageSize = averageSize;
    return fubo;
}

// The figures that the tests expect are worked out from this record, so a change here shifts the
// expected rows below. The deck has only its first scene card.
ProfileHighScoreInfoResponse Record() {
    ProfileHighScoreInfoResponse record;
    PlayDataDeck& deck = record.highScoreDeckData.emplace();
    deck.charaCardId = "chara_0001";
    deck.sceneCardId1 = "scene_0001";
    deck.sceneCardRarity1 = 3;
    HighScorePlayData& play = record.highScorePlayData.emplace();
    play.playerLevel = 42;
    play.score = 1234567;
    play.scoreBase = 1000000;
    play.scorePlayerLevel = 125000;
    // Rates count tenths of a percent: 125 is shown as 12.5% and 3 as 0.3%.
    play.scorePlayerLevelRate = 125;
    play.scoreItem = 0;
    play.scoreItemRate = 0;
    play.scoreStagemap = 3000;
    play.scoreStagemapRate = 3;
    play.puzzleType = PuzzleType::stagemap;
    play.stagemapNameMsgId = "map_name_1";
    play.stageNameMsgId = "stage_name_3";
    play.maxCombo = 17;
    play.exp = 12500;
    play.coin = 4321;
    play.fever = 2;
    play.skill = 5;
    // Pairs of size and count, deliberately unsorted input for the ordering checks. The counts add
    // up to 1 + 4 + 2 = 7, the chain total in the basic section.
    play.chainList = std::vector<SizeData>{{5, 1}, {3, 4}, {9, 2}};
    play.eraseSizeList = std::vector<SizeData>{{6, 3}, {4, 10}};
    // The totals come from both entries: 10 + 30 = 40 blocks, a largest size of 9, and an average
    // of (10 * 4 + 30 * 6) / 40 = 5.5.
    play.eraseFuboList = {Fubo("chara_0001", 900000, 10, 7, 4.0f),
                          Fubo("chara_0002", 1500, 30, 9, 6.0f)};
    play.playDt = DateTime::Parse("2026-03-04T05:06:07Z");
    return record;
}

struct PlayResultDetailsPopupTest : chrome_test::ChromeFixture {
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
    Zavel::TestSupport::BundleShelf shelf;

    PlayResultDetailsPopupTest() {
        // Row labels, value patterns and the date format all come from this table. The record
        // names its map and stage by key, so "map_name_1" and "stage_name_3" need entries here
        // too.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_playresult_main_001", "プレイ詳細"},
            {"G_playresult_main_002", "デッキ"},
            {"G_playresult_main_044", "ハイスコア時のデッキです"},
            {"G_playresult_main_003", "基本情報"},
            {"G_playresult_main_004", "スコア"},
            {"G_playresult_main_005", "レベル"},
            {"G_playresult_main_006", "日時"},
            {"G_playresult_main_007", "ステージ"},
            {"G_playresult_main_008", "最大コンボ"},
            {"G_playresult_main_009", "経験値"},
            {"G_playresult_main_010", "コイン"},
            {"G_playresult_main_011", "フィーバー"},
            {"G_playresult_main_012", "スキル"},
            {"G_playresult_main_014", "連鎖数"},
            {"G_playresult_main_022", "基本"},
            {"G_playresult_main_023", "レベル補正"},
            {"G_playresult_main_024", "アイテム補正"},
            {"G_playresult_main_025", "マップ補正"},
            {"G_playresult_main_036", "消した数"},
            {"G_playresult_main_037", "最大サイズ"},
            {"G_playresult_main_038", "平均サイズ"},
            {"G_playresult_main_015", "yyyy/MM/dd HH:mm"},
            {"G_playresult_main_016", "{0} {1}"},
            {"G_playresult_main_017", "{0}コンボ"},
            {"G_playresult_main_018", "{0}枚"},
            {"G_playresult_main_019", "{0}回"},
            {"G_playresult_main_021", "スコア詳細"},
            {"G_playresult_main_026", "{0} ({1}%)"},
            {"G_playresult_main_027", "消したサイズ"},
            {"G_playresult_main_028", "{0}個消し {1}回"},
            {"G_playresult_main_029", "連鎖"},
            {"G_playresult_main_030", "{0}連鎖 {1}回"},
            {"G_playresult_main_035", "キャラ別"},
            {"G_playresult_main_039", "{0}個"},
            {"G_playresult_main_045", "{0}回"},
            {"G_playresult_main_040", "消した数とスコア"},
            {"G_playresult_main_041", "{0}回 {1}点"},
            {"G_playresult_main_042", "サイズ"},
            {"G_playresult_main_043", "最大{0} 平均{1}"},
            {"G_profile_main_057", "記録なし"},
            {"G_Cstage_Stagename_0001", "キャラステージ"},
            {"map_name_1", "はじまりの森"},
            {"stage_name_3", "ステージ3"},
        });
        // The header and footer are templates of their own, which the popup loads besides its main
        // one.
        for (AssetBundleItem item :
             {AssetBundleItem::Scenes__PlayResultDetails__UITemplates__PlayResultDetails,
              AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
              AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer}) {
            ShelveTemplate(shelf, AssetPath(item));
        }
    }
    ~PlayResultDetailsPopupTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // The record is taken by non-const reference because opening sorts its lists in place. The
    // loads are released first and the frames stepped after, since the popup shows itself only
    // once they have all arrived.
    UIPlayResultDetailsPopup* OpenLoaded(ProfileHighScoreInfoResponse& record,
                                         OpenType openType = OpenType::PuzzlePlayResult) {
        auto* popup = UIPlayResultDetailsPopup::Open(record, openType);
        loads->ReleaseAll();
        h.StepFrames(2);
        return popup;
    }

    // A section's rows as the player reads them, label and value of a text row, or one entry
    // per line of a list row (its heading first when shown).
    static std::vector<std::string> RowsOf(const UIAccordionPanel& panel) {
        std::vector<std::string> rows;
        const engine::SceneObject& root = *panel.contentsRoot;
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            engine::SceneObject& row = *root.Child(i);
            // The row templates stay among the children but are switched off, so inactive ones are
            // not part of what the player reads.
            if (!row.ActiveSelf()) {
                continue;
            }
            // A row is recognised by the component it carries; a child with neither kind adds
            // nothing.
            if (auto* text = row.GetComponent<UIAccordionPanelTextContent>()) {
                rows.push_back(text->titleText->GetText() + "|" + text->contentText->GetText());
            } else if (auto* list = row.GetComponent<UIAccordionPanelListContent>()) {
                // A list without a heading keeps the heading object hidden, and its lines then
                // come out alone.
                if (list->titleTextRoot->ActiveSelf()) {
                    rows.push_back("# " + list->titleText->GetText());
                }
                for (UIAccordionPanelListElement* line : LinesOf(*list)) {
                    // The prefix records whether the line shows a character's block picture, so
                    // the expected strings check that as well as the text.
                    rows.push_back((line->fuboImage->Owner().ActiveSelf() ? "[block] " : "") +
                                   line->contentText->GetText());
                }
            }
        }
        return rows;
    }
    static std::vector<UIAccordionPanelListElement*> LinesOf(UIAccordionPanelListContent& list) {
        std::vector<UIAccordionPanelListElement*> lines;
        const engine::SceneObject& root = *list.contentsRoot;
        for (std::size_t i = 0; i < root.ChildCount(); ++i) {
            // Skips the hidden line template, so index 0 is the first real line.
            if (root.Child(i)->ActiveSelf()) {
                lines.push_back(root.Child(i)->GetComponent<UIAccordionPanelListElement>());
            }
        }
        return lines;
    }
    // Takes the part after the first bar: "コイン|4,321枚" gives "4,321枚". A missing row makes at()
    // throw. In a list row without a bar, find returns npos, and npos + 1 wraps to 0, so the whole
    // text comes back.
    static std::string Value(const UIAccordionPanel& panel, std::size_t row) {
        const std::string text = RowsOf(panel).at(row);
        return text.substr(text.find('|') + 1);
    }
    static UIAccordionPanel& SectionOf(UIPlayResultDetailsPopup* popup, Section section) {
        return *popup->Sections().at(section);
    }
};

}  // namespace

TEST_F(PlayResultDetailsPopupTest, ItStaysHiddenUntilEveryLoadArrivesThenShowsEverySectionOpen) {
    ProfileHighScoreInfoResponse record = Record();
    // Opened directly and not through OpenLoaded, because the state before the loads arrive is
    // what is checked first.
    auto* popup = UIPlayResultDetailsPopup::Open(record, OpenType::PuzzlePlayResult);
    h.StepFrames(1);
    auto* group = popup->Owner().GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->Interactable());
    const std::vector<std::string> paths = loads->PendingPaths();
    // Fragments are enough here, as the full paths carry folders around these names. The two block
    // pictures belong to the characters section and the card picture to the deck.
    for (const char* expected : {"Header", "Footer", "cha_block_chara_0001_v00",
                                 "cha_block_chara_0002_v00", "scn_cardM_scene_0001"}) {
        EXPECT_TRUE(std::any_of(paths.begin(), paths.end(), [&](const std::string& p) {
            return p.find(expected) != std::string::npos;
        })) << expected;
    }
    // The last load alone still holds the popup back.
    while (loads->pending.size() > 1) {
        loads->Release(0);
    }
    h.StepFrames(2);
    EXPECT_EQ(group->Alpha(), 0);
    loads->ReleaseAll();
    h.StepFrames(2);
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_TRUE(group->Interactable());

    EXPECT_EQ(popup->titleText->GetText(), "プレイ詳細");
    EXPECT_EQ(popup->uiDeck->titleText->GetText(), "デッキ");
    // An assertion rather than an expectation, since the loop below indexes the sections by title.
    ASSERT_EQ(popup->Sections().size(), 5u);
    EXPECT_FALSE(popup->uiAccordionPanel->Owner().ActiveSelf()) << "the template hides";
    const std::vector<std::string> titles = {"基本情報", "スコア詳細", "消したサイズ", "連鎖",
                                             "キャラ別"};
    for (std::size_t i = 0; i < titles.size(); ++i) {
        const UIAccordionPanel& panel = *popup->Sections()[i];
        EXPECT_EQ(panel.header->titleText->GetText(), titles[i]);
        EXPECT_TRUE(panel.contentsRoot->ActiveInHierarchy()) << titles[i] << " shows open";
        // Each panel keeps its own text and list row templates, which must be hidden or they would
        // appear as blank rows.
        EXPECT_FALSE(panel.textContentItem->Owner().ActiveSelf());
        EXPECT_FALSE(panel.listContentItem->Owner().ActiveSelf());
    }
    EXPECT_EQ(popup->bgColorImageList[0]->GetColor(),
              Zavel::Scenes::Common::ColorConstants::BackgroundBlue);
}

TEST_F(PlayResultDetailsPopupTest, TheFiguresOfARecordReadInOrderWithListsSortedBySize) {
    ProfileHighScoreInfoResponse record = Record();
    auto* popup = OpenLoaded(record);
    // The seconds of 05:06:07 are dropped, large numbers are grouped by thousands, and the last
    // row sums the chain counts to 7.
    EXPECT_EQ(RowsOf(SectionOf(popup, Basic)),
              (std::vector<std::string>{"スコア|1,234,567", "レベル|42", "日時|2026/03/04 05:06",
                                        "ステージ|はじまりの森 ステージ3", "最大コンボ|17コンボ",
                                        "経験値|12,500", "コイン|4,321枚", "フィーバー|2回",
                                        "スキル|5回", "連鎖数|7回"}));
    // A zero bonus still gets its row, and whole rates lose their decimal: "0 (0%)", not "0.0%".
    EXPECT_EQ(RowsOf(SectionOf(popup, Score)),
              (std::vector<std::string>{"基本|1,000,000", "レベル補正|125,000 (12.5%)",
                                        "アイテム補正|0 (0%)", "マップ補正|3,000 (0.3%)"}));
    // The record lists size 6 before size 4; rows must come out in ascending size, each count
    // staying with its size.
    EXPECT_EQ(RowsOf(SectionOf(popup, EraseSizes)),
              (std::vector<std::string>{"4個消し 10回", "6個消し 3回"}));
    EXPECT_EQ(RowsOf(SectionOf(popup, Chains)),
              (std::vector<std::string>{"3連鎖 4回", "5連鎖 1回", "9連鎖 2回"}));
    // The plain mean of the two averages would be 5; weighting by count gives 5.5. The
    // per-character lines keep the record's order.
    EXPECT_EQ(RowsOf(SectionOf(popup, Characters)),
              (std::vector<std::string>{"消した数|40回", "最大サイズ|9個", "平均サイズ|5.5個",
                                        "# 消した数とスコア", "[block] 10回 900,000点",
                                        "[block] 30回 1,500点", "# サイズ", "[block] 最大7 平均4",
                                        "[block] 最大9 平均6"}));
    // The caller's record is sorted too: the result keeps showing the same order.
    EXPECT_EQ((*record.highScorePlayData->chainList)[0].size, 3);
    EXPECT_EQ((*record.highScorePlayData->eraseSizeList)[0].size, 4);
    // A character's line shows its own block (after the two row templates and three totals).
    auto* countRow = SectionOf(popup, Characters)
                         .contentsRoot->Child(5)
                         ->GetComponent<UIAccordionPanelListContent>();
    ASSERT_NE(countRow, nullptr);
    EXPECT_EQ(LinesOf(*countRow)[1]->fuboImage->GetSprite()->name,
              "Ids/Block/chara_0002/cha_block_chara_0002_v00");
}

TEST_F(PlayResultDetailsPopupTest, EmptyListsShowTheNoRecordLineAndZeroTotals) {
    // An optional list may be missing or present with nothing in it; both must read the same on
    // screen.
    for (bool absent : {false, true}) {
        SCOPED_TRACE(absent ? "lists absent" : "lists empty");
        ProfileHighScoreInfoResponse record = Record();
        HighScorePlayData& play = *record.highScorePlayData;
        if (absent) {
            play.chainList.reset();
            play.eraseSizeList.reset();
            play.eraseFuboList.reset();
        } else {
            play.chainList.emplace();
            play.eraseSizeList.emplace();
            play.eraseFuboList.emplace();
        }
        auto* popup = OpenLoaded(record);
        // Row 9 is the tenth and last row of the basic section.
        EXPECT_EQ(Value(SectionOf(popup, Basic), 9), "0回") << "the chain total";
        EXPECT_EQ(RowsOf(SectionOf(popup, EraseSizes)), std::vector<std::string>{"記録なし"});
        EXPECT_EQ(RowsOf(SectionOf(popup, Chains)), std::vector<std::string>{"記録なし"});
        // The characters section does not use the no-record line: its totals fall to zero and both
        // headings stay, with no lines beneath. The average must also survive a total count of
        // zero.
        EXPECT_EQ(RowsOf(SectionOf(popup, Characters)),
                  (std::vector<std::string>{"消した数|0回", "最大サイズ|0個", "平均サイズ|0個",
                                            "# 消した数とスコア", "# サイズ"}));
        // Each pass removes its popup and steps a frame before the next one opens.
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
    }
}

TEST_F(PlayResultDetailsPopupTest, TheDeckNoteAndTheStageNameFollowWhereThePlayCameFrom) {
    struct Case {
        const char* name;
        OpenType openType;
        PuzzleType puzzleType;
        bool annotation;
        std::string stage;
    };
    // The deck note depends on how the popup was opened and the stage text on the puzzle type. The
    // cases vary them separately, so that one cannot stand in for the other.
    const std::vector<Case> cases = {
        {"after a stage-map play", OpenType::PuzzlePlayResult, PuzzleType::stagemap, false,
         "はじまりの森 ステージ3"},
        {"a high score from the rankings", OpenType::HighScoreResult, PuzzleType::stagemap, true,
         "はじまりの森 ステージ3"},
        {"a character-stage play", OpenType::PuzzlePlayResult, PuzzleType::stagechara, false,
         "キャラステージ"},
        // The server sent a type this client does not know: the stage stays unnamed.
        {"an unknown puzzle type", OpenType::HighScoreResult, static_cast<PuzzleType>(7), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileHighScoreInfoResponse record = Record();
        record.highScorePlayData->puzzleType = c.puzzleType;
        auto* popup = OpenLoaded(record, c.openType);
        EXPECT_EQ(popup->uiDeck->annotationText->Owner().ActiveSelf(), c.annotation);
        if (c.annotation) {
            EXPECT_EQ(popup->uiDeck->annotationText->GetText(), "ハイスコア時のデッキです");
        }
        // Row 3 is the stage row. For the unknown type it must still be there with an empty value;
        // if it were left out, the next row would move up and this would read the combo.
        EXPECT_EQ(Value(SectionOf(popup, Basic), 3), c.stage);
        EXPECT_FALSE(popup->uiDeck->sceneCard2->sceneCardImage->Owner().ActiveSelf())
            << "the deck's second scene card slot is empty";
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
    }
}

TEST_F(PlayResultDetailsPopupTest, AverageSizesWeighByCountAndRoundToOneDecimal) {
    struct Case {
        std::vector<HighScorePlayData::EraseFuboData> fubos;
        std::string total, largest, average;
    };
    // In turn: the weighted mean (10 * 4 + 30 * 6) / 40 = 5.5; a half rounding up, 4.25 to 4.3; a
    // count of zero that must give 0 and not a division by zero; and a grouped count of 1,200
    // whose whole average is written as 5, without ".0".
    const std::vector<Case> cases = {
        {{Fubo("a", 0, 10, 4, 4.0f), Fubo("b", 0, 30, 6, 6.0f)}, "40回", "6個", "5.5個"},
        {{Fubo("a", 0, 3, 5, 4.25f)}, "3回", "5個", "4.3個"},
        {{Fubo("a", 0, 0, 0, 0.0f)}, "0回", "0個", "0個"},
        {{Fubo("a", 0, 1200, 11, 5.0f)}, "1,200回", "11個", "5個"},
    };
    for (const Case& c : cases) {
        ProfileHighScoreInfoResponse record = Record();
        // Only the characters' list is swapped; the rest of the record plays no part in these
        // three rows.
        record.highScorePlayData->eraseFuboList = c.fubos;
        auto* popup = OpenLoaded(record);
        const UIAccordionPanel& panel = SectionOf(popup, Characters);
        EXPECT_EQ(Value(panel, 0), c.total);
        EXPECT_EQ(Value(panel, 1), c.largest);
        EXPECT_EQ(Value(panel, 2), c.average);
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
    }
}

TEST_F(PlayResultDetailsPopupTest, ThePlayDateFollowsTheMessagePattern) {
    // Parse returns an optional, which is dereferenced unchecked, so the literals must be valid
    // dates.
    const DateTime when = *DateTime::Parse("2026-12-31T23:59:58Z");
    using Zavel::Scenes::Common::Utility::DateUtility;
    // Two seconds before the new year, the time is cut to the minute; rounding would move it into
    // 2027.
    EXPECT_EQ(DateUtility::Format(when, "yyyy/MM/dd HH:mm"), "2026/12/31 23:59");
    // A single letter prints without padding (1, 2, 3), a doubled one pads to two digits (04, 05),
    // and other characters in the pattern are copied through.
    EXPECT_EQ(
        DateUtility::Format(*DateTime::Parse("2026-01-02T03:04:05Z"), "yyyy年M月d日 H時mm分ss秒"),
        "2026年1月2日 3時04分05秒");
}

TEST_F(PlayResultDetailsPopupTest, TheFooterBackButtonClosesThePopup) {
    ProfileHighScoreInfoResponse record = Record();
    // A Ref turns false once its object is destroyed, which the last check uses; a raw pointer
    // could not tell.
    engine::Ref<UIPlayResultDetailsPopup> popup = OpenLoaded(record);
    auto* footer = popup->Owner().GetComponentInChildren<Zavel::Scenes::Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    EXPECT_FALSE(footer->centerButton->Owner().ActiveSelf());
    // The popup is only examined after kReleaseFrames, which gives the tap time to take effect.
    Tap(chrome_test::CentreOf(footer->leftButton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_FALSE(popup);
}

TEST_F(PlayResultDetailsPopupTest, TheOpenPopupDrawsItsBackgroundAndSectionBars) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // The reference is taken before the pointer moves into the render system. The move hands over
    // ownership but leaves the object where it is, so the reference is good for as long as render
    // lives.
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    ProfileHighScoreInfoResponse record = Record();
    auto* popup = OpenLoaded(record);
    // One more frame after the popup has become visible, so that the sampled picture contains it.
    h.StepFrames(1);
    // The picture is for looking at; no check reads it, and later runs write to the same name.
    backend.SaveScreenshot(
        (std::filesystem::temp_directory_path() / "zavel_play_result_details.png").string());
    using Zavel::TestSupport::ExpectPixel;
    ExpectPixel(backend, {5, 600}, Zavel::Scenes::Common::ColorConstants::BackgroundBlue);
    // The bar's height is taken from the layout, while x stays fixed at 30, so the sample follows
    // the header if it moves up or down.
    const engine::Vec2 bar = chrome_test::CentreOf(SectionOf(popup, Basic).header->Owner());
    ExpectPixel(backend, {30, bar.y}, {0.18f, 0.42f, 0.7f, 1});
}
