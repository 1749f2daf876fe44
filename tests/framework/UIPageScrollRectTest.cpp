/*
 * Drives a horizontal pager by slides, touches and direct positioning, and checks where its
 * content rests and which page changes it reports. Pages are 640 wide in most tests, so page n
 * rests at a content x of -640n. The change callback appends to `reports`, which tests compare
 * with the settled page, and loops clear it between cases. Frames are stepped with a fixed time so
 * that each easing step can be calculated. Two modes are compared: one stops at the end pages, the
 * other wraps and moves page objects round to keep the view filled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "Common/UIComponents/UIPageScrollRect/UIPageScrollRect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/log_capture.h"

using engine::SceneObject;
using Pager = Zavel::Common::UIComponents::UIPageScrollRect;

namespace {

constexpr float kDt = 1.0f / 60;
constexpr engine::Vec2 kCentre{320, 568};

// A 640-wide pager in the middle of the reference screen; its content is moved only by the
// pager (no inertia, no elastic ends).
struct PagerTest : framework_test::FrameworkFixture {
    Pager* pager = nullptr;
    std::vector<std::pair<int, Pager::ScrollDirection>> reports;

    // Builds a pager and returns it. Authored widths become page objects that already sit under
    // the content when the pager is switched on, as opposed to pages handed over later through
    // SetScrollItemList.
    Pager* MakePager(Pager::PagerMovementType type, std::vector<float> authoredWidths = {}) {
        auto* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* view = SceneObject::Create("Pager", canvas);
        engine::RectTransform::Of(*view).SetSizeDelta({640, 400});
        view->AddComponent<engine::Image>();
        auto* content = SceneObject::Create("Content", view);
        for (float width : authoredWidths) {
            auto* page = SceneObject::Create("Page", content);
            engine::RectTransform::Of(*page).SetSizeDelta({width, 400});
        }
        // Kept inactive while the pager is configured, so that switching it on finds content, mode
        // and callback in place. Tests read the page count right after this helper, with no frame
        // in between.
        view->SetActive(false);
        pager = view->AddComponent<Pager>();
        pager->SetContent(&engine::RectTransform::Of(*content));
        pager->SetVertical(false);
        pager->SetInertia(false);
        pager->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
        pager->pagerMovementType = type;
        pager->SetOnChangePageAction(
            [this](int page, Pager::ScrollDirection d) { reports.emplace_back(page, d); });
        view->SetActive(true);
        return pager;
    }

    std::vector<engine::RectTransform*> Pages(int count) {
        std::vector<engine::RectTransform*> pages;
        for (int i = 0; i < count; ++i) {
            pages.push_back(&engine::RectTransform::Of(*SceneObject::Create("Page")));
        }
        return pages;
    }

    float Value() const { return pager->Content()->AnchoredPosition().x; }

    // Stops when a frame leaves the content exactly where it was, or after maxFrames. The movement
    // must already be under way: if the first frame changes nothing, it returns at once.
    void StepUntilStill(int maxFrames = 200) {
        float previous = Value();
        for (int i = 0; i < maxFrames; ++i) {
            h.StepFrames(1, kDt);
            if (Value() == previous) {
                return;
            }
            previous = Value();
        }
    }
};

}  // namespace

TEST_F(PagerTest, SlideEasesFrameByFrameAndReportsOnceOnArrival) {
    MakePager(Pager::PagerMovementType::Nomal);
    pager->SetScrollItemList(Pages(3), 640, 0);
    pager->SlidePage(1);
    std::vector<float> steps;
    float previous = Value();
    for (int frame = 0; frame < 200 && Value() != -640; ++frame) {
        h.StepFrames(1, kDt);
        // Page 1 rests at -640, so the distance left is previous + 640.
        const float remaining = previous + 640;
        const float step = previous - Value();
        // The step is the remaining distance times 5 per second: 640 left gives about 53.3. Below
        // a distance of 24 this drops under the minimum of 2, so at 23 the step is 2, and at 4 or
        // less it covers the whole rest.
        const float eased = remaining * 5 * kDt;
        // A minimum step that ends within one more step of the page lands on it.
        const float expected = eased >= 2 ? eased : (remaining - 2 <= 2 ? remaining : 2.0f);
        EXPECT_NEAR(step, expected, 1e-3) << "frame " << frame;
        // Ties the report to arrival: none while the content is still moving, one in the very
        // frame that it reaches the page.
        EXPECT_EQ(reports.empty(), Value() != -640) << "frame " << frame;
        previous = Value();
    }
    EXPECT_EQ(Value(), -640);
    // Extra frames after arrival would expose a second report.
    h.StepFrames(5, kDt);
    EXPECT_EQ(
        reports,
        (std::vector<std::pair<int, Pager::ScrollDirection>>{{1, Pager::ScrollDirection::Right}}));
    EXPECT_EQ(pager->CurrentPageNum(), 1);
}

// From page 2, at -1280, a drag of 60 falls back without a report and one of 70 turns to page 3,
// so the threshold lies between the two.
TEST_F(PagerTest, DragsPastTheThresholdTurnThePage) {
    const struct {
        float dragLeft;
        int page;
        bool reported;
    } kCases[] = {{60, 2, false}, {70, 3, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.dragLeft);
        reports.clear();
        MakePager(Pager::PagerMovementType::Nomal);
        pager->SetScrollItemList(Pages(5), 640, 2);
        h.StepFrames(1, kDt);
        // The first move starts the drag; the content follows from there.
        h.TouchDown(0, kCentre);
        h.StepFrames(1, kDt);
        // These 20 units are used up by starting the drag and do not move the content, which is
        // why the later positions subtract them separately.
        h.TouchMove(0, {kCentre.x - 20, kCentre.y});
        h.StepFrames(1, kDt);
        h.TouchMove(0, {kCentre.x - 20 - c.dragLeft, kCentre.y});
        h.StepFrames(1, kDt);
        // For a drag of 70 this is -1350, checked before release so that a later failure can be
        // put down to the page choice.
        ASSERT_FLOAT_EQ(Value(), -1280 - c.dragLeft);
        h.TouchUp(0, {kCentre.x - 20 - c.dragLeft, kCentre.y});
        StepUntilStill();
        EXPECT_EQ(Value(), -640.0f * c.page);
        EXPECT_EQ(pager->CurrentPageNum(), c.page);
        EXPECT_EQ(reports.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(reports[0], std::make_pair(c.page, Pager::ScrollDirection::Right));
        }
        // The next case puts another pager at the same place; the old canvas is switched off so
        // that it cannot take the touches.
        pager->Owner().Parent()->SetActive(false);
    }
}

// Starts on the last of 3 pages and slides forward. The clamping mode stays on page 2 and still
// reports it. The looping mode keeps counting to target 3 but shows and reports 3 mod 3 = 0.
TEST_F(PagerTest, NormalClampsAtTheLastPageWhileLoopWrapsAround) {
    const struct {
        Pager::PagerMovementType type;
        int target;
        int shown;
    } kCases[] = {{Pager::PagerMovementType::Nomal, 2, 2}, {Pager::PagerMovementType::Loop, 3, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        reports.clear();
        MakePager(c.type);
        pager->SetScrollItemList(Pages(3), 640, 2);
        pager->SlidePage(1);
        StepUntilStill();
        EXPECT_EQ(pager->TargetScrollPageNum(), c.target);
        EXPECT_EQ(pager->CurrentPageNum(), c.shown);
        EXPECT_EQ(reports, (std::vector<std::pair<int, Pager::ScrollDirection>>{
                               {c.shown, Pager::ScrollDirection::Right}}));
        pager->Owner().Parent()->SetActive(false);
    }
}

TEST_F(PagerTest, LoopPageNumbersReduceIntoTheCount) {
    MakePager(Pager::PagerMovementType::Loop);
    pager->SetScrollItemList(Pages(5), 640, 0);
    // Negative numbers must wrap upwards: -3 with 5 pages is page 2, whereas the % operator of C++
    // alone gives -3. An exact multiple such as -5 gives 0.
    const std::pair<int, int> kCases[] = {{-3, 2}, {-5, 0}, {-6, 4}, {7, 2}, {12, 2}};
    for (auto [page, shown] : kCases) {
        pager->SetScrollPosition(page);
        EXPECT_EQ(pager->CurrentPageNum(), shown) << page;
    }
}

// The visible window [−v, −v + 640) is always covered by page objects.
TEST_F(PagerTest, LoopRotationLeavesNoGap) {
    MakePager(Pager::PagerMovementType::Loop);
    auto pages = Pages(3);
    pager->SetScrollItemList(pages, 640, 0);
    // True when some page spans x. The right edge is exclusive, so neighbouring pages meet without
    // overlapping.
    const auto covered = [&](float x) {
        return std::any_of(pages.begin(), pages.end(), [&](engine::RectTransform* p) {
            const float left = p->AnchoredPosition().x;
            return left <= x && x < left + 640;
        });
    };
    for (int direction : {1, -1}) {
        // Seven slides over 3 pages pass the wrap point more than twice in each direction.
        for (int slide = 0; slide < 7; ++slide) {
            pager->SlidePage(direction);
            for (int frame = 0; frame < 120; ++frame) {
                h.StepFrames(1, kDt);
                // Pages are as wide as the window, so testing its two ends is enough. The right
                // end is taken at 639.9, since x = 640 already lies outside.
                EXPECT_TRUE(covered(-Value()) && covered(-Value() + 639.9f))
                    << "slide " << slide << " at " << Value();
            }
        }
    }
    // The target is not reduced while looping: it climbs to 7 and comes back to 0. Each of the 14
    // slides reports once.
    EXPECT_EQ(pager->TargetScrollPageNum(), 0);
    EXPECT_EQ(reports.size(), 14u);
}

TEST_F(PagerTest, EmptyAndDegenerateViewsNeverDivideByZero) {
    Zavel::TestSupport::LogCapture log;
    MakePager(Pager::PagerMovementType::Loop, {0, 0});
    EXPECT_EQ(pager->PageCount(), 0) << "pages of width 0 are refused";
    EXPECT_EQ(pager->CurrentPageNum(), 0);
    // Sliding with no pages must leave the content at 0, with no division by the page count or
    // width.
    pager->SlidePage(1);
    h.StepFrames(3, kDt);
    EXPECT_EQ(Value(), 0);

    pager->SetScrollItemList(Pages(2), 0, 0);
    EXPECT_EQ(pager->PageCount(), 0);
    // The log has been open since before the pager was made, yet both refusals together leave one
    // error.
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 1u);

    auto pages = Pages(1);
    pager->SetScrollItemList(pages, 640, 0);
    pager->SetScrollPosition(0);
    EXPECT_EQ(pager->PageCount(), 1);
    // Removing the last page resets the content position and the page number along with the count.
    pager->RemoveScrollItem(pages[0]);
    EXPECT_EQ(pager->PageCount(), 0);
    EXPECT_EQ(Value(), 0);
    EXPECT_EQ(pager->CurrentPageNum(), 0);
}

// Widths may differ slightly: 546.3 is accepted next to 546 and becomes the page width, while 600
// is skipped with an error.
TEST_F(PagerTest, AuthoredPagesOfAnotherWidthAreSkipped) {
    Zavel::TestSupport::LogCapture log;
    MakePager(Pager::PagerMovementType::Nomal, {546, 546, 600, 546.3f});
    EXPECT_EQ(pager->PageCount(), 3);
    EXPECT_EQ(pager->PageWidth(), 546.3f);
    EXPECT_EQ(log.Texts(engine::LogType::Error),
              std::vector<std::string>{"サイズ違いのオブジェクトのためスキップ obj名:Page"});
    const SceneObject& content = pager->Content()->Owner();
    // The skipped object remains a child of the content, so the last page is child 3 but takes
    // slot 2, at 1092.6, leaving no gap.
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(*content.Child(3)).AnchoredPosition().x, 2 * 546.3f);
}
