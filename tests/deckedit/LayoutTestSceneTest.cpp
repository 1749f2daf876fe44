// The developer's layout test scene, started as its start option starts it, against the local
// server, by taps at screen points: the menu stays dead until the sign-in has answered, then
// opens the grid of test actions; "3列" opens a grid of thirty, which the menu shows from then
// on; two actions open their popups; the colour buttons trade colours over a second, and a tap
// during the change is ignored.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "App/DeveloperStart.h"
#include "Common/Loading/LoadingManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UIToggleButton/UIToggleButton.h"
#include "Scenes/Common/CharaCard/CharaCardDetailPopup.h"
#include "Scenes/Common/Dialog/CurrencyConsumeDialog.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "Scenes/DeckEdit/TestColorButton.h"
#include "Scenes/DeckEdit/TestDeckEditLayoutScene.h"
#include "Scenes/StandInScenes.h"
#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"

namespace layout_test {
namespace {

using Zavel::Scenes::Common::Dialog::ToggleButtonGridDialog;
using Zavel::Scenes::DeckEdit::TestColorButton;
using Zavel::Scenes::DeckEdit::TestDeckEditLayoutScene;

// The grid dialogs that are up, in the order they were made.
std::vector<ToggleButtonGridDialog*> ShownGrids() {
    std::vector<ToggleButtonGridDialog*> shown;
    for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
        for (ToggleButtonGridDialog* grid :
             root->GetComponentsInChildren<ToggleButtonGridDialog>()) {
            // A cancelled grid is hidden but can be shown again later, so finding one is not
            // enough: it counts as shown while it and its parents are active.
            if (grid->Owner().ActiveInHierarchy()) {
                shown.push_back(grid);
            }
        }
    }
    return shown;
}

// Gives one entry per toggle in the grid's order, with an empty string for a toggle that has no
// label, so that an index into the labels is also an index into ToggleButtons().
std::vector<std::string> LabelsOf(const ToggleButtonGridDialog& grid) {
    std::vector<std::string> labels;
    for (const auto* toggle : grid.ToggleButtons()) {
        labels.push_back(toggle->label ? toggle->label->GetViewText() : "");
    }
    return labels;
}

// Adds up the absolute differences of red, green and blue and leaves alpha out: (1, 0, 0) against
// (0, 1, 0) gives 2, equal colours give 0. The tests take less than 0.05 as the same colour.
float Distance(engine::Color a, engine::Color b) {
    return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
}

class LayoutTestSceneTest : public Zavel::TestSupport::LocalServerFixture {
protected:
    LayoutTestSceneTest() {
        PrepareAppInBareScene();
        Zavel::Scenes::StandInScenes::Register(harness.GetRuntime().Scenes());
        Register();
        using Zavel::Scenes::Common::Dialog::AssetBundleItem;
        // The layouts that the tapped actions put on screen: the grid, the parts of the card
        // detail popup, and the consume dialog with its before and after quantities.
        for (
            AssetBundleItem item :
            {AssetBundleItem::
                 Scenes__Common__Dialog__ToggleButtonGridDialog__UITemplates__ToggleButton3ColGridDialog,
             AssetBundleItem::Scenes__Common__CharaCard__UITemplates__DetailCharacterCard,
             AssetBundleItem::Scenes__Common__CharaCard__UITemplates__CharacterAchievementList,
             AssetBundleItem::
                 Scenes__Common__Dialog__CurrencyConsumeDialog__UITemplates__CurrencyConsumeDialog,
             AssetBundleItem::
                 Scenes__Common__ItemQtyBeforeAfter__UITemplates__UIItemQtyBeforeAfter}) {
            chrome_test::ChromeFixture::ShelveTemplate(
                shelf, Zavel::Scenes::Common::Dialog::AssetPath(item));
        }
    }

    // As the game's --layout-test starts it.
    void StartOnTheScene() {
        const auto first = Zavel::App::DeveloperStart::RegisterScene(
            Zavel::App::DeveloperStart::LayoutTest, harness.GetRuntime().Scenes());
        // A fatal assertion leaves only this function, which must return void for it. Callers
        // therefore wrap the call in ASSERT_NO_FATAL_FAILURE, or they would go on with a null
        // scene.
        ASSERT_TRUE(first);
        harness.GetRuntime().Scenes().LoadNow(*first);
        harness.StepFrames(2);
        // The single = is meant: it stores the scene for the later taps and fails the test when
        // none is found.
        ASSERT_TRUE(scene = Find<TestDeckEditLayoutScene>());
    }
    template <class T>
    static T* Find() {
        // Searches afresh on each call and returns the first match, or null, so it can be polled
        // while a popup is still coming or going.
        for (engine::SceneObject* root : engine::SceneObject::LoadedRoots()) {
            if (auto found = root->GetComponentsInChildren<T>(); !found.empty()) {
                return found.front();
            }
        }
        return nullptr;
    }
    // True once no request is outstanding. It tells nothing about requests that start later, so
    // the tests step some frames after it before they tap.
    bool Settled() {
        return Pump(
            [] { return Zavel::Common::Loading::LoadingManager::Instance()->RequestNum() == 0; });
    }
    void TapMenu() { Tap(scene->button->Owner()); }
    // The menu, once the sign-in has answered, open and settled.
    ToggleButtonGridDialog* OpenMenu() {
        // The checks here are EXPECT because gtest's fatal ones cannot be used in a function that
        // returns a value. After a failure the code runs on, and the caller has to test the result
        // for null.
        EXPECT_TRUE(Settled());
        harness.StepFrames(2);
        TapMenu();
        // Exactly one grid must be up, so this cannot be called while another one is still
        // showing.
        EXPECT_TRUE(Pump([] { return ShownGrids().size() == 1; }));
        EXPECT_TRUE(Settled());
        harness.StepFrames(30);
        return ShownGrids().empty() ? nullptr : ShownGrids().front();
    }

    Zavel::TestSupport::BundleShelf shelf;
    // Null until StartOnTheScene has run; TapMenu dereferences it unchecked.
    TestDeckEditLayoutScene* scene = nullptr;
};

TEST_F(LayoutTestSceneTest, TheMenuWaitsForTheSignInThenThreeColumnsTakeItsPlace) {
    // The sign-in's answer is held while the menu is tapped.
    SetFault("user/login*1=delay:5");
    // The delay is set before the scene starts, since a sign-in already sent would not be held.
    ASSERT_NO_FATAL_FAILURE(StartOnTheScene());
    TapMenu();
    // Looking right after the tap could miss a grid that is merely slow to open; the thirty frames
    // give a menu that is wrongly live time to show itself.
    harness.StepFrames(30);
    EXPECT_TRUE(ShownGrids().empty()) << "the menu is dead before the sign-in has answered";

    ASSERT_TRUE(Settled());
    harness.StepFrames(2);
    TapMenu();
    ASSERT_TRUE(Pump([] { return ShownGrids().size() == 1; }));
    ASSERT_TRUE(Settled());
    harness.StepFrames(30);
    // This pointer is kept through the cancel below, so the test also proves that the menu button
    // brings back the same grid and not a new one.
    ToggleButtonGridDialog* menu = ShownGrids().front();
    const std::vector<std::string> actions{"デッキ編成",
                                           "カード詳細",
                                           "3列",
                                           "サポート選択",
                                           "交換所",
                                           "チュートリアル",
                                           "導入部",
                                           "チュートリア１回のみ",
                                           "導入リザルト",
                                           "導入カード獲得",
                                           "EXPUP結果演出",
                                           "LEVELUP結果演出",
                                           "RANKUP結果演出",
                                           "UNLOCK結果演出",
                                           "通貨消費ダイアログ",
                                           "設定"};
    // Compares the order as well as the texts, because the actions are tapped by position: index 2
    // is "3列" and index 14 "通貨消費ダイアログ".
    EXPECT_EQ(LabelsOf(*menu), actions);
    EXPECT_EQ(menu->titleText->GetViewText(), "menu");

    // Cancel hides the menu; the menu button shows it again.
    Tap(menu->cancelButton->Owner());
    ASSERT_TRUE(Pump([&] { return !menu->Owner().ActiveInHierarchy(); }));
    harness.StepFrames(30);
    TapMenu();
    ASSERT_TRUE(Pump([&] { return menu->Owner().ActiveInHierarchy(); }));
    harness.StepFrames(30);

    Tap(menu->ToggleButtons()[2]->Owner());
    ToggleButtonGridDialog* thirty = nullptr;
    // The menu may still be up when the new grid appears, so the grid is picked by its size:
    // thirty toggles against the menu's sixteen.
    ASSERT_TRUE(Pump([&] {
        for (ToggleButtonGridDialog* grid : ShownGrids()) {
            if (grid->ToggleButtons().size() == 30) {
                thirty = grid;
            }
        }
        return thirty != nullptr;
    }));
    ASSERT_TRUE(Settled());
    harness.StepFrames(30);
    EXPECT_EQ(LabelsOf(*thirty).front(), "button 0");
    EXPECT_EQ(LabelsOf(*thirty).back(), "button 29");

    Tap(thirty->okButton->Owner());
    ASSERT_TRUE(Pump([&] { return !thirty->Owner().ActiveInHierarchy(); }));
    harness.StepFrames(30);
    TapMenu();
    ASSERT_TRUE(Pump([&] { return thirty->Owner().ActiveInHierarchy(); }))
        << "the menu button shows the grid of thirty, the last one made";
}
TEST_F(LayoutTestSceneTest, TheColourButtonsTradeColoursOverASecondAndATapMidwayChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheScene());
    ASSERT_TRUE(Settled());
    harness.StepFrames(2);
    auto* leftImage = scene->left->button->Owner().GetComponent<engine::Image>();
    auto* rightImage = scene->right->button->Owner().GetComponent<engine::Image>();
    // Copies taken before the tap, as the images' own colours change from then on.
    const engine::Color leftBefore = leftImage->GetColor();
    const engine::Color rightBefore = rightImage->GetColor();

    Tap(scene->right->button->Owner());
    EXPECT_TRUE(scene->left->IsChangingColor());
    EXPECT_TRUE(scene->right->IsChangingColor());
    // No frames are stepped here, so the change is under way only through those that Tap itself
    // runs. The left colour must have left its start without having reached the right one's.
    const engine::Color leftMidway = leftImage->GetColor();
    EXPECT_GT(Distance(leftMidway, leftBefore), 0.05f);
    EXPECT_GT(Distance(leftMidway, rightBefore), 0.05f);
    // Tapped again during the change: the colours go on to where they were going.
    Tap(scene->right->button->Owner());
    harness.StepFrames(60);
    EXPECT_FALSE(scene->left->IsChangingColor());
    // The ends are crossed: left finishes on right's old colour and right on left's. Had the
    // second tap started another trade, the colours would be heading back to where they began.
    EXPECT_LT(Distance(leftImage->GetColor(), rightBefore), 0.05f);
    EXPECT_LT(Distance(rightImage->GetColor(), leftBefore), 0.05f);
}

// A test action tapped in the menu opens what it names: a popup or dialog on made-up data.
TEST_F(LayoutTestSceneTest, MenuActionsOpenWhatTheyName) {
    // Each row holds a position in the menu, the label expected there and a condition polled until
    // the action's popup is up.
    const struct {
        std::size_t index;
        const char* label;
        std::function<bool()> opened;
    } cases[] = {
        {14, "通貨消費ダイアログ",
         [] {
             auto* dialog = Find<Zavel::Scenes::Common::Dialog::CurrencyConsumeDialog>();
             // The null checks come first because the condition is polled before the dialog
             // exists.
             return dialog && dialog->beforeAfterArea &&
                    dialog->beforeAfterArea->ChildCount() == 2 &&
                    dialog->titleText->GetViewText() == "タイトル" &&
                    dialog->contentText->GetViewText() == "本文";
         }},
        {1, "カード詳細",
         [] { return Find<Zavel::Scenes::Common::CharaCard::CharaCardDetailPopup>() != nullptr; }},
    };
    ASSERT_NO_FATAL_FAILURE(StartOnTheScene());
    // The rows share one scene, so each has to close what it opened before the next calls
    // OpenMenu.
    for (const auto& c : cases) {
        ToggleButtonGridDialog* menu = OpenMenu();
        ASSERT_TRUE(menu) << c.label;
        // Stops before the tap if the menu's order has changed, so that a row never opens another
        // row's action.
        ASSERT_EQ(LabelsOf(*menu)[c.index], c.label);
        Tap(menu->ToggleButtons()[c.index]->Owner());
        EXPECT_TRUE(Pump(c.opened)) << c.label;
        ASSERT_TRUE(Settled());
        harness.StepFrames(30);
        // Closed as a player closes it, for the next row.
        engine::SceneObject* close = nullptr;
        if (auto* detail = Find<Zavel::Scenes::Common::CharaCard::CharaCardDetailPopup>()) {
            close = &detail->closeButton->Owner();
        } else if (auto* dialog = Find<Zavel::Scenes::Common::Dialog::CurrencyConsumeDialog>()) {
            close = &dialog->decisionButton->Owner();
        }
        // Neither popup was found, so there is nothing to close and the next row could not start
        // cleanly.
        ASSERT_TRUE(close) << c.label;
        Tap(*close);
        // Waits until both searches come back empty; a leftover popup would turn up in the next
        // row's searches.
        EXPECT_TRUE(StepAtPaceUntil([] {
            return !Find<Zavel::Scenes::Common::CharaCard::CharaCardDetailPopup>() &&
                   !Find<Zavel::Scenes::Common::Dialog::CurrencyConsumeDialog>();
        })) << c.label;
        harness.StepFrames(5);
    }
}

}  // namespace
}  // namespace layout_test
