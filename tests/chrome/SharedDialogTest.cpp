/*
 * Drives the toggle grid, currency and item dialogs with their templates on a test shelf and their
 * other loads held back. Because a load finishes only when a test releases it, the tests can look
 * at a dialog before its parts arrive, or close it first and let the load come in late. Buttons
 * are pressed through screen points, so a tap takes the same path as a player's touch. The dialog
 * stack is shared state: a test that opens several dialogs in turn closes each one and steps a
 * frame before it goes on.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/ItemDialog.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "engine/ui/rect_transform.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/chrome/RecordingLoads.h"

using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;
using Zavel::Common::Network::Http::Protocol::Data::ItemData;
using Zavel::Common::Network::Http::Protocol::Data::ItemType;
using Zavel::Common::Utility::LoadChecker;
using Zavel::Scenes::Common::Dialog::AssetBundleItem;
using Zavel::Scenes::Common::Dialog::AssetPath;
using Zavel::Scenes::Common::Dialog::CurrencyConsumeDialog;
using Zavel::Scenes::Common::Dialog::ItemDialog;
using Zavel::Scenes::Common::Dialog::ToggleButtonGridDialog;
using Zavel::Scenes::Common::Dialog::ToggleButtonGridLayout;

namespace {

// Screen points of the currency dialog's buttons and of the item dialog's OK.
constexpr engine::Vec2 kConsumeCancel{190, 368};
constexpr engine::Vec2 kConsumeDecision{450, 368};
constexpr engine::Vec2 kItemOk{320, 378};

const AssetBundleItem kConsume = AssetBundleItem::
    Scenes__Common__Dialog__CurrencyConsumeDialog__UITemplates__CurrencyConsumeDialog;
const AssetBundleItem kItem =
    AssetBundleItem::Scenes__Common__Dialog__ItemDialog__UITemplates__ItemDialog;

struct SharedDialogTest : chrome_test::ChromeFixture {
    Zavel::TestSupport::BundleShelf shelf;
    // Installed by the member initialiser, so it is in place before any dialog can ask for a load;
    // the destructor must uninstall it again, or later tests would find their loads held back.
    std::shared_ptr<chrome_test::RecordingLoads> loads = chrome_test::RecordingLoads::Install();

    SharedDialogTest() {
        ShelveTemplate(shelf, AssetPath(kConsume));
        ShelveTemplate(shelf, AssetPath(kItem));
    }
    ~SharedDialogTest() override { chrome_test::RecordingLoads::Uninstall(); }

    // Opens a grid and lets its loads finish at once. The created callback fills made by
    // reference, which works because ReleaseAll() runs before this function returns; the result is
    // null if no dialog was created. Missing callbacks become ones that do nothing.
    ToggleButtonGridDialog* OpenGrid(ToggleButtonGridLayout layout, int labels,
                                     std::vector<int> selected = {},
                                     ToggleButtonGridDialog::StateChanged changed = nullptr,
                                     ToggleButtonGridDialog::OkTapped ok = nullptr) {
        std::vector<std::string> texts;
        for (int i = 0; i < labels; ++i) {
            texts.push_back("label" + std::to_string(i));
        }
        ToggleButtonGridDialog* made = nullptr;
        ToggleButtonGridDialog::Create(
            layout, "並び替え", texts, changed ? changed : [](auto&, auto&) {},
            ok ? ok : [](auto&) {}, [] {}, [&](ToggleButtonGridDialog* d) { made = d; }, nullptr,
            selected);
        loads->ReleaseAll();
        return made;
    }

    // Asks for the whole hierarchy, since a dialog can be hidden through a parent while its own
    // flag stays on. A null dialog counts as not shown.
    static bool Shown(const engine::Component* dialog) {
        return dialog && dialog->Owner().ActiveInHierarchy();
    }
};

ItemData Coin() {
    ItemData item;
    item.itemType = ItemType::coin;
    item.itemId = "coin";
    return item;
}

}  // namespace

// The rows are the labels divided by the columns, rounded up, plus a half. Five or six labels in
// three columns make 2 rows, so 2.5; seven in two columns make 4, so 4.5; a single label makes
// 1.5.
TEST_F(SharedDialogTest, ToggleGridAreaIsHalfARowTallerThanItsRows) {
    struct Case {
        ToggleButtonGridLayout layout;
        int labels;
        float rows;
    };
    const Case cases[] = {
        {ToggleButtonGridLayout::col3, 5, 2.5f},
        {ToggleButtonGridLayout::col3, 6, 2.5f},
        {ToggleButtonGridLayout::col2, 7, 4.5f},
        {ToggleButtonGridLayout::col2, 1, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels);
        ToggleButtonGridDialog* dialog = OpenGrid(c.layout, c.labels);
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->ToggleButtons().size(), static_cast<std::size_t>(c.labels));
        // The first button is the template's original and not a copy, so no spare button is left
        // in the grid.
        EXPECT_EQ(dialog->ToggleButtons()[0], dialog->buttonOriginal.Get());
        for (int i = 0; i < c.labels; ++i) {
            EXPECT_EQ(dialog->ToggleButtons()[i]->Index, i);
            EXPECT_EQ(dialog->ToggleButtons()[i]->label->GetText(), "label" + std::to_string(i));
        }
        // A row is one cell and one gap, so the gap is counted for the half row too.
        const float row = dialog->grid->CellSize().y + dialog->grid->Spacing().y;
        EXPECT_FLOAT_EQ(engine::RectTransform::Of(*dialog->buttonListArea).SizeDelta().y,
                        row * c.rows);
        // The grid is removed, and a frame stepped, before the next case opens its own.
        dialog->Destroy();
        h.StepFrames(1);
    }
}

TEST_F(SharedDialogTest, DefaultSelectionsBeyondTheLabelsSelectNothingExtra) {
    // With four labels the valid indices are 0 to 3: 1 is selected, and 9 is passed over without
    // an error.
    ToggleButtonGridDialog* dialog = OpenGrid(ToggleButtonGridLayout::col3, 4, {1, 9});
    std::vector<bool> selected;
    for (auto* b : dialog->ToggleButtons()) {
        selected.push_back(b->IsSelected);
    }
    EXPECT_EQ(selected, (std::vector<bool>{false, true, false, false}));
}

TEST_F(SharedDialogTest, ToggleGridArgumentsAreCheckedBeforeAnythingLoads) {
    LoadChecker checker;
    const auto open = [&](ToggleButtonGridLayout layout, std::vector<std::string> labels) {
        ToggleButtonGridDialog::Create(
            layout, "t", labels, [](auto&, auto&) {}, [](auto&) {}, [] {},
            [](ToggleButtonGridDialog*) {}, &checker, std::nullopt);
    };
    struct Case {
        ToggleButtonGridLayout layout;
        std::vector<std::string> labels;
        const char* error;
    };
    // Each case breaks one argument only, so the message tells which check fired. The value 4 is
    // cast in because no supported layout has it.
    const Case cases[] = {
        {ToggleButtonGridLayout::col2, {}, "no button label"},
        {static_cast<ToggleButtonGridLayout>(4), {"a"}, "unsupported layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        try {
            open(c.layout, c.labels);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        // Nothing was requested and the checker still counts as finished, so a caller that catches
        // the error is not left waiting for a load that never began.
        EXPECT_TRUE(loads->pending.empty());
        EXPECT_TRUE(checker.IsFinish());
    }
}

TEST_F(SharedDialogTest, TappingAToggleReportsItWithTheListAndOkHandsOverTheList) {
    std::vector<int> changed;
    std::size_t okCount = 0;
    ToggleButtonGridDialog* dialog = OpenGrid(
        ToggleButtonGridLayout::col3, 3, {},
        [&](Zavel::Common::UIComponents::UIToggleButton& b, auto& list) {
            changed.push_back(b.Index);
            // The callback gets all three buttons, not just the selected ones; the tapped one is
            // told by its Index.
            EXPECT_EQ(list.size(), 3u);
        },
        [&](auto& list) { okCount = list.size(); });
    h.StepFrames(2);
    // The second button of the first row, then OK.
    const auto corners =
        engine::RectTransform::Of(dialog->ToggleButtons()[1]->Owner()).WorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the button
    // wherever the layout put it.
    const engine::Vec2 second{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    Tap(second, chrome_test::kReleaseFrames);
    EXPECT_EQ(changed, std::vector<int>{1});
    EXPECT_TRUE(dialog->ToggleButtons()[1]->IsSelected);
    Tap({450, 248}, chrome_test::kReleaseFrames);
    EXPECT_EQ(okCount, 3u);
    // OK only reports the list. An opener that forgets to close the dialog leaves it on screen.
    EXPECT_TRUE(Shown(dialog)) << "the opener closes the grid";
}

TEST_F(SharedDialogTest, ClosingACurrencyDialogThroughTheStackShowsTheDialogBelow) {
    ItemDialog* below =
        ItemDialog::Create("報酬", Coin(), "コインを手に入れた", std::nullopt, nullptr);
    int decided = 0;
    // The dialog is closed once by each button over the same dialog below, to show that both ways
    // restore it.
    for (const engine::Vec2 button : {kConsumeCancel, kConsumeDecision}) {
        // Held by Ref, which turns false once the dialog is destroyed; a raw pointer could not be
        // tested after the tap.
        engine::Ref<CurrencyConsumeDialog> consume =
            CurrencyConsumeDialog::Create("確認", "交換しますか？", [&] { ++decided; }, {});
        h.StepFrames(1);
        EXPECT_FALSE(Shown(below));
        Tap(button, chrome_test::kReleaseFrames);
        EXPECT_FALSE(consume);
        EXPECT_TRUE(Shown(below));
        EXPECT_EQ(DialogManager::Instance().Dialogs().back().Dialog.Get(), below);
    }
    // Two rounds but one decision: cancelling closes the dialog without running the callback.
    EXPECT_EQ(decided, 1);
}

TEST_F(SharedDialogTest, CurrencyRowsMoveUnderTheRowAreaInOrderKeepingTheirPlacement) {
    auto* first = engine::SceneObject::Create("row1");
    auto* second = engine::SceneObject::Create("row2");
    // A height other than zero, so that a reset of the position on the move would be noticed.
    first->GetTransform().SetLocalPosition({0, 40, 0});
    engine::SceneObject* rows[] = {first, second};
    auto* dialog = CurrencyConsumeDialog::Create(
        "t", "c", [] {}, rows);
    ASSERT_EQ(dialog->beforeAfterArea->ChildCount(), 2u);
    // The same objects are found again as children: the rows are moved, not cloned, and from then
    // on belong to the dialog's hierarchy.
    EXPECT_EQ(dialog->beforeAfterArea->Child(0), first);
    EXPECT_EQ(dialog->beforeAfterArea->Child(1), second);
    EXPECT_FLOAT_EQ(first->GetTransform().LocalPosition().y, 40);
}

TEST_F(SharedDialogTest, AnItemDialogHidesAnAbsentSubTextAndShowsAGivenOne) {
    // An empty string is treated like no sub text at all; only the third case shows the label.
    for (const std::optional<std::string>& sub :
         {std::optional<std::string>(), std::optional<std::string>(""),
          std::optional<std::string>("期限あり")}) {
        SCOPED_TRACE(sub.value_or("(absent)"));
        auto* dialog = ItemDialog::Create("報酬", Coin(), "コイン", sub, nullptr);
        EXPECT_EQ(dialog->subText->Owner().ActiveSelf(), sub && !sub->empty());
        if (sub && !sub->empty()) {
            EXPECT_EQ(dialog->subText->GetText(), *sub);
        }
        // Destroys the dialog directly instead of tapping OK, as only its contents matter here.
        engine::SceneObject::Destroy(&dialog->Owner());
        h.StepFrames(1);
    }
}

TEST_F(SharedDialogTest, AnItemIconIsPlacedWhenItArrivesAndDroppedAfterItsDialogClosed) {
    int ok = 0;
    auto* open = ItemDialog::Create("報酬", Coin(), "コイン", std::nullopt, nullptr);
    // The image is off until its icon is there, so no blank picture shows during the load.
    EXPECT_FALSE(open->itemImage->Enabled());
    loads->ReleaseAll();
    ASSERT_EQ(open->itemImage->Owner().ChildCount(), 1u);
    // The first dialog goes away so that the tap below can only meet the second one.
    engine::SceneObject::Destroy(&open->Owner());
    h.StepFrames(1);

    engine::Ref<ItemDialog> closing =
        ItemDialog::Create("報酬", Coin(), "コイン", std::nullopt, [&] { ++ok; });
    h.StepFrames(1);
    Tap(kItemOk, chrome_test::kReleaseFrames);
    EXPECT_EQ(ok, 1);
    // The dialog must be gone before the release, or the icon would find its place and the check
    // below would prove nothing.
    ASSERT_FALSE(closing);
    loads->ReleaseAll();
    h.StepFrames(1);
    // An icon without a dialog to hold it would stay in the scene as a root object, so the roots
    // are searched for its name.
    for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
        EXPECT_NE(root->Name(), "ItemIconS") << "a late icon was left lying about";
    }
}
