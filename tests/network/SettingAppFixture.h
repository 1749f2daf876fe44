/*
 * Brings a test from start-up to an open settings scene, then gives it helpers to tap and read
 * what is there. Construction boots to the title, registers a player and shelves the templates.
 * OpenSettings() then builds a small home screen, taps its settings button and waits for the scene
 * to finish loading. The remaining helpers look the live scene up again on each call instead of
 * keeping pointers, so they need OpenSettings() to have succeeded first.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>

#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Footer/Footer.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "Scenes/Setting/Menu/SettingMenuViewController.h"
#include "Scenes/Setting/Menu/UISettingMenuItem.h"
#include "Scenes/Setting/SettingSceneController.h"
#include "engine/storage/files.h"
#include "engine/ui/graphic_raycaster.h"
#include "tests/chrome/ChromeFixture.h"
#include "tests/network/TitleAppFixture.h"
#include "tests/support/bundle_shelf.h"

namespace Zavel::TestSupport {

// A signed-in player on a home screen (the AreaMap stand-in under the header's button row),
// with the settings' downloaded templates on the shelf, who opens the settings by tapping the
// row's settings button.
class SettingAppFixture : public TitleAppFixture {
protected:
    using AssetBundleItem = Scenes::Common::Dialog::AssetBundleItem;
    using Controller = Scenes::Setting::SettingSceneController;
    using MenuController = Scenes::Setting::Menu::SettingMenuViewController;
    using Item = Scenes::Setting::Menu::UISettingMenuItem;

    // Both constructors do the set-up in their bodies, because prepare() needs the base fixture
    // and the shelf member, which are fully constructed by then.
    SettingAppFixture() { prepare(); }
    // The options are moved into the base, so they are spent by the time the body runs and must
    // not be read there.
    explicit SettingAppFixture(localserver::ServerOptions options)
        : TitleAppFixture(std::move(options)) {
        prepare();
    }

    // Booting comes first, since registering works on the running title, and the templates are on
    // the shelf before any test body can call OpenSettings().
    void prepare() {
        BootToTheTitle();
        Register();
        // The list covers the settings' own pages and dialogs and also the shared header, outside
        // button and footer. OpenSettings() instantiates the outside button itself, and TapBack()
        // relies on the footer. A test that reaches a page with a further downloaded template
        // needs that item added here.
        for (AssetBundleItem item : {
                 AssetBundleItem::Scenes__Setting__UITemplates__Setting,
                 AssetBundleItem::Scenes__Setting__UITemplates__SettingSound,
                 AssetBundleItem::Scenes__Setting__UITemplates__Balance,
                 AssetBundleItem::Scenes__Setting__UITemplates__Contract,
                 AssetBundleItem::Scenes__Setting__UITemplates__Rights,
                 AssetBundleItem::Scenes__Setting__UITemplates__HelpMenu,
                 AssetBundleItem::Scenes__Setting__UITemplates__GachaHistory,
                 AssetBundleItem::Scenes__Setting__UITemplates__PushNotification,
                 AssetBundleItem::Scenes__Setting__Dialogs__Inquiry__UITemplates__InquiryDialog,
                 AssetBundleItem::
                     Scenes__Setting__Dialogs__DownloadGauge__UITemplates__DownloadGauge,
                 AssetBundleItem::Scenes__Common__Header__UITemplates__Header,
                 AssetBundleItem::Scenes__Common__Header__UITemplates__HeaderOutsideButton,
                 AssetBundleItem::Scenes__Common__Footer__UITemplates__Footer,
             }) {
            // The shelf entry is filed under AssetPath(item), the same mapping OpenSettings() uses
            // to ask for the button row, so both sides agree on the path without spelling it out.
            chrome_test::ChromeFixture::ShelveTemplate(shelf,
                                                       Scenes::Common::Dialog::AssetPath(item));
        }
    }

    // Goes home and taps the settings button beside the header.
    void OpenSettings() {
        // The ASSERT macros below return from this helper only, not from the test that called it.
        // After a failure here the test body carries on unless it checks for one, for example with
        // HasFatalFailure().
        Scenes::SceneManager::Instance()->LoadScene(Scenes::SceneBuildIndex::AreaMap);
        ASSERT_TRUE(StepUntilScene(Scenes::SceneBuildIndex::AreaMap));
        // The canvas is created only after the home scene is active and has finished loading, so
        // that it belongs to that scene and not to the one being left.
        engine::SceneObject* canvas =
            Scenes::SceneCanvas::Create("HomeCanvas", Scenes::SceneCamera::Create({0, 0, 0, 1}));
        // Tap() works on a screen point, not on a button object, so the canvas needs a raycaster
        // for its graphics to be hit.
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* row =
            harness.GetRuntime()
                .Templates()
                .Instantiate<Scenes::Common::Header::HeaderOutsideButton>(
                    Scenes::Common::Dialog::AssetPath(
                        AssetBundleItem::Scenes__Common__Header__UITemplates__HeaderOutsideButton),
                    canvas, false);
        // Stops here if the template gave no row, since the next lines dereference it.
        ASSERT_NE(row, nullptr);
        // The callback counts its run before it asks for the home scene, so a test can tell a
        // return through this row from reaching AreaMap in another way: after one such return the
        // count is 1. It captures the fixture by pointer and therefore must not run after the
        // fixture is gone.
        row->Initialize(false, false, false, 0, true, false, [this] {
            ++returns;
            Scenes::SceneManager::Instance()->LoadScene(Scenes::SceneBuildIndex::AreaMap);
        });
        harness.StepFrames(2);
        // The tap point is worked out after the two frames, from where the button stands by then,
        // and not from its position at creation.
        Tap(ScreenCentreOf(row->settingButton->Owner()));
        // This wait has to pump and not merely step, because the tap sets off a request whose
        // answer must arrive before the scene starts to load.
        ASSERT_TRUE(PumpUntilScene(Scenes::SceneBuildIndex::Setting));
        // The helpers below dereference Settings() without a check, so its presence is settled
        // here once.
        ASSERT_NE(Settings(), nullptr);
    }

    // Both conditions are needed: a scene can already be the active one while loading is still
    // going on, and tapping then would be too early.
    bool StepUntilScene(Scenes::SceneBuildIndex scene) {
        return StepUntilLoaded(harness, [scene] {
            auto* scenes = Scenes::SceneManager::Instance();
            return scenes->ActiveScene() == scene && !scenes->IsSceneLoading();
        });
    }
    // The request's answer comes in real time; the scene's loads and fade then need frames.
    bool PumpUntilScene(Scenes::SceneBuildIndex scene) {
        // Real-time waiting ends as soon as any load is under way. The check for an already active
        // target covers a load that began and ended between two looks. Which scene is loading
        // isn't tested here; a load of the wrong one passes this step and then fails in
        // StepUntilScene().
        if (!Pump([scene] {
                auto* scenes = Scenes::SceneManager::Instance();
                return scenes->IsSceneLoading() || scenes->ActiveScene() == scene;
            })) {
            // If no load ever starts, the result is false at once, without spending a second wait
            // on frames.
            return false;
        }
        return StepUntilScene(scene);
    }

    // Null when no settings scene is active, as before OpenSettings() or after returning home.
    // Don't hold the pointer across a scene change.
    static Controller* Settings() { return engine::SceneObject::FindFirstActive<Controller>(); }
    // Also while a page hides it.
    static MenuController* MenuView() { return Settings()->menuController.Get(); }
    std::string TitleBar() const { return Settings()->titleText->GetViewText(); }

    // Takes a pointer to the view's member instead of an item, so the caller names which entry to
    // tap and the object is fetched from the current menu at the moment of the tap. The menu must
    // be showing, because the tap lands on a screen position and not on the item itself.
    void TapItem(engine::Ref<Item> Scenes::Setting::Menu::UISettingMenuView::*item) {
        Tap(ScreenCentreOf(((*MenuView()->menuView).*item)->Owner()));
    }
    void TapBack() {
        // Guards the footer reference before it is followed; the settings scene itself must
        // already be there for this check to run.
        ASSERT_TRUE(Settings()->footer);
        Tap(ScreenCentreOf(Settings()->footer->leftButton->Owner()));
    }
    template <class T>
    static T* Find() {
        return engine::SceneObject::FindFirstActive<T>();
    }

    // Held by the fixture so that the shelved templates last for the whole test; as a derived
    // member it is destroyed before the base fixture.
    BundleShelf shelf;
    // Starts from zero for each test, since googletest builds a new fixture object every time, and
    // goes up only in the row's callback in OpenSettings().
    int returns = 0;
};

}  // namespace Zavel::TestSupport
