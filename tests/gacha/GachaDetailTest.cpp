// The detail page built from the server's elements through its own template: the blocks in the
// server's order, the rarity and content tables, the text attributes, and a page that stays
// invisible and inert under the loading cover until its pictures have come.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Loading/LoadingManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Gacha/Detail/GachaContentTable.h"
#include "Scenes/Gacha/Detail/GachaContentTableRow.h"
#include "Scenes/Gacha/Detail/GachaDetail.h"
#include "Scenes/Gacha/Detail/GachaRarityTable.h"
#include "Scenes/Gacha/Detail/HeaderElement.h"
#include "Scenes/Gacha/Detail/ImageElement.h"
#include "Scenes/Gacha/Detail/SpaceElement.h"
#include "Scenes/Gacha/Detail/TextElement.h"
#include "engine/render/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::Gacha::Detail {
namespace {

using ElementData = GachaDetail::ElementData;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;

// The page's eight template blocks come first in its column; the copies follow.
constexpr std::size_t kTemplateBlocks = 8;

// Body and attribute go in as raw text, just as the answer carries them, so a test can hand over
// broken JSON as easily as good. Without an attribute the element gets an empty string, which is
// also the first case of the text attribute test.
ElementData Element(std::string tag, std::string body, std::string attribute = "") {
    ElementData data;
    data.tag = std::move(tag);
    data.body = std::move(body);
    data.attribute = std::move(attribute);
    return data;
}

// One entry of a content table's list. The name is a message id, and the description is that id
// with "_desc" added, so "cc_1" needs both "cc_1" and "cc_1_desc" in the message master. Nothing
// is escaped, so a quote in an argument would break the JSON. std::to_string writes six decimals:
// 0.0125 becomes 0.012500, and a ratio finer than a millionth would be lost.
std::string Content(const char* type, const char* id, const char* name, double ratio, bool bgm) {
    return std::string(R"({"item":{"itemType":")") + type + R"(","itemId":")" + id +
           R"(","qty":1,"name":")" + name + R"(","description":")" + name + R"(_desc"},"ratio":)" +
           std::to_string(ratio) + R"(,"bgm":)" + (bgm ? "true" : "false") + "}";
}

// Pages are built from the shelved template and the merged messages, so both are in place before a
// test body runs. Most tests go through Open, which also hands over the pictures; the two about
// the loading cover create the page themselves, because they need to look at it while its loads
// are still pending.
struct GachaDetailTest : chrome_test::ChromeFixture {
    GachaDetailTest() {
        ShelveTemplate(shelf, AssetPath(AssetBundleItem::Scenes__Gacha__UITemplates__GachaDetail));
        // The words are chosen to be recognised: a heading that reads "rarity" or "charas" was
        // filled in from here, while other words mean the template's text was left alone. The
        // ratio format multiplies by 100 and keeps three decimals, so 0.0125 shows as 1.250%.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_gacha_detail_header", "detail"},
            {"G_gacha_detail_rarity_head_rarity", "rarity"},
            {"G_gacha_detail_rarity_head_ratio", "ratio"},
            {"G_gacha_detail_content_header_cc", "charas"},
            {"G_gacha_detail_content_header_sc", "scenes"},
            {"G_gacha_detail_content_header_item", "items"},
            {"G_gacha_detail_content_ratio_header", "chance"},
            {"G_gacha_detail_content_ratio_fmt", "{0:0.000%}"},
            {"head_id", "HEAD"},
            {"text_id", "TEXT"},
            {"cc_1", "Card one"},
            {"cc_1_desc", "Card one does"},
            {"cc_2", "Card two"},
            {"cc_2_desc", "Card two does"},
            {"cc_3", "Card three"},
            {"cc_3_desc", "Card three does"},
        });
    }
    // The page with every load it asked for handed over.
    GachaDetail& Open(std::vector<ElementData> elements) {
        Zavel::Common::Network::Http::Protocol::GachaDetailResponse res;
        res.elementList = std::move(elements);
        GachaDetail* page = GachaDetail::Create(res);
        EXPECT_NE(page, nullptr);
        // The order matters: the first step gives the page a frame to ask for its pictures, the
        // release answers what is pending by then, and the two steps after it let the page take
        // the pictures in and show itself.
        h.StepFrames(1);
        loads->ReleaseAll();
        h.StepFrames(2);
        return *page;
    }
    // The page's blocks made from the answer, in their column's order.
    static std::vector<engine::SceneObject*> Blocks(GachaDetail& page) {
        std::vector<engine::SceneObject*> blocks;
        // Starts past the templates, so an answer that made no blocks gives an empty list. A
        // template added to or taken from the page's column shifts this start, and kTemplateBlocks
        // has to change with it.
        for (std::size_t i = kTemplateBlocks; i < page.content->ChildCount(); ++i) {
            blocks.push_back(page.content->Child(i));
        }
        return blocks;
    }
    // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre: (0, 0) and (100,
    // 40) give (50, 20). The canvas above the target then turns that world point into the screen
    // point a tap needs.
    static engine::Vec2 ScreenPoint(engine::SceneObject& target) {
        const auto corners = engine::RectTransform::Of(target).WorldCorners();
        return target.GetComponentInParent<engine::Canvas>()->WorldToScreen(
            (corners[0] + corners[2]) * 0.5f);
    }
    // For pages opened with a single element. The count check does not stop the test, so at() is
    // used for the access: with no block it throws instead of reading past the end.
    template <class T>
    static T& Only(GachaDetail& page) {
        const auto blocks = Blocks(page);
        EXPECT_EQ(blocks.size(), 1u);
        return *blocks.at(0)->GetComponent<T>();
    }

    // Members are built before the constructor's body runs, so the shelf exists by the time the
    // template is put on it.
    Zavel::TestSupport::BundleShelf shelf;
    // Holds back the loads asked for until ReleaseAll, which lets a test decide when the pictures
    // arrive.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();
};

TEST_F(GachaDetailTest, ElementsStackInTheServersOrderAndUnknownTagsAreLeftOut) {
    GachaDetail& page = Open({
        Element("header", R"({"text":"head_id"})"),
        Element("image", R"({"src":"banner_x","isWeb":false})"),
        Element("video", R"({"src":"clip"})"),
        Element("text", R"({"text":"text_id"})"),
        Element("space", R"({"height":30})"),
        Element("gachaRarityList", R"([[{"rarity":5,"ratio":0.1},{"rarity":4,"ratio":0.9}]])"),
        Element("charaContentTable", "[" + Content("chara_card", "c1", "cc_1", 0.1, false) + "]",
                R"({"itemType":"chara_card"})"),
    });
    const auto blocks = Blocks(page);
    // Seven elements went in and "video" makes no block, not even an empty one. From there on a
    // block's index is one below its element's: the text is element 3 but block 2.
    ASSERT_EQ(blocks.size(), 6u);
    EXPECT_NE(blocks[0]->GetComponent<HeaderElement>(), nullptr);
    EXPECT_NE(blocks[1]->GetComponent<ImageElement>(), nullptr);
    EXPECT_NE(blocks[2]->GetComponent<TextElement>(), nullptr);
    // Headings and texts both show a message, so this tells that the block was copied from the
    // text template and not from the heading's.
    EXPECT_EQ(blocks[2]->GetComponent<HeaderElement>(), nullptr);
    EXPECT_NE(blocks[3]->GetComponent<SpaceElement>(), nullptr);
    EXPECT_NE(blocks[4]->GetComponent<GachaRarityTable>(), nullptr);
    EXPECT_NE(blocks[5]->GetComponent<GachaContentTable>(), page.charaCardContentTable.Get())
        << "a copy, not the template";
    // A missing component would also differ from the template's and pass the check above, so its
    // presence is checked separately.
    ASSERT_NE(blocks[5]->GetComponent<GachaContentTable>(), nullptr);
    EXPECT_EQ(blocks[0]->GetComponent<HeaderElement>()->text->GetViewText(), "HEAD");
    EXPECT_EQ(blocks[2]->GetComponent<TextElement>()->text->GetViewText(), "TEXT");
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*blocks[3]).SizeDelta().y, 30);
    // A banner the game does not hold leaves its block hidden; the page is still finished.
    EXPECT_FALSE(blocks[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(page.canvasGroup->Alpha(), 1);
    // The shown blocks run down the column in that order.
    float above = 1e9f;
    // The start value is higher than any block's top, so the first shown block passes. Corner 1 is
    // a top corner and y grows upwards, so each next top must be smaller; being strictly smaller
    // also catches two blocks laid on the same spot. Hidden blocks are left out of the comparison.
    for (engine::SceneObject* block : blocks) {
        if (!block->ActiveSelf()) {
            continue;
        }
        const float top = engine::RectTransform::Of(*block).WorldCorners()[1].y;
        EXPECT_LT(top, above) << block->Name();
        above = top;
    }
    EXPECT_EQ(page.frameHeader->GetViewText(), "detail");
}

TEST_F(GachaDetailTest, RarityRowsRunHighestFirstWithTheirStarsAndShares) {
    struct Case {
        const char* body;
        // The shown rows' stars (a rarity) and shares, top down.
        std::vector<std::pair<int, std::string>> shown;
        // Hidden rows count too, so the number does not fall below the template's three: two
        // rarities still give 3, while five give 3 and 2 copies.
        std::size_t rows;  // template rows and copies
    };
    // In the last case 0.0145 is 1.45 percent and must round up to 1.5%. The double nearest to
    // 1.45 lies slightly under it, so rounding that double to one decimal would give 1.4%; the
    // expected text holds only if the rounding follows the decimal digits.
    const Case cases[] = {
        {R"([[{"rarity":3,"ratio":0.03},{"rarity":5,"ratio":0.005},{"rarity":4,"ratio":0.965}]])",
         {{5, "0.5%"}, {4, "96.5%"}, {3, "3.0%"}},
         3},
        // Past the given rarities the template rows are hidden.
        {R"([[{"rarity":2,"ratio":0.25},{"rarity":1,"ratio":0.75}]])",
         {{2, "25.0%"}, {1, "75.0%"}},
         3},
        // More rarities than rows: copies of the first row below the last.
        {R"([[{"rarity":1,"ratio":0.5},{"rarity":2,"ratio":0.2},{"rarity":3,"ratio":0.15},)"
         R"({"rarity":4,"ratio":0.1},{"rarity":5,"ratio":0.05}]])",
         {{5, "5.0%"}, {4, "10.0%"}, {3, "15.0%"}, {2, "20.0%"}, {1, "50.0%"}},
         5},
        // No stars for a rarity past the sprites or below 1: its row hides.
        {R"([[{"rarity":6,"ratio":0.01},{"rarity":3,"ratio":0.98},{"rarity":0,"ratio":0.01}]])",
         {{3, "98.0%"}},
         3},
        // Only the first inner list counts, and the share keeps the digits written.
        {R"([[{"rarity":1,"ratio":0.0145}],[{"rarity":5,"ratio":1}]])", {{1, "1.5%"}}, 3},
    };
    for (const Case& c : cases) {
        GachaDetail& page = Open({Element("gachaRarityList", c.body)});
        GachaRarityTable& table = Only<GachaRarityTable>(page);
        EXPECT_EQ(table.headerRarity->GetViewText(), "rarity") << c.body;
        ASSERT_EQ(table.rarityRows.size(), c.rows) << c.body;
        std::vector<std::pair<int, std::string>> shown;
        float above = 1e9f;
        for (const auto& row : table.rarityRows) {
            if (!row->Owner().ActiveSelf()) {
                continue;
            }
            const auto& sprite = row->starImage->GetSprite();
            int rarity = 0;
            // Reads the rarity back from the picture shown: the sprite at index 4 stands for
            // rarity 5. A sprite that is not in the list leaves 0, which no case expects, so the
            // comparison below fails.
            for (std::size_t r = 0; r < table.rarityImages.size(); ++r) {
                if (table.rarityImages[r] == sprite) {
                    rarity = static_cast<int>(r) + 1;
                }
            }
            shown.emplace_back(rarity, row->text->GetViewText());
            const float y = engine::RectTransform::Of(row->Owner()).WorldCorners()[1].y;
            EXPECT_LT(y, above) << c.body;
            above = y;
            // The stars at their own size.
            EXPECT_FLOAT_EQ(engine::RectTransform::Of(row->starImage->Owner()).SizeDelta().x,
                            sprite->rect.width)
                << c.body;
        }
        EXPECT_EQ(shown, c.shown) << c.body;
        // The page is removed before the next case opens its own, and the step gives the engine a
        // frame to finish that. The table and its rows must not be used after this.
        engine::SceneObject::Destroy(&page.Owner());
        h.StepFrames(1);
    }
}

// Each element is broken in a different place: the rarity list's body, a content table's
// attribute, a content table's body, and a height that is a string instead of a number.
TEST_F(GachaDetailTest, AnUnreadableTableIsLeftAsItsTemplateAndAnUnreadableListListsNothing) {
    GachaDetail& page = Open({
        Element("gachaRarityList", "[[{rarity:5}"),
        Element("charaContentTable", "[" + Content("chara_card", "c1", "cc_1", 0.1, false) + "]",
                "{itemType"),
        Element("charaContentTable", "[{item", R"({"itemType":"chara_card"})"),
        Element("space", R"({"height":"tall"})"),
    });
    const auto blocks = Blocks(page);
    // Unlike an unknown tag, a known tag with unreadable data still gets its block.
    ASSERT_EQ(blocks.size(), 4u);
    auto& rarity = *blocks[0]->GetComponent<GachaRarityTable>();
    EXPECT_EQ(rarity.headerRarity->GetViewText(), page.rarityTable->headerRarity->GetViewText());
    // Being equal to the template is not enough, since the template could hold the same word; this
    // shows that the message was not put in.
    EXPECT_NE(rarity.headerRarity->GetViewText(), "rarity");
    auto& unread = *blocks[1]->GetComponent<GachaContentTable>();
    EXPECT_NE(unread.headerText->GetViewText(), "charas");
    EXPECT_TRUE(unread.contentTableRows[0]->Owner().ActiveSelf()) << "as the template was";
    // A readable type over an unreadable list: the heading over no rows.
    auto& empty = *blocks[2]->GetComponent<GachaContentTable>();
    EXPECT_EQ(empty.headerText->GetViewText(), "charas");
    // The template's row stays in the list and is only switched off, which is why index 0 can
    // still be read here.
    EXPECT_FALSE(empty.contentTableRows[0]->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*blocks[3]).SizeDelta().y,
                    engine::RectTransform::Of(page.space->Owner()).SizeDelta().y)
        << "the template's gap";
    EXPECT_FLOAT_EQ(page.canvasGroup->Alpha(), 1) << "the page is still finished";
}

TEST_F(GachaDetailTest, AContentTableListsItsTypeOnlyWithChancesAndMusicMarks) {
    // The scene card sits between the chara cards, so skipping it must not leave a gap or a blank
    // row: c1, c2 and c3 fill rows 0, 1 and 2. Its id "sc_1" has no message in the fixture.
    GachaDetail& page = Open({Element("charaContentTable",
                                      "[" + Content("chara_card", "c1", "cc_1", 0.03, true) + "," +
                                          Content("scene_card", "s1", "sc_1", 0.5, false) + "," +
                                          Content("chara_card", "c2", "cc_2", 0.0125, false) + "," +
                                          Content("chara_card", "c3", "cc_3", 0.4575, false) + "]",
                                      R"({"itemType":"chara_card"})")});
    GachaContentTable& table = Only<GachaContentTable>(page);
    EXPECT_EQ(table.headerText->GetViewText(), "charas");
    // The scene card is skipped; past the template's one row each card takes a copy of it.
    ASSERT_EQ(table.contentTableRows.size(), 3u);
    struct Row {
        std::string name, effect, ratio;
        bool bgm;
    };
    const Row expected[] = {{"Card one", "Card one does", "3.000%", true},
                            {"Card two", "Card two does", "1.250%", false},
                            {"Card three", "Card three does", "45.750%", false}};
    for (std::size_t i = 0; i < table.contentTableRows.size(); ++i) {
        // The list holds its rows by a common type, and the cast is unchecked. It fits because
        // this table is the chara card one; a scene card table needs SceneCardTableRow.
        auto* row = static_cast<CharaCardTableRow*>(table.contentTableRows[i].Get());
        ASSERT_TRUE(row->Owner().ActiveSelf()) << i;
        EXPECT_EQ(row->cardNameText->GetViewText(), expected[i].name) << i;
        EXPECT_EQ(row->cardEffectText->GetViewText(), expected[i].effect) << i;
        EXPECT_EQ(row->ratioHeaderText->GetViewText(), "chance") << i;
        EXPECT_EQ(row->ratioText->GetViewText(), expected[i].ratio) << i;
        EXPECT_EQ(row->bgmIconImage->Owner().ActiveSelf(), expected[i].bgm) << i;
    }
    EXPECT_LT(engine::RectTransform::Of(table.contentTableRows[2]->Owner()).WorldCorners()[1].y,
              engine::RectTransform::Of(table.contentTableRows[1]->Owner()).WorldCorners()[1].y);
}

TEST_F(GachaDetailTest, TextAttributesDressTheText) {
    using engine::Alignment;
    struct Case {
        const char* attribute;
        const char* view;  // the text with its style's markup
        Alignment alignment;
        engine::Color color;
        int fontSize;
    };
    const engine::Color plain = Zavel::Scenes::Common::Dialog::TemplateParts::TextColor;
    // Unusable values fall back one by one to the template's upper left, plain colour and size 22.
    // "BoldItalic" gives both styles but "bold italic" only the italic, and "center" alone changes
    // nothing. Short colours double each digit, so "#00f8" is 00, 00, ff with alpha 88. Five
    // digits are no colour, and a size of 9999 is cut to the font's largest. A broken attribute
    // leaves everything as it was.
    const Case cases[] = {
        {"", "TEXT", Alignment::UpperLeft, plain, 22},
        {R"({"fontStyle":"BoldItalic"})", "<b><i>TEXT</i></b>", Alignment::UpperLeft, plain, 22},
        {R"({"fontStyle":"bold italic"})", "<i>TEXT</i>", Alignment::UpperLeft, plain, 22},
        {R"({"fontStyle":"Bold"})", "<b>TEXT</b>", Alignment::UpperLeft, plain, 22},
        {R"({"alignment":"MiddleCenter"})", "TEXT", Alignment::MiddleCenter, plain, 22},
        {R"({"alignment":"center"})", "TEXT", Alignment::UpperLeft, plain, 22},
        {R"({"alignment":"LowerRight"})", "TEXT", Alignment::LowerRight, plain, 22},
        {R"({"alignment":"upper right left"})", "TEXT", Alignment::UpperRight, plain, 22},
        {R"({"fontColor":"#FF0000","fontSize":30})",
         "TEXT",
         Alignment::UpperLeft,
         {1, 0, 0, 1},
         30},
        {R"({"fontColor":"#00f8"})", "TEXT", Alignment::UpperLeft, {0, 0, 1, 0x88 / 255.f}, 22},
        {R"({"fontColor":"Teal"})",
         "TEXT",
         Alignment::UpperLeft,
         {0, 0x80 / 255.f, 0x80 / 255.f, 1},
         22},
        {R"({"fontColor":"#12345","fontSize":9999})", "TEXT", Alignment::UpperLeft, plain,
         engine::Font::kMaxSize},
        {"{fontStyle", "TEXT", Alignment::UpperLeft, plain, 22},
    };
    for (const Case& c : cases) {
        GachaDetail& page = Open({Element("text", R"({"text":"text_id"})", c.attribute)});
        const auto& text = *Only<TextElement>(page).text;
        EXPECT_EQ(text.GetViewText(), c.view) << c.attribute;
        EXPECT_EQ(text.GetAlignment(), c.alignment) << c.attribute;
        // One step of an 8-bit channel is about 0.004, so the tolerance lets a channel be off by
        // two steps at most.
        EXPECT_NEAR(text.GetColor().r, c.color.r, 0.01f) << c.attribute;
        EXPECT_NEAR(text.GetColor().g, c.color.g, 0.01f) << c.attribute;
        EXPECT_NEAR(text.GetColor().b, c.color.b, 0.01f) << c.attribute;
        EXPECT_NEAR(text.GetColor().a, c.color.a, 0.01f) << c.attribute;
        EXPECT_EQ(text.FontSize(), c.fontSize) << c.attribute;
        engine::SceneObject::Destroy(&page.Owner());
        h.StepFrames(1);
    }
}

TEST_F(GachaDetailTest, TextsWithoutAnIdAreEmptyAndHeadingsKeepTheirTemplate) {
    // An id can be missing in several ways: another key only, text that is not JSON, an empty
    // object, and an empty string. The two kinds of block answer differently, a text by showing
    // nothing and a heading by keeping the template's words.
    GachaDetail& page = Open({Element("text", R"({"other":1})"), Element("text", "not json"),
                              Element("header", "{}"), Element("header", R"({"text":""})")});
    const auto blocks = Blocks(page);
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0]->GetComponent<TextElement>()->text->GetViewText(), "");
    EXPECT_EQ(blocks[1]->GetComponent<TextElement>()->text->GetViewText(), "");
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(blocks[i]->GetComponent<HeaderElement>()->text->GetViewText(),
                  page.header->text->GetViewText());
    }
}

TEST_F(GachaDetailTest, ThePageWaitsInvisibleUnderTheCoverForItsIconsAndTheCloseButtonEndsIt) {
    auto* cover = Zavel::Common::Loading::LoadingManager::Instance();
    // Other requests may already be holding the cover, so the test counts from here instead of
    // from zero.
    const int covered = cover->RequestNum();
    Zavel::Common::Network::Http::Protocol::GachaDetailResponse res;
    res.elementList = {Element("charaContentTable",
                               "[" + Content("chara_card", "c1", "cc_1", 0.1, false) + "]",
                               R"({"itemType":"chara_card"})")};
    engine::Ref<GachaDetail> page = GachaDetail::Create(res);
    ASSERT_TRUE(page);
    h.StepFrames(3);
    // Without a load still pending, the checks below would say nothing about waiting.
    ASSERT_FALSE(loads->pending.empty()) << "the card's icon is on its way";
    EXPECT_FLOAT_EQ(page->canvasGroup->Alpha(), 0);
    // Alpha and interactability are separate settings of the group, so a page could be invisible
    // and still take taps; both are checked, before and after the release.
    EXPECT_FALSE(page->canvasGroup->Interactable());
    EXPECT_EQ(cover->RequestNum(), covered + 1);
    loads->ReleaseAll();
    h.StepFrames(2);
    EXPECT_FLOAT_EQ(page->canvasGroup->Alpha(), 1);
    EXPECT_TRUE(page->canvasGroup->Interactable());
    EXPECT_EQ(cover->RequestNum(), covered);
    h.StepFrames(chrome_test::kReleaseFrames);
    // The tap goes to the button's place on the screen, so it also shows that the page takes input
    // again once its icons are in.
    h.Tap(0, ScreenPoint(page->closeButton->Owner()));
    h.StepFrames(chrome_test::kReleaseFrames);
    // The reference turns false when its object is destroyed, so the page must not be reached
    // through it from here on.
    EXPECT_FALSE(page) << "closed";
}

TEST_F(GachaDetailTest, APageClosedBeforeItsIconsCameReleasesTheCover) {
    auto* cover = Zavel::Common::Loading::LoadingManager::Instance();
    const int covered = cover->RequestNum();
    Zavel::Common::Network::Http::Protocol::GachaDetailResponse res;
    res.elementList = {Element("charaContentTable",
                               "[" + Content("chara_card", "c1", "cc_1", 0.1, false) + "]",
                               R"({"itemType":"chara_card"})")};
    engine::Ref<GachaDetail> page = GachaDetail::Create(res);
    h.StepFrames(2);
    // Makes sure that the page holds its request first; otherwise the count after the destruction
    // would match without anything having been released.
    ASSERT_EQ(cover->RequestNum(), covered + 1);
    // Destroyed directly, since the page does not take taps while it waits.
    engine::SceneObject::Destroy(&page->Owner());
    h.StepFrames(2);
    // Checked while the icon is still pending, so the request was given back by the page's end and
    // not by the load's arrival.
    EXPECT_EQ(cover->RequestNum(), covered);
    // The icon now arrives for a page that is gone. No expectation follows: the late load and the
    // frames after it only have to run through.
    loads->ReleaseAll();
    h.StepFrames(2);
}

}  // namespace
}  // namespace Zavel::Scenes::Gacha::Detail
