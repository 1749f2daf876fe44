// The tutorial puzzle's result popup of the first-run introduction, tapped at screen points.
#include <gtest/gtest.h>

#include <cstdint>

#include "Scenes/Introduction/IntroductionPuzzleResultPopup.h"
#include "tests/chrome/ChromeFixture.h"

namespace Zavel::Scenes::Introduction {
namespace {

// The count runs 1.2 s; the close bounce 0.5 s.
constexpr int kCountFrames = 80;

struct IntroductionResultPopupTest : chrome_test::ChromeFixture {
    // Create takes the OK callback first and the retry callback second; swapping them would swap
    // the two counters. The one frame lets the popup start before a test looks at it.
    IntroductionPuzzleResultPopup* Open(std::int64_t played, std::int64_t target) {
        IntroductionPuzzleResultPopup::IntroductionData data;
        data.areaNameText = "はじまりの森";
        data.tutorialDescText = "ブロックをつなげて消そう";
        data.puzzleResultScore = played;
        data.clearScore = target;
        auto* popup = IntroductionPuzzleResultPopup::Create(
            data, [this] { ++oks; }, [this] { ++retries; });
        h.StepFrames(1);
        return popup;
    }
    int oks = 0;
    int retries = 0;
};

TEST_F(IntroductionResultPopupTest, TheCountEndsOnTheTargetOrAboveIt) {
    struct Case {
        std::int64_t played, target, shown;
    };
    // The count ends on the larger of the two scores: 300 against a target of 1000 still ends on
    // 1000, and 5000 ends on 5000. With 0 and 0 there is nothing to count and 0 stays.
    for (const Case& c : {Case{300, 1000, 1000}, Case{5000, 1000, 5000}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.played);
        auto* popup = Open(c.played, c.target);
        EXPECT_EQ(popup->areaNameText->GetText(), "はじまりの森");
        EXPECT_EQ(popup->tutorialText->GetText(), "ブロックをつなげて消そう");
        h.StepFrames(kCountFrames);
        EXPECT_EQ(popup->score->DispScore(), c.shown);
        engine::SceneObject::Destroy(&popup->Owner());
        h.StepFrames(1);
    }
}

TEST_F(IntroductionResultPopupTest, ATapEndsTheCountAtOnce) {
    auto* popup = Open(80000, 1000);
    h.StepFrames(5);
    // Five frames in, the count must still be running, or the jump to the full score below would
    // prove nothing.
    ASSERT_LT(popup->score->DispScore(), 80000);
    // Aims at the tutorial text, away from both buttons, so a tap elsewhere on the popup is enough
    // to end the count.
    Tap(chrome_test::CentreOf(popup->tutorialText->Owner()));
    EXPECT_EQ(popup->score->DispScore(), 80000);
    EXPECT_EQ(oks + retries, 0) << "the tap reached no button";
}

TEST_F(IntroductionResultPopupTest, RetryKeepsThePopupAndOkClosesItFirst) {
    auto* popup = Open(1200, 1000);
    h.StepFrames(kCountFrames);
    engine::Ref<engine::SceneObject> object(&popup->Owner());
    Tap(chrome_test::CentreOf(popup->retryButton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_EQ(retries, 1);
    ASSERT_TRUE(object);
    EXPECT_TRUE(object->ActiveInHierarchy());

    // Taken after the retry tap, so the drop by one belongs to OK alone, whatever else is open.
    const std::size_t layers = popups->OpenCount();
    Tap(chrome_test::CentreOf(popup->okButton->Owner()), chrome_test::kReleaseFrames);
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(object) << "the popup went with its wrapper";
    EXPECT_EQ(popups->OpenCount(), layers - 1);
}

}  // namespace
}  // namespace Zavel::Scenes::Introduction
