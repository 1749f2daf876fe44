// The profile page's icon and title change popups against the local server, by taps at screen
// points: the owned entries in rows, sorted and filtered as the buttons say, one marked as set;
// OK sends a changed mark to the server and the page shows it, an unchanged one sends nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/UIComponents/UIToggleButton/UIToggleButton.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/MyProfile/Contents/Profile/UIMyProfile.h"
#include "Scenes/MyProfile/Contents/Profile/UIPlayerIcon.h"
#include "Scenes/MyProfile/Contents/Profile/UIProfileTitle.h"
#include "Scenes/MyProfile/Frame/UIProfileFrame.h"
#include "Scenes/MyProfile/ProfileChange/ProfileChangeSortButton.h"
#include "Scenes/MyProfile/ProfileChange/ProfileIconChangePopup.h"
#include "Scenes/MyProfile/ProfileChange/ProfileTitleChangePopup.h"
#include "Scenes/MyProfile/ProfileChange/UIOrderButton.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "engine/ui/canvas_group.h"
#include "tests/collection/MyProfileSceneFixture.h"
#include "tests/support/expect_pixel.h"
#include "tools/localserver/json_fields.h"

namespace Zavel::Scenes::MyProfile {
namespace {

using Contents::Profile::UIMyProfile;
using ProfileChange::ProfileIconChangePopup;
using ProfileChange::ProfileTitleChangePopup;
using ProfileChange::UIProfileChangeListItem;
using ProfileChange::UIProfileChangePopup;
using Zavel::Scenes::Common::Dialog::ToggleButtonGridDialog;

class ProfileChangePopupTest : public MyProfileSceneFixture {
protected:
    UIMyProfile* Page() {
        MyProfileScene* scene = Enter();
        return scene ? static_cast<UIMyProfile*>(scene->ProfileFrame()->Pages().front().Get())
                     : nullptr;
    }

    // The popup of type T its button opened, once it shows.
    template <class T>
    T* Opened(Zavel::Common::UIComponents::UIButton& button) {
        Tap(button.Owner());
        T* popup = nullptr;
        Pump([&] {
            popup = engine::SceneObject::FindFirstActive<T>();
            return popup && popup->canvasGroup->Alpha() == 1;
        });
        harness.StepFrames(2);
        return popup;
    }

    // The shown cells' ids, row by row as the player reads them.
    static std::vector<std::vector<std::string>> Rows(const UIProfileChangePopup& popup) {
        std::vector<std::vector<std::string>> rows;
        for (std::size_t i = 0; i < popup.scrollContent->ChildCount(); ++i) {
            engine::SceneObject* row = popup.scrollContent->Child(i);
            if (!row->ActiveSelf() || row->IsDestroyRequested()) {
                continue;
            }
            rows.emplace_back();
            for (auto* cell : row->GetComponentsInChildren<UIProfileChangeListItem>()) {
                rows.back().push_back(cell->EntryId());
            }
        }
        return rows;
    }
    static std::vector<std::string> Order(const UIProfileChangePopup& popup) {
        std::vector<std::string> ids;
        for (const auto& row : Rows(popup)) {
            ids.insert(ids.end(), row.begin(), row.end());
        }
        return ids;
    }

    void TapEntry(const UIProfileChangePopup& popup, const std::string& id) {
        const auto cell = popup.ShownItems().find(id);
        ASSERT_NE(cell, popup.ShownItems().end()) << id;
        Tap(cell->second->Owner());
    }
    void TapFooter(bool ok) {
        auto* footer = engine::SceneObject::FindFirstActive<Scenes::Common::Footer::Footer>();
        // The popup's footer is the newest: it sits last in the tree.
        for (auto* candidate : engine::SceneObject::FindFirstActive<UIProfileChangePopup>()
                                   ->Owner()
                                   .GetComponentsInChildren<Scenes::Common::Footer::Footer>()) {
            footer = candidate;
        }
        ASSERT_NE(footer, nullptr);
        Tap(ok ? footer->centerButton->Owner() : footer->leftButton->Owner());
        harness.StepFrames(2);
    }
    std::vector<std::string> Sent(const std::string& path, const char* field) {
        std::vector<std::string> ids;
        for (const auto& entry : server.Log().EntriesFor(path)) {
            ids.push_back(localserver::TextAt(*entry.body, field).value_or("?"));
        }
        return ids;
    }
};

TEST_F(ProfileChangePopupTest, TheIconPopupSortsFiltersAndChangesTheIconOnTheServer) {
    UIMyProfile* page = Page();
    ASSERT_NE(page, nullptr);
    auto* popup = Opened<ProfileIconChangePopup>(*page->uiPlayerIcon->changPlayerIconButton);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->GetText(), "アイコン変更");

    // Nine owned icons in rows of four. Newest first: the cards' icons, got when the player
    // got the cards, then the one of the 2nd, then those of the 1st by descending order number.
    const auto rows = Rows(*popup);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].size(), 4u);
    EXPECT_EQ(rows[1].size(), 4u);
    EXPECT_EQ(rows[2].size(), 1u);
    EXPECT_EQ(Order(*popup), (std::vector<std::string>{
                                 "p_icon_scene001", "p_icon_chara_card_001_01", "p_icon_fubo_0003",
                                 "p_icon_other_0001", "p_icon_fubo_0098", "p_icon_fubo_0002",
                                 "p_icon_fubo_0099", "p_icon_fubo_0001", "p_icon_other_0000"}));

    auto owned = std::make_unique<engine::SoftwareBackend>();
    engine::SoftwareBackend* shot = owned.get();
    engine::RenderSystem render(harness.GetRuntime(), std::move(owned));
    harness.StepFrames(1);
    shot->SaveScreenshot(::testing::TempDir() + "zavel_profile_icon_change.png");
    const engine::Vec2 last = ScreenAt(popup->ShownItems().at("p_icon_other_0000")->Owner());
    const engine::Vec2 step = ScreenAt(popup->ShownItems().at("p_icon_fubo_0002")->Owner()) -
                              ScreenAt(popup->ShownItems().at("p_icon_fubo_0098")->Owner());
    // The cell's plate left of its picture, and the empty place beside it.
    const engine::Color plate{1.0f, 0.98f, 0.92f, 1};
    const engine::Color background{0.93f, 0.95f, 1.0f, 1};
    Zavel::TestSupport::ExpectPixel(*shot, last + engine::Vec2{-60, 0}, plate, 0.02f);
    Zavel::TestSupport::ExpectPixel(*shot, last + step, background, 0.02f);

    // Character order, ascending: one-character icons by character, then those of several
    // characters, then one-character blocks by character, then the rest.
    Tap(popup->sortButtonList[1]->Owner());
    Tap(popup->orderButton->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(popup->orderButton->Order, ProfileChange::OrderType::Asc);
    EXPECT_EQ(Order(*popup), (std::vector<std::string>{
                                 "p_icon_chara_card_001_01", "p_icon_fubo_0099", "p_icon_scene001",
                                 "p_icon_fubo_0098", "p_icon_fubo_0001", "p_icon_fubo_0002",
                                 "p_icon_fubo_0003", "p_icon_other_0000", "p_icon_other_0001"}));

    // The first character alone shows its own icons only; Other alone the rest.
    const struct {
        int toggle;
        std::vector<std::string> shown;
    } filters[] = {
        {1, {"p_icon_chara_card_001_01", "p_icon_fubo_0001"}},
        {4,
         {"p_icon_chara_card_001_01", "p_icon_fubo_0099", "p_icon_scene001", "p_icon_fubo_0098",
          "p_icon_fubo_0001", "p_icon_other_0000", "p_icon_other_0001"}}};
    for (const auto& filter : filters) {
        Tap(popup->buttonFilter->Owner());
        ToggleButtonGridDialog* dialog = nullptr;
        ASSERT_TRUE(Pump([&] {
            dialog = engine::SceneObject::FindFirstActive<ToggleButtonGridDialog>();
            return dialog != nullptr;
        }));
        harness.StepFrames(10);
        Tap(dialog->ToggleButtons()[filter.toggle]->Owner());
        Tap(dialog->okButton->Owner());
        harness.StepFrames(10);
        EXPECT_EQ(Order(*popup), filter.shown) << filter.toggle;
    }

    // A choice moves the mark; OK sends it and the page shows it.
    TapEntry(*popup, "p_icon_fubo_0001");
    EXPECT_TRUE(popup->ShownItems().at("p_icon_fubo_0001")->imageIconSet->ActiveSelf());
    EXPECT_EQ(popup->ChangeSetId(), "p_icon_fubo_0001");
    TapFooter(true);
    ASSERT_TRUE(
        Pump([&] { return page->uiPlayerIcon->SelectedProfileIconId() == "p_icon_fubo_0001"; }));
    EXPECT_EQ(Sent("profile/profileIcon/change", "profileIconId"),
              std::vector<std::string>{"p_icon_fubo_0001"});

    // Opened again: on Get, Desc and All, with the page's icon marked. Unmarking sends the
    // empty id, the default icon.
    popup = Opened<ProfileIconChangePopup>(*page->uiPlayerIcon->changPlayerIconButton);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Order(*popup).size(), 9u);
    EXPECT_TRUE(popup->ShownItems().at("p_icon_fubo_0001")->imageIconSet->ActiveSelf());
    TapEntry(*popup, "p_icon_fubo_0001");
    EXPECT_EQ(popup->ChangeSetId(), "");
    TapFooter(true);
    ASSERT_TRUE(Pump([&] { return page->uiPlayerIcon->SelectedProfileIconId().empty(); }));
    EXPECT_EQ(Sent("profile/profileIcon/change", "profileIconId"),
              (std::vector<std::string>{"p_icon_fubo_0001", ""}));

    // Marking one and coming back to none sends nothing; so does the return button.
    popup = Opened<ProfileIconChangePopup>(*page->uiPlayerIcon->changPlayerIconButton);
    ASSERT_NE(popup, nullptr);
    TapEntry(*popup, "p_icon_fubo_0002");
    TapEntry(*popup, "p_icon_fubo_0002");
    TapFooter(true);
    popup = Opened<ProfileIconChangePopup>(*page->uiPlayerIcon->changPlayerIconButton);
    ASSERT_NE(popup, nullptr);
    TapEntry(*popup, "p_icon_fubo_0002");
    TapFooter(false);
    harness.StepFrames(10);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<ProfileIconChangePopup>(), nullptr);
    EXPECT_EQ(server.Log().EntriesFor("profile/profileIcon/change").size(), 2u);
    EXPECT_EQ(page->uiPlayerIcon->SelectedProfileIconId(), "");
}

TEST_F(ProfileChangePopupTest, TheTitlePopupNamesWhereATitleWasEarnedAndChangesIt) {
    UIMyProfile* page = Page();
    ASSERT_NE(page, nullptr);
    auto* popup = Opened<ProfileTitleChangePopup>(*page->uiProfileTitle->changeProfileTitleButton);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->titleText->GetText(), "称号変更");
    EXPECT_EQ(Order(*popup),
              (std::vector<std::string>{"G_profile_title_0002", "G_profile_title_0001"}))
        << "the newest first";
    auto* earned = dynamic_cast<ProfileChange::ProfileTitleChangeListItem*>(
        popup->ShownItems().at("G_profile_title_0002").Get());
    ASSERT_NE(earned, nullptr);
    EXPECT_EQ(earned->textTitleText->GetText(), "第一部 第一章 アカネ");
    EXPECT_EQ(earned->textDetailText->GetText(), "第一章の主役");

    // Character order: the title with a character first, whichever the direction.
    Tap(popup->sortButtonList[1]->Owner());
    harness.StepFrames(2);
    EXPECT_TRUE(popup->sortButtonList[1]->isSelectImage->ActiveSelf());
    EXPECT_FALSE(popup->sortButtonList[0]->isSelectImage->ActiveSelf());
    EXPECT_EQ(Order(*popup),
              (std::vector<std::string>{"G_profile_title_0001", "G_profile_title_0002"}))
        << "descending: the one without a character first";
    Tap(popup->orderButton->Owner());
    harness.StepFrames(2);
    EXPECT_EQ(Order(*popup),
              (std::vector<std::string>{"G_profile_title_0002", "G_profile_title_0001"}));

    TapEntry(*popup, "G_profile_title_0002");
    TapFooter(true);
    ASSERT_TRUE(Pump(
        [&] { return page->uiProfileTitle->SelectedProfileTitleId() == "G_profile_title_0002"; }));
    EXPECT_EQ(page->uiProfileTitle->profileTitleText->GetText(), "第一章の主役");
    EXPECT_EQ(Sent("profile/profileTitle/change", "profileTitleId"),
              std::vector<std::string>{"G_profile_title_0002"});
}

TEST_F(ProfileChangePopupTest, TheFilterKeepsAllExclusiveAndCancelKeepsThePopupsFilter) {
    UIMyProfile* page = Page();
    ASSERT_NE(page, nullptr);
    auto* popup = Opened<ProfileIconChangePopup>(*page->uiPlayerIcon->changPlayerIconButton);
    ASSERT_NE(popup, nullptr);
    Tap(popup->buttonFilter->Owner());
    ToggleButtonGridDialog* dialog = nullptr;
    ASSERT_TRUE(Pump([&] {
        dialog = engine::SceneObject::FindFirstActive<ToggleButtonGridDialog>();
        return dialog != nullptr;
    }));
    harness.StepFrames(10);
    const auto& toggles = dialog->ToggleButtons();
    ASSERT_EQ(toggles.size(), 5u) << "All, three characters, Other";
    EXPECT_EQ(toggles[0]->label->GetText(), "すべて");
    EXPECT_EQ(toggles[1]->label->GetText(), "アカネ");
    EXPECT_EQ(toggles[4]->label->GetText(), "その他");
    // All, the three characters, Other after each tap.
    const struct {
        int tap;
        std::vector<bool> on;
    } taps[] = {{1, {false, true, false, false, false}},  // a character turns All off
                {2, {false, true, true, false, false}},
                {1, {false, false, true, false, false}},  // another stays on
                {2, {true, false, false, false, false}},  // the last one off turns All on
                {0, {true, false, false, false, false}},  // All stays on
                {4, {false, false, false, false, true}},
                {0, {true, false, false, false, false}}};  // All clears the rest
    for (const auto& step : taps) {
        Tap(toggles[step.tap]->Owner());
        std::vector<bool> on;
        for (const auto* toggle : toggles) {
            on.push_back(toggle->IsSelected);
        }
        EXPECT_EQ(on, step.on) << "after tapping " << step.tap;
    }
    Tap(toggles[3]->Owner());
    Tap(dialog->cancelButton->Owner());
    harness.StepFrames(10);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<ToggleButtonGridDialog>(), nullptr);
    EXPECT_EQ(Order(*popup).size(), 9u) << "the popup keeps All";
}

TEST_F(ProfileChangePopupTest, ACurrentIconThePlayerDoesNotOwnCountsAsNone) {
    UIMyProfile* page = Page();
    ASSERT_NE(page, nullptr);
    // Another card's icon, which this player has not got.
    page->uiPlayerIcon->Init("p_icon_chara_card_002_01", nullptr);
    auto* popup = Opened<ProfileIconChangePopup>(*page->uiPlayerIcon->changPlayerIconButton);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ChangeSetId(), "");
    TapEntry(*popup, "p_icon_fubo_0002");
    EXPECT_EQ(popup->ChangeSetId(), "p_icon_fubo_0002");
    TapEntry(*popup, "p_icon_fubo_0002");
    TapFooter(true);
    harness.StepFrames(10);
    EXPECT_EQ(engine::SceneObject::FindFirstActive<ProfileIconChangePopup>(), nullptr);
    EXPECT_TRUE(server.Log().EntriesFor("profile/profileIcon/change").empty());
}

}  // namespace
}  // namespace Zavel::Scenes::MyProfile
