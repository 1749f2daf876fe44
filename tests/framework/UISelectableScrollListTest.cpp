/*
 * Checks a scroll list that selects whichever item lies nearest a selector and tells its listeners
 * when that changes. Items are 160 apart, so a content x of -160n puts item n at the selector.
 * Selection is worked out as frames are stepped, so tests set a position or start a slide, step,
 * and then read the reports. A listener stores each new item together with the selection that it
 * could still read during the event.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/UIComponents/UISelectableScrollList/UISelectableScrollList.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/log_capture.h"

using engine::SceneObject;
using List = Zavel::Common::UIComponents::UISelectableScrollList;

namespace {

constexpr float kListDt = 1.0f / 60;

// A row 160 wide with its selector at the view's centre.
struct SelectableListTest : framework_test::FrameworkFixture {
    List* list = nullptr;
    std::vector<engine::RectTransform*> items;
    // Each report: the new item, and what SelectedObject read during the event.
    std::vector<std::pair<std::string, std::string>> reports;

    // Creates the list and its items, but the items reach the list only when a test calls
    // SetScrollItemList. Without a selector the list has no point to measure from.
    void MakeList(List::PagerMovementType type, int itemCount, bool withSelector = true) {
        auto* canvas = SceneObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* view = SceneObject::Create("List", canvas);
        engine::RectTransform::Of(*view).SetSizeDelta({640, 200});
        auto* content = SceneObject::Create("Content", view);
        engine::RectTransform::Of(*content).SetSizeDelta({160, 200});
        // The list is switched on again only after content, mode and selector are set.
        view->SetActive(false);
        list = view->AddComponent<List>();
        list->SetContent(&engine::RectTransform::Of(*content));
        list->SetVertical(false);
        list->SetInertia(false);
        list->SetMovementType(engine::ScrollRect::Movement::Unrestricted);
        list->pagerMovementType = type;
        if (withSelector) {
            list->selector = &engine::RectTransform::Of(*SceneObject::Create("Selector", view));
        }
        view->SetActive(true);
        for (int i = 0; i < itemCount; ++i) {
            items.push_back(
                &engine::RectTransform::Of(*SceneObject::Create("Item" + std::to_string(i))));
        }
        // SelectedObject is read inside the event to pin down the order: listeners run before it
        // is updated, so they can see old and new item together. "none" stands for a null
        // selection.
        list->OnSelectChanged().AddListener([this](engine::RectTransform* item) {
            reports.emplace_back(item->Owner().Name(), list->SelectedObject()
                                                           ? list->SelectedObject()->Owner().Name()
                                                           : "none");
        });
    }
    float Value() const { return list->Content()->AnchoredPosition().x; }
    void SetValue(float x) { list->Content()->SetAnchoredPosition({x, 0}); }
};

using Reports = std::vector<std::pair<std::string, std::string>>;

}  // namespace

TEST_F(SelectableListTest, SelectionFollowsTheSlideAndListenersSeeThePreviousItem) {
    MakeList(List::PagerMovementType::Loop, 5);
    list->SetScrollItemList(items, 2);
    // Item 2 at the selector is -2 * 160.
    EXPECT_EQ(Value(), -320);
    h.StepFrames(2, kListDt);
    // Two frames but one report: an unchanged selection is not announced again.
    EXPECT_EQ(reports, (Reports{{"Item2", "none"}}));

    // A positive step moves the content right, from -320 to -160, and so to the lower item.
    list->SlidePage(1, 1);
    bool reportedMidway = false;
    for (int frame = 0; frame < 120; ++frame) {
        h.StepFrames(1, kListDt);
        // Item1 becomes the nearer one once the content passes -240, so its report must arrive
        // before the slide ends at -160.
        if (reports.size() == 2 && Value() != -160) {
            reportedMidway = true;
        }
    }
    EXPECT_TRUE(reportedMidway) << "the change shows during the slide";
    EXPECT_EQ(Value(), -160) << "held where the slide ended";
    EXPECT_EQ(reports, (Reports{{"Item2", "none"}, {"Item1", "Item2"}}));
}

TEST_F(SelectableListTest, EquallyNearItemsGoToTheEarlierOne) {
    MakeList(List::PagerMovementType::Nomal, 2);
    list->SetScrollItemList(items, 1);
    h.StepFrames(1, kListDt);
    // Halfway: Item0 rests at 0 and Item1 at -160, both 80 away. The earlier item wins, even
    // though Item1 was selected until now.
    SetValue(-80);
    h.StepFrames(1, kListDt);
    EXPECT_EQ(reports, (Reports{{"Item1", "none"}, {"Item0", "Item1"}}));
    // One unit nearer to Item0, so the selection stays as it is.
    SetValue(-79);
    h.StepFrames(1, kListDt);
    EXPECT_EQ(list->SelectedObject(), items[0]);
}

TEST_F(SelectableListTest, WithoutASelectorNothingIsSelected) {
    MakeList(List::PagerMovementType::Loop, 3, false);
    list->SetScrollItemList(items, 0);
    // The slide itself must still run without a selector, with no selection and no event.
    list->SlidePage(-1, 2);
    h.StepFrames(60, kListDt);
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(list->SelectedObject(), nullptr);
}

TEST_F(SelectableListTest, DegenerateListsAreRefusedOrCleared) {
    Zavel::TestSupport::LogCapture log;
    MakeList(List::PagerMovementType::Loop, 1);
    // The distance is a divisor when positions are turned into items, so SetScrollItemList refuses
    // 0, logs one error and keeps the list empty. The frame stepped afterwards runs on that empty
    // list.
    list->itemDistance = 0;
    list->SetScrollItemList(items, 3);
    EXPECT_EQ(list->ItemCount(), 0) << "an item distance of 0 is refused";
    EXPECT_EQ(log.Texts(engine::LogType::Error).size(), 1u);
    h.StepFrames(1, kListDt);

    list->itemDistance = 160;
    list->SetScrollItemList(items, 3);
    // The start index is not reduced to the single item: 3 * 160 gives -480.
    EXPECT_EQ(Value(), -480);
    list->RemoveScrollItem(items[0]);
    EXPECT_EQ(list->ItemCount(), 0);
    // Removing the last item also brings the content back to 0.
    EXPECT_EQ(Value(), 0);
}
