// The gem shop's product dialog after a purchase: the list the server answers next is shown in
// the views made at the opening, none made anew, whether the bought product stays or leaves;
// and a manager opened again shows the same dialog with its one header.
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "Scenes/Shop/FuboGemShopManager.h"
#include "Scenes/Shop/UIShopFuboGemDialog.h"
#include "Scenes/Shop/UIShopFuboGemItem.h"
#include "tests/framework/NewestDialog.h"
#include "tests/network/GemShopOfTwentyFixture.h"

namespace Zavel::Scenes::Shop {
namespace {

// Every object below `root`, shown or not: a view, icon or header made anew adds to it.
std::size_t ObjectsBelow(const engine::SceneObject& root) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < root.ChildCount(); ++i) {
        count += 1 + ObjectsBelow(*root.Child(i));
    }
    return count;
}

std::vector<std::string> Shown(const std::vector<engine::Ref<UIShopFuboGemItemBase>>& views) {
    std::vector<std::string> ids;
    for (const auto& view : views) {
        ids.push_back(view->Data().productId);
    }
    return ids;
}

class GemShopRefreshTest : public Zavel::TestSupport::GemShopOfTwentyFixture {
protected:
    std::set<const UIShopFuboGemItemBase*> Views(const UIShopFuboGemDialog& dialog) {
        std::set<const UIShopFuboGemItemBase*> views;
        for (const auto* list : {&dialog.SaleItems(), &dialog.NormalItems()}) {
            for (const auto& view : *list) {
                views.insert(view.Get());
            }
        }
        return views;
    }
};

TEST_F(GemShopRefreshTest, TheListAfterAPurchaseIsShownInTheViewsOfTheOpening) {
    OpenProducts();
    UIShopFuboGemDialog* dialog = Products();
    ASSERT_NE(dialog, nullptr);
    std::vector<std::string> normal{"gem_pack_100", "gem_pack_500"};
    for (int no = 1; no <= kExtraPacks; ++no) {
        normal.push_back("gem_pack_x" + std::to_string(no));
    }
    ASSERT_EQ(Shown(dialog->SaleItems()), (std::vector<std::string>{"gem_set_x1", "gem_set_1000"}));
    ASSERT_EQ(Shown(dialog->NormalItems()), normal);
    const std::set<const UIShopFuboGemItemBase*> opened = Views(*dialog);
    ASSERT_EQ(opened.size(), 20u);
    const std::size_t objects = ObjectsBelow(dialog->Owner());

    struct Purchase {
        const char* productId;
        const char* name;
        std::vector<std::string> saleAfter;
    };
    const Purchase purchases[] = {
        {"gem_pack_100", "G_item_name_gem_pack_100", {"gem_set_x1", "gem_set_1000"}},
        // The set's one purchase is used up: it leaves the list and its view is kept aside.
        {"gem_set_1000", "G_item_name_gem_set_1000", {"gem_set_x1"}},
    };
    for (const Purchase& purchase : purchases) {
        SCOPED_TRACE(purchase.productId);
        UIShopFuboGemItemBase* tapped = nullptr;
        for (const auto* list : {&dialog->SaleItems(), &dialog->NormalItems()}) {
            for (const auto& view : *list) {
                if (view->Data().productId == purchase.productId) {
                    tapped = view.Get();
                }
            }
        }
        ASSERT_NE(tapped, nullptr);
        ASSERT_NO_FATAL_FAILURE(BuyByTap(tapped->Owner(), purchase.name));
        harness.StepFrames(2);

        EXPECT_EQ(Shown(dialog->SaleItems()), purchase.saleAfter);
        EXPECT_EQ(Shown(dialog->NormalItems()), normal);
        for (const UIShopFuboGemItemBase* view : Views(*dialog)) {
            EXPECT_EQ(opened.count(view), 1u) << view->Data().productId << " has a new view";
        }
        EXPECT_EQ(ObjectsBelow(dialog->Owner()), objects) << "nothing made, nothing lost";
    }

    // A manager kept between openings (the play's continue offer keeps one) shows the same
    // dialog again, with its one header and the views it made.
    Tap(ScreenCentreOf(dialog->buttonClose->Owner()));
    harness.StepFrames(3);
    ASSERT_EQ(Products(), nullptr);
    auto* manager = FuboGemShopManager::Create();
    UIShopFuboGemDialog* first = nullptr;
    std::size_t firstObjects = 0;
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        manager->Open({}, false);
        ASSERT_TRUE(Pump([] { return AgeDialog() != nullptr; }));
        harness.StepFrames(2);
        TapBand(&AgeDialogView::buttonAgeMiddle);
        Tap(kYes);
        ASSERT_TRUE(ListShown());
        ASSERT_TRUE(Pump(NoRequestRunning));
        harness.StepFrames(2);
        UIShopFuboGemDialog* shown = manager->FuboGemDialog();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->Owner().GetComponentsInChildren<Header>(true).size(), 1u);
        if (!first) {
            first = shown;
            firstObjects = ObjectsBelow(shown->Owner());
        } else {
            EXPECT_EQ(shown, first);
            EXPECT_EQ(ObjectsBelow(shown->Owner()), firstObjects);
        }
        Tap(ScreenCentreOf(shown->buttonClose->Owner()));
        harness.StepFrames(3);
    }
    engine::SceneObject::Destroy(&manager->Owner());
}

}  // namespace
}  // namespace Zavel::Scenes::Shop
