/*
 * Boots an app that can reach the profile and the deck edit screen behind it, and gives tests one
 * call to get there. Construction registers the scenes and fills the shelf first, then registers,
 * boots and steps two frames; Enter relies on all of that. The constructor, Enter and the tests
 * share the shelf and the count of returns, while the server, the taps and the pumping come from
 * the base fixture.
 */
#pragma once

// The profile scene against the local server, entered as the home enters it: the footer
// menu's profile button. Its templates, and those of the dialogs and popups it opens, are on
// the shelf.
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/FooterMenu.h"
#include "Scenes/DeckEdit/DeckEditScene.h"
#include "Scenes/MyProfile/MyProfileScene.h"
#include "Scenes/SceneManager.h"
#include "Scenes/StandInScenes.h"
#include "engine/core/scene_object.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/network/LocalServerFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::Scenes::MyProfile {

// Inline, so that each source including this header shares one definition.
inline constexpr int kMenuOpenFrames = 40;
inline constexpr int kSettleFrames = 60;

class MyProfileSceneFixture : public Zavel::TestSupport::LocalServerFixture {
protected:
    MyProfileSceneFixture() {
        using Item = Zavel::Scenes::Common::Dialog::AssetBundleItem;
        PrepareAppInBareScene();
        MyProfileScene::Register(harness.GetRuntime().Scenes());
        // The support card is changed on the deck edit screen, so the real scene and its templates
        // are needed too.
        DeckEdit::DeckEditScene::Register(harness.GetRuntime().Scenes());
        StandInScenes::Register(harness.GetRuntime().Scenes());
        for (
            const auto item :
            {Item::Scenes__Common__FooterMenu__UITemplates__FooterMenu,
             Item::Scenes__Common__Footer__UITemplates__Footer,
             Item::Scenes__Common__Header__UITemplates__Header,
             Item::Scenes__MyProfile__ProfileFrame__UITemplates__ProfileFrame,
             Item::Scenes__MyProfile__ProfileMyself__UITemplates__ProfileMyself,
             Item::Scenes__MyProfile__ProfilePlayData__UITemplates__ProfilePlayData,
             Item::Scenes__MyProfile__ProfileIconChange__UITemplates__ProfileIconChange,
             Item::Scenes__MyProfile__ProfileLinesChange__UITemplates__ProfileLinesChange,
             Item::
                 Scenes__Common__Dialog__ToggleButtonGridDialog__UITemplates__ToggleButton3ColGridDialog,
             Item::Scenes__DeckEdit__UITemplates__DeckSettingView,
             Item::Scenes__Common__DeckEdit__UITemplates__UIDeckEditBackground,
             Item::Scenes__DeckEdit__UITemplates__CharaCardSettingView,
             Item::Scenes__DeckEdit__ExtraFooterButton__UITemplates__UIDeckEditExtraFooterButton}) {
            chrome_test::ChromeFixture::ShelveTemplate(
                shelf, Zavel::Scenes::Common::Dialog::AssetPath(item));
        }
        Register();
        harness.Boot();
        harness.StepFrames(2);
    }

    // From the footer menu's profile button, as the home opens it.
    MyProfileScene* Enter() {
        // The second argument is the way back that the profile's footer is expected to call; each
        // call adds one to `returns`.
        auto* menu = Common::Footer::FooterMenu::Open(
            {}, [this] { ++returns; }, nullptr, nullptr);
        harness.StepFrames(kMenuOpenFrames);
        Tap(menu->profileButton->Owner());
        // Null on a scene that never opens, so callers assert on the result before they use it.
        if (!PumpUntilSceneOpen(SceneBuildIndex::MyProfile)) {
            return nullptr;
        }
        harness.StepFrames(kSettleFrames);
        return engine::SceneObject::FindFirstActive<MyProfileScene>();
    }

    Zavel::TestSupport::BundleShelf shelf;
    // Must be 1 after a single way out, however often the profile was reloaded in between.
    int returns = 0;
};

}  // namespace Zavel::Scenes::MyProfile
