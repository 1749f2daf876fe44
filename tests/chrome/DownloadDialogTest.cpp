/*
 * Checks how the download dialog turns its pages, fills its gauge and carries its pictures, and
 * how the confirmation dialog offers two choices. Time is simulated in steps of 1/30 s, and the
 * paging tests look shortly before and some seconds after a turn is due, which leaves room for the
 * scroll itself. The fixture merges the message texts before a dialog is made, since labels are
 * built from them. The last test also renders the dialog, to compare how wide its captions are
 * drawn.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "Common/Master/MasterManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/Download/DownloadCharacterContents.h"
#include "Scenes/Common/Dialog/Download/DownloadConfirmDialog.h"
#include "Scenes/Common/Dialog/Download/DownloadDialog.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/chrome/ChromeFixture.h"

using Zavel::Scenes::Common::Dialog::Download::DownloadCharacterContents;
using Zavel::Scenes::Common::Dialog::Download::DownloadConfirmDialog;
using Zavel::Scenes::Common::Dialog::Download::DownloadDialog;

namespace {

constexpr double kDt = 1.0 / 30;
constexpr engine::Vec2 kPager{320, 688};
// The arrow to the next page, at the same height as the pager.
constexpr engine::Vec2 kNext{600, 688};

struct DownloadDialogTest : chrome_test::ChromeFixture {
    DownloadDialogTest() {
        // The placeholders are filled by the dialogs: "{0}/{1}" with 2 and 8 reads "2/8". The text
        // checks below depend on these exact strings.
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster({
            {"G_download_message_001", "{0}/{1}"},
            {"G_download_message_002", "通信環境の良い場所でお待ちください"},
            {"G_download_dialog_title_001", "ダウンロード"},
            {"G_title_dialog_004", "全て {0}MB / 通常 {1}MB"},
            {"G_title_dialog_010", "後からでも追加できます"},
            {"G_chara_introduction_vemara", "紹介"},
        });
    }

    // Turns seconds into whole frames: 14.5 s gives 435. Rounding matters, because a quotient just
    // below a whole number would otherwise lose a frame.
    void Seconds(double seconds) {
        h.StepFrames(static_cast<int>(std::lround(seconds / kDt)), kDt);
    }
    // Counts from 0, so a freshly shown dialog is on page 0.
    static int Page(DownloadDialog* d) { return d->pageScrollRect->CurrentPageNum(); }
};

}  // namespace

TEST_F(DownloadDialogTest, PagesTurnEveryFifteenSecondsFromTheMomentAPageIsReached) {
    DownloadDialog* dialog = DownloadDialog::CreateDialog();
    EXPECT_FALSE(dialog->Owner().ActiveSelf()) << "made hidden";
    dialog->Show(20);
    Seconds(14.5);
    EXPECT_EQ(Page(dialog), 0);
    Seconds(3);
    EXPECT_EQ(Page(dialog), 1);
    // The second turn counts from the moment page 1 was reached, not from the first turn.
    Seconds(13);
    // 30.5 s after Show. A timer running on from the first turn at 15 s would have been due at 30
    // s, so still being on page 1 shows that the scroll time is not counted. At 34.5 s the turn is
    // complete.
    EXPECT_EQ(Page(dialog), 1);
    Seconds(4);
    EXPECT_EQ(Page(dialog), 2);
}

TEST_F(DownloadDialogTest, AnArrowTurnsAtOnceAndRestartsTheWait) {
    DownloadDialog* dialog = DownloadDialog::CreateDialog();
    dialog->Show(20);
    Seconds(10);
    h.Tap(0, kNext, kDt);
    Seconds(2);
    EXPECT_EQ(Page(dialog), 1);
    // About 24 s after Show but only some 14 s after the tap, so the old wait has run out and the
    // new one has not. Four more seconds take it past 15.
    Seconds(12);
    EXPECT_EQ(Page(dialog), 1) << "15 s after the arrow's page was reached, not after the show";
    Seconds(4);
    EXPECT_EQ(Page(dialog), 2);
}

TEST_F(DownloadDialogTest, ADragToAnotherPageRestartsTheWait) {
    DownloadDialog* dialog = DownloadDialog::CreateDialog();
    dialog->Show(20);
    Seconds(10);
    h.TouchDown(0, kPager);
    h.StepFrames(1, kDt);
    // Eight moves, from x = 300 down to 20 in steps of 40, a frame apart. With the touch starting
    // at 320, that is a swipe of 300 points to the left.
    for (int x = 300; x >= 20; x -= 40) {
        h.TouchMove(0, {static_cast<float>(x), kPager.y});
        h.StepFrames(1, kDt);
    }
    h.TouchUp(0, {20, kPager.y});
    Seconds(2);
    EXPECT_EQ(Page(dialog), 1);
    // The same timing as with the arrow: past 15 s since Show, but about 14 s since the finger was
    // lifted.
    Seconds(12);
    EXPECT_EQ(Page(dialog), 1);
    Seconds(4);
    EXPECT_EQ(Page(dialog), 2);
}

TEST_F(DownloadDialogTest, TheGaugeIsFullAtTheTotalAndEmptyForNoFiles) {
    struct Case {
        int total, done;
        float fill;
        const char* text;
    };
    // 2 of 8 gives 0.25. With a total of 0 the fill is expected to be 0, which a plain division of
    // 0 by 0 would not give.
    const Case cases[] = {
        {8, 0, 0, "0/8"}, {8, 2, 0.25f, "2/8"}, {8, 8, 1, "8/8"}, {0, 0, 0, "0/0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DownloadDialog* dialog = DownloadDialog::CreateDialog();
        dialog->Show(c.total);
        dialog->UpdateDownloadCountText(c.done);
        EXPECT_FLOAT_EQ(dialog->gaugeImage->FillAmount(), c.fill);
        EXPECT_EQ(dialog->downloadCountText->GetText(), c.text);
        EXPECT_EQ(dialog->DownloadedFileCount, c.done);
        // Closes this case's dialog and steps a frame before the next one is made.
        dialog->Close();
        h.StepFrames(1);
    }
}

TEST_F(DownloadDialogTest, FivePagesCarryTheirCharactersPictures) {
    DownloadDialog* dialog = DownloadDialog::CreateDialog();
    // Show has not been called, so the pages are looked up while the dialog is still inactive.
    const auto pages = dialog->pageScrollRect->Content()
                           ->Owner()
                           .GetComponentsInChildren<DownloadCharacterContents>(true);
    ASSERT_EQ(pages.size(), 5u);
    for (auto* page : pages) {
        EXPECT_NE(page->cardImage->GetSprite(), nullptr);
        EXPECT_NE(page->fuboImage->GetSprite(), nullptr);
    }
    EXPECT_EQ(dialog->noticeText->GetText(), "通信環境の良い場所でお待ちください");
}

TEST_F(DownloadDialogTest, TheConfirmationShowsBothSizesAndEachButtonRunsItsChoiceThenCloses) {
    // A choice closes the dialog, so a new one is opened for each side, with counters starting
    // from 0.
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side == 0 ? "left" : "right");
        int left = 0, right = 0;
        // The larger set's size comes second here but first in the text: 340 fills {0} and 12.5
        // fills {1}. Whole numbers are shown without decimals.
        DownloadConfirmDialog::CreateDialog(
            {12.5f, 340, "通常", "全て", [&] { ++left; }, [&] { ++right; }});
        h.StepFrames(1);
        auto* dialog = engine::SceneObject::FindFirstActive<DownloadConfirmDialog>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textTitle->GetText(), "ダウンロード");
        EXPECT_EQ(dialog->textBodyBorderUp->GetText(), "全て 340MB / 通常 12.5MB");
        EXPECT_EQ(dialog->buttonLeftText->GetText(), "通常");
        Tap(side == 0 ? engine::Vec2{180, 388} : engine::Vec2{460, 388},
            chrome_test::kReleaseFrames);
        EXPECT_EQ(left, side == 0 ? 1 : 0);
        EXPECT_EQ(right, side == 1 ? 1 : 0);
        EXPECT_EQ(engine::SceneObject::FindFirstActive<DownloadConfirmDialog>(), nullptr);
    }
}

// Both sets may be of one size; each button still names its set, above its size.
TEST_F(DownloadDialogTest, EachConfirmationButtonNamesItsSetAboveItsSize) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // Bound before the move below; the render system then owns the backend, and the reference
    // stays good while render lives.
    engine::SoftwareBackend& backend = *owned;
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    // Sizes and given texts are the same on both sides, so the captions are all that can tell the
    // buttons apart.
    DownloadConfirmDialog::CreateDialog({1.24f, 1.24f, "1.24MB", "1.24MB", [] {}, [] {}});
    h.StepFrames(2);
    auto* dialog = engine::SceneObject::FindFirstActive<DownloadConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    auto textsOf = [](Zavel::Common::UIComponents::UIButton* button) {
        std::string texts;
        for (auto* text :
             button->Owner()
                 .GetComponentsInChildren<Zavel::Common::UIComponents::UIText::UIText>()) {
            // The separator keeps neighbouring texts from running together in the comparison.
            texts += text->GetViewText() + "|";
        }
        return texts;
    };
    EXPECT_NE(textsOf(dialog->buttonBottomLeft.Get()), textsOf(dialog->buttonBottomRight.Get()));
    EXPECT_NE(textsOf(dialog->buttonBottomLeft.Get()).find("標準"), std::string::npos);
    EXPECT_NE(textsOf(dialog->buttonBottomRight.Get()).find("すべて"), std::string::npos);

    // The white ink of each button's upper and lower half: a caption above, the size below,
    // and the two captions of different widths.
    struct Ink {
        // Starts inside out, so the first white pixel sets both ends. Without any ink the width is
        // -1 - 640 = -641, which fails the checks for more than 20.
        int left = 640, right = -1;
    };
    // Measures from the leftmost to the rightmost white pixel in a strip 240 wide around centreX.
    // Rows run from fromY up to but not including toY.
    auto inkOf = [&](int centreX, int fromY, int toY) {
        Ink ink;
        for (int y = fromY; y < toY; ++y) {
            for (int x = centreX - 120; x < centreX + 120; ++x) {
                const engine::Color c = backend.PixelAt(x, y);
                if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) {
                    ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
                }
            }
        }
        return ink.right - ink.left;
    };
    constexpr int kCentreY = 388;  // the buttons' centres, 180 and 460 across
    // y grows upwards, so the rows above kCentreY hold the caption and those below it the size.
    // Staying 2 clear of the centre keeps the two lines apart.
    const int leftCaption = inkOf(180, kCentreY + 2, kCentreY + 40);
    const int rightCaption = inkOf(460, kCentreY + 2, kCentreY + 40);
    EXPECT_GT(leftCaption, 20);
    EXPECT_GT(rightCaption, leftCaption) << "three characters against two";
    EXPECT_GT(inkOf(180, kCentreY - 40, kCentreY - 2), 20);
    EXPECT_EQ(inkOf(180, kCentreY - 40, kCentreY - 2), inkOf(460, kCentreY - 40, kCentreY - 2))
        << "the same size, drawn alike";
}
