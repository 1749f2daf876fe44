// The profile's character data page against the local server, by taps at screen points: the
// frame's third page shows the player's record categories from "profile/info", each block its
// first entries with a mascot (the first place jumping, the others swaying, an empty place the
// no-data mascot) and a name fitted to its field; the view-more button opens the category in
// full, ranked with badges and padded to ten rows, names whole, until the popup's back button.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/MyProfile/Contents/CharacterData/UICharaData.h"
#include "Scenes/MyProfile/Contents/CharacterData/UICharaDataListItem.h"
#include "Scenes/MyProfile/Contents/CharacterData/UICharaRecord.h"
#include "Scenes/MyProfile/Frame/UIProfileFrame.h"
#include "Scenes/MyProfile/MyProfileScene.h"
#include "Scenes/MyProfile/Popup/CharacterDataDetails/UICharaDataDetailsPopup.h"
#include "Scenes/MyProfile/Popup/CharacterDataDetails/UICharaRecord.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/collection/MyProfileSceneFixture.h"
#include "tests/support/content_assets.h"
#include "tests/support/expect_pixel.h"
#include "tests/support/step_frames_until.h"

namespace Zavel::Scenes::MyProfile {
namespace {

using Contents::CharacterData::UICharaData;
using Contents::CharacterData::UICharaDataListItem;
using Popup::CharacterDataDetails::UICharaDataDetailsPopup;
using Item = Zavel::Scenes::Common::Dialog::AssetBundleItem;
using EachCharaData = UICharaData::EachCharaData;

// The one card that every record built in the last test refers to; there the records differ only
// in their rank.
constexpr const char* kCard = "chara_card_001_01";
// A message id rather than the shown text: the first test merges kLongName under it, so the name
// drawn for the card becomes the long one.
constexpr const char* kCardName = "chara_card_name_chara_card_001_01";
// Too long for the page's field, whole in the popup.
constexpr const char* kLongName = "あいうえおかきくけこさしすせそたちつてとなにぬねの";
// The placeholder art's plain colours (content/assetbundle/Scenes/MyProfile).
constexpr engine::Color kNoData{0x9a / 255.f, 0x9a / 255.f, 0xa6 / 255.f, 1};
constexpr engine::Color kBadge05{0xe0 / 255.f, 0xb0 / 255.f, 0x30 / 255.f, 1};
constexpr engine::Color kBadge02{0xb8 / 255.f, 0xc0 / 255.f, 0xcc / 255.f, 1};
constexpr engine::Color kBadge03{0xc0 / 255.f, 0x78 / 255.f, 0x40 / 255.f, 1};
constexpr engine::Color kBadge04{0x6a / 255.f, 0x8c / 255.f, 0xc8 / 255.f, 1};
// The default mascot's body tints its picture (FuboTemplates.cpp).
constexpr engine::Color kMascotTint{0.55f, 0.8f, 0.95f, 1};

// Adds to the scene fixture the assets that the data page and its details popup load, and the
// steps that the tests share: reaching the page, opening a block's popup and reading its ranks.
class CharacterDataPageTest : public MyProfileSceneFixture {
protected:
    // Runs before each test's body, so the shelf is filled before Enter opens the scene. A
    // template, picture or clip that the page starts to use has to be shelved here too.
    CharacterDataPageTest() {
        using chrome_test::ChromeFixture;
        using Zavel::Scenes::Common::Dialog::AssetPath;
        ChromeFixture::ShelveTemplate(
            shelf,
            AssetPath(
                Item::Scenes__MyProfile__ProfileCharacterData__UITemplates__ProfileCharacterData));
        ChromeFixture::ShelveTemplate(
            shelf,
            AssetPath(
                Item::
                    Scenes__MyProfile__ProfileCharacterDataDetails__UITemplates__ProfileCharacterDataDetails));
        ChromeFixture::ShelveTemplate(shelf, "Ids/FuboAnimation/Templates/default/default");
        // The no-data picture stands here twice because the page and the popup each have their own
        // asset for it; shelving one does not serve the other. The four rank pictures are the
        // popup's badges.
        for (const Item picture :
             {Item::Scenes__MyProfile__ProfileCharacterData__UITextures__NodataFubo,
              Item::Scenes__MyProfile__ProfileCharacterDataDetails__UITextures__NodataFubo,
              Item::Scenes__MyProfile__ProfileCharacterDataDetails__UITextures__PanRankText02,
              Item::Scenes__MyProfile__ProfileCharacterDataDetails__UITextures__PanRankText03,
              Item::Scenes__MyProfile__ProfileCharacterDataDetails__UITextures__PanRankText04,
              Item::Scenes__MyProfile__ProfileCharacterDataDetails__UITextures__PanRankText05}) {
            Zavel::TestSupport::ShelveContentPicture(shelf, AssetPath(picture));
        }
        // The names are the same as the motion ids that the tests expect from MotionId: "jump" for
        // a first place, "sway" for the others.
        for (const char* clip : {"jump", "sway"}) {
            Zavel::TestSupport::ShelveContentClip(
                shelf, std::string("Ids/FuboAnimation/Animations/") + clip);
        }
    }

    // Returns whether the condition came true. Assert on the result wherever the following lines
    // rely on it.
    bool Until(const std::function<bool()>& condition) {
        return Zavel::TestSupport::StepFramesUntil(harness, condition);
    }

    // The character data page, stepped to with the frame's right button.
    UICharaData* ShowCharaDataPage(Frame::UIProfileFrame& frame) {
        // Two steps lead from the first page to index 2. The settling frames after each tap let
        // the glide end, so the second tap starts from a resting page; taps during a glide have
        // their own test below.
        for (int i = 0; i < 2; ++i) {
            Tap(frame.rightPageButton->Owner());
            harness.StepFrames(kSettleFrames);
        }
        // The cast is not checked at run time: it relies on the character data page being the
        // third. With another number of pages the result is null, which the caller asserts against
        // before using the page.
        return frame.Pages().size() == 3 ? static_cast<UICharaData*>(frame.Pages()[2].Get())
                                         : nullptr;
    }

    // The block's view-more button, and its popup once shown.
    UICharaDataDetailsPopup* OpenDetails(UICharaDataListItem& block) {
        Tap(block.viewMoreButton->Owner());
        UICharaDataDetailsPopup* popup = nullptr;
        // An active popup is not enough, as it may still be fading in. Waiting for full alpha
        // means that later taps and pixel checks meet it fully shown.
        Until([&] {
            popup = engine::SceneObject::FindFirstActive<UICharaDataDetailsPopup>();
            return popup && popup->canvasGroup->Alpha() == 1;
        });
        // The lambda looks the popup up afresh on each check, so this is null when the last check
        // found none active; callers assert that before reading it.
        return popup;
    }

    // Collects the rank of every row from top to bottom, so one comparison of lists checks the
    // number of rows, their order and their text together.
    static std::vector<std::string> RankTexts(const UICharaDataDetailsPopup& popup) {
        std::vector<std::string> ranks;
        for (const auto& row : popup.Rows()) {
            ranks.push_back(row->rankText->GetText());
        }
        return ranks;
    }

    // Both ends are included: Numbered(1, 10) gives the ten texts "1" to "10". A start above the
    // end gives an empty list.
    static std::vector<std::string> Numbered(int from, int to) {
        std::vector<std::string> numbers;
        for (int n = from; n <= to; ++n) {
            numbers.push_back(std::to_string(n));
        }
        return numbers;
    }
};

TEST_F(CharacterDataPageTest, ThePagesBlocksOpenTheirCategoryRankedAndPaddedToTen) {
    // ClearStage can fail fatally inside itself, which would only leave that function; the wrapper
    // stops the test as well. The one cleared stage gives the one high score, 12345, that is read
    // below as "12,345点".
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 12345));
    // Merged before the scene is entered, so the page and the popup both find the long name when
    // they fill their texts.
    Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({{kCardName, kLongName}});
    MyProfileScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Frame::UIProfileFrame& frame = *scene->ProfileFrame();
    UICharaData* page = ShowCharaDataPage(frame);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(frame.CurrentPageNum(), 2);
    EXPECT_EQ(frame.titleText->GetText(), "キャラデータ");
    ASSERT_EQ(page->Blocks().size(), 2u) << "high scores and use points, as the server sends";
    UICharaDataListItem& scores = *page->Blocks()[0];
    EXPECT_EQ(scores.titleText->GetText(), "キャラ別ハイスコア");
    ASSERT_EQ(scores.uiCharaRecords.size(), 3u);
    const auto& first = *scores.uiCharaRecords[0];
    EXPECT_EQ(first.recordText->GetText(), "12,345点");
    EXPECT_EQ(first.MotionId(), "jump") << "the first place jumps";
    // The sizes below count bytes, not characters. In UTF-8 each kana and the mark take three, so
    // the full name of 25 kana is 75 bytes long.
    const std::string shown = first.charaNameText->GetText();
    const std::string mark = "…";
    // Guards the subtractions below: the sizes are unsigned, so a text shorter than the mark would
    // wrap round to a huge position.
    ASSERT_GT(shown.size(), mark.size());
    EXPECT_EQ(shown.substr(shown.size() - mark.size()), mark);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the text without its mark is a prefix of the full name.
    EXPECT_EQ(std::string(kLongName).rfind(shown.substr(0, shown.size() - mark.size()), 0), 0u)
        << shown;
    // The prefix check alone would also accept the whole name with a mark added, 78 bytes; this
    // requires that something was really cut.
    EXPECT_LT(shown.size(), std::string(kLongName).size());
    // The block keeps three places though there is one entry, so places two and three show the
    // no-data text, no value and no motion.
    for (int i : {1, 2}) {
        const auto& empty = *scores.uiCharaRecords[i];
        EXPECT_EQ(empty.charaNameText->GetText(), "データなし");
        EXPECT_EQ(empty.recordText->GetText(), "");
        EXPECT_EQ(empty.MotionId(), "");
    }

    // The render system takes over the backend, so a plain pointer is kept for reading pixels. It
    // stays valid as long as render lives, here to the end of the test.
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_my_profile_chara_data.png");
    // On the page the no-data picture is drawn through the mascot's body, whose tint multiplies it
    // channel by channel: red is about 0.604 * 0.55 = 0.33, green 0.604 * 0.8 = 0.48, blue 0.651 *
    // 0.95 = 0.62.
    const engine::Color tintedNoData{kNoData.r * kMascotTint.r, kNoData.g * kMascotTint.g,
                                     kNoData.b * kMascotTint.b, 1};
    Zavel::TestSupport::ExpectPixel(
        *shot, ScreenAt(scores.uiCharaRecords[1]->fuboTransform->Owner()), tintedNoData);

    UICharaDataDetailsPopup* popup = OpenDetails(scores);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->GetText(), "キャラ別ハイスコア");
    ASSERT_EQ(popup->Rows().size(), 10u) << "one entry, padded to ten";
    EXPECT_EQ(RankTexts(*popup), Numbered(1, 10));
    EXPECT_EQ(popup->Rows()[0]->charaNameText->GetText(), kLongName) << "whole in the popup";
    // On one line inside its field, drawn smaller; a name that fits keeps the field's size.
    auto& name = *popup->Rows()[0]->charaNameText;
    // One line alone could still run past the field, and a fitting width alone could come from
    // wrapping, so both are checked.
    EXPECT_EQ(name.CurrentLayout().lines.size(), 1u);
    EXPECT_LE(name.CurrentLayout().preferredWidth,
              engine::RectTransform::Of(name.Owner()).Size().x);
    // The reference size is read from the popup's otherCharaRecord rather than written as a
    // number. The long name must be smaller than it, while the second row's short no-data text
    // must equal it.
    const int fieldSize = popup->otherCharaRecord->charaNameText->FontSize();
    EXPECT_LT(name.FontSize(), fieldSize);
    EXPECT_EQ(popup->Rows()[1]->charaNameText->FontSize(), fieldSize);
    EXPECT_EQ(popup->Rows()[0]->recordText->GetText(), "12,345点");
    // Starts at 1 because row 0 holds the only real entry; the nine rows after it are padding.
    for (std::size_t i = 1; i < popup->Rows().size(); ++i) {
        EXPECT_EQ(popup->Rows()[i]->charaNameText->GetText(), "データなし") << i;
        EXPECT_EQ(popup->Rows()[i]->recordText->GetText(), "") << i;
    }
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_my_profile_chara_data_details.png");
    // A corner of each badge, clear of its number.
    const engine::Vec2 corner{-20, -20};
    // Listed by row, not by the number in the name: the first place wears 05, and places two to
    // four wear 02, 03 and 04.
    const engine::Color badges[] = {kBadge05, kBadge02, kBadge03, kBadge04};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Zavel::TestSupport::ExpectPixel(
            *shot, ScreenAt(popup->Rows()[i]->rankImage->Owner()) + corner, badges[i]);
    }
    // Unlike on the page, the popup draws this picture as a plain image, so the colour is expected
    // without the mascot's tint.
    Zavel::TestSupport::ExpectPixel(*shot, ScreenAt(popup->Rows()[1]->fuboImage->Owner()), kNoData);

    // Looked up among the popup's own children, so that the button tapped is the popup's and not
    // one from a footer elsewhere in the scene.
    auto* footer = popup->Owner().GetComponentInChildren<Common::Footer::Footer>();
    ASSERT_NE(footer, nullptr);
    Tap(footer->leftButton->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<UICharaDataDetailsPopup>(), nullptr);
    EXPECT_EQ(returns, 0) << "the popup's back closes only the popup";
}

// An arrow tapped while the last slide still glides moves on a page, and the slide that ends
// there reports it: the title and the lit dot follow the page shown.
TEST_F(CharacterDataPageTest, ArrowsTappedMidGlideEndWithTheTitleAndDotOfThePageShown) {
    // One score gives the first block one filled place, which leaves its second place empty for
    // the mascot check at the end.
    ASSERT_NO_FATAL_FAILURE(ClearStage("stage_001_01", 12345));
    MyProfileScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    Frame::UIProfileFrame& frame = *scene->ProfileFrame();
    ASSERT_EQ(frame.Pages().size(), 3u);
    ASSERT_EQ(frame.PagerDots().size(), 3u);
    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    // The dots' plain sprites (MyProfileTemplates.cpp).
    constexpr engine::Color kDotOn{1.0f, 0.85f, 0.3f, 1};
    constexpr engine::Color kDotOff{0.6f, 0.6f, 0.65f, 1};
    // Each row taps its arrow twice, and page is where both taps together lead: 0 to 2, back to 0,
    // then to 2 again. A row starts where the one before it rested, so their order matters.
    const struct {
        Zavel::Common::UIComponents::UIButton* arrow;
        int framesBetween;
        int page;
        const char* title;
    } steps[] = {{frame.rightPageButton.Get(), 30, 2, "キャラデータ"},
                 {frame.leftPageButton.Get(), 15, 0, "プロフィール"},
                 {frame.rightPageButton.Get(), 15, 2, "キャラデータ"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.title);
        harness.Tap(0, ScreenAt(step.arrow->Owner()));
        harness.StepFrames(step.framesBetween);
        const float x = frame.contentsScrollRect->Content()->AnchoredPosition().x;
        // The remainder is the distance to the nearest whole multiple of the page width, whichever
        // way the content moved: 0 at -1 width, but half a width at -1.5. Zero would mean that the
        // first slide had already ended, and the case would no longer test a tap in mid glide.
        EXPECT_NE(std::remainder(x, Frame::UIProfileFrame::PageWidth), 0)
            << "the first slide still glides at the second tap: " << x;
        Tap(step.arrow->Owner());
        engine::SceneObject& page = frame.Pages()[step.page]->Owner();
        // The page is at rest when the content's offset cancels the page's own position: a page at
        // two widths needs the content at minus two. The comparison is exact, so a slide that is
        // merely close does not end the wait.
        ASSERT_TRUE(Until([&] {
            return engine::RectTransform::Of(page).AnchoredPosition().x +
                       frame.contentsScrollRect->Content()->AnchoredPosition().x ==
                   0;
        })) << "the content rests on the page";
        // The content can reach its place before the title, the page number and the drawn dots are
        // read as final, so a few more frames are given after the wait.
        harness.StepFrames(2);
        EXPECT_EQ(frame.CurrentPageNum(), step.page);
        EXPECT_EQ(frame.titleText->GetText(), step.title);
        shot->SaveScreenshot(::testing::TempDir() + "zavel_my_profile_arrows_" +
                             std::to_string(step.page) + ".png");
        // All three dots are checked, so a dot left lit from an earlier page fails as surely as
        // the right one staying dark.
        for (int dot = 0; dot < 3; ++dot) {
            SCOPED_TRACE(dot);
            // Each dot whole, its lower edge too: the footer's bar stands below them.
            for (const float y : {8.0f, -8.0f}) {
                Zavel::TestSupport::ExpectPixel(
                    *shot, ScreenAt(frame.PagerDots()[dot]->Owner()) + engine::Vec2{0, y},
                    dot == step.page ? kDotOn : kDotOff);
            }
        }
    }
    // The third page on screen: its first block's empty place shows the no-data mascot.
    UICharaData& chara = *static_cast<UICharaData*>(frame.Pages()[2].Get());
    // The last step rested on this page, so the frame already drawn shows it and no further tap is
    // needed.
    ASSERT_FALSE(chara.Blocks().empty());
    Zavel::TestSupport::ExpectPixel(
        *shot, ScreenAt(chara.Blocks()[0]->uiCharaRecords[1]->fuboTransform->Owner()),
        {kNoData.r * kMascotTint.r, kNoData.g * kMascotTint.g, kNoData.b * kMascotTint.b, 1});
}

// Hands the page its records directly instead of taking them from the server, which allows tied
// ranks, more than ten entries and none at all.
TEST_F(CharacterDataPageTest, RanksComeFromTheEntriesAndOnlyTheFirstPlaceJumps) {
    MyProfileScene* scene = Enter();
    ASSERT_NE(scene, nullptr);
    const auto entries = [](std::initializer_list<int> ranks) {
        std::vector<EachCharaData::CharaRecord> list;
        for (int rank : ranks) {
            list.push_back({rank, kCard, kCardName, 12345});
        }
        return list;
    };
    // The motions are those of the block's three places, the ranks those of the popup's rows.
    // Padding is numbered by row, not from the last rank: after 1, 2, 2 comes 4. Tied firsts both
    // jump, and twelve entries are kept whole without padding.
    const struct {
        std::vector<EachCharaData::CharaRecord> entries;
        std::vector<const char*> motions;
        std::vector<std::string> ranks;
    } cases[] = {
        {entries({1, 2, 2}),
         {"jump", "sway", "sway"},
         {"1", "2", "2", "4", "5", "6", "7", "8", "9", "10"}},
        {entries({1, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
         {"jump", "jump", "sway"},
         {"1", "1", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
        {{}, {"", "", ""}, Numbered(1, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries.size());
        // The page as the frame makes it, on an answer of one category with no value format.
        auto* page = harness.GetRuntime().Templates().Instantiate<UICharaData>(
            Zavel::Scenes::Common::Dialog::AssetPath(
                Item::Scenes__MyProfile__ProfileCharacterData__UITemplates__ProfileCharacterData),
            &scene->ProfileFrame()->Owner());
        // The page hangs directly under the frame rather than among its sliding pages, so its
        // block can be tapped without stepping through the pages.
        ASSERT_NE(page, nullptr);
        Zavel::Common::Utility::LoadChecker checker;
        // Loading goes on after Init returns and is tracked by the checker, so the blocks are read
        // only once it reports the end. The empty second field is the value format, which is why
        // no "点" follows the number below.
        page->Init({{"G_profile_chara_record_use_point", "", c.entries}}, &checker);
        ASSERT_TRUE(Until([&] { return checker.IsFinish(); }));
        ASSERT_EQ(page->Blocks().size(), 1u);
        UICharaDataListItem& block = *page->Blocks()[0];
        for (std::size_t i = 0; i < c.motions.size(); ++i) {
            EXPECT_EQ(block.uiCharaRecords[i]->MotionId(), c.motions[i]) << i;
        }
        if (!c.entries.empty()) {
            EXPECT_EQ(block.uiCharaRecords[0]->recordText->GetText(), "12,345")
                << "the bare grouped value";
        }
        UICharaDataDetailsPopup* popup = OpenDetails(block);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(RankTexts(*popup), c.ranks);
        // Both must go before the next case: OpenDetails takes the first active popup it finds, so
        // one left over would be read in place of the new one.
        engine::SceneObject::Destroy(&popup->Owner());
        engine::SceneObject::Destroy(&page->Owner());
        harness.StepFrames(2);
    }
}

}  // namespace
}  // namespace Zavel::Scenes::MyProfile
