/*
 * Runs the settings menu: a tap on a row passes an action lock, then opens a page, a dialog or the
 * voice data download. Initialize builds the map of wrapped actions and gives it to menuView, so
 * control comes back later through those closures. executeFunction takes the lock, and endFunction
 * releases it when the page, dialog or download calls back. The closures capture an engine::Ref
 * rather than a bare this, since they may fire after the menu is gone.
 */
#include "Scenes/Setting/Menu/SettingMenuViewController.h"

#include <utility>

#include "Scenes/SceneManager.h"
#include "Scenes/Setting/Balance/BalanceController.h"
#include "Scenes/Setting/Contract/ContractController.h"
#include "Scenes/Setting/Dialogs/AccountMigrationPasswordSettingDialog.h"
#include "Scenes/Setting/Dialogs/AccountMigrationSettingDialog.h"
#include "Scenes/Setting/Dialogs/AccountMigrationStartSettingDialog.h"
#include "Scenes/Setting/Dialogs/InquiryDialog.h"
#include "Scenes/Setting/GachaHistory/GachaHistoryController.h"
#include "Scenes/Setting/HelpMenu/HelpMenuController.h"
#include "Scenes/Setting/PushNotice/PushNoticeController.h"
#include "Scenes/Setting/Rights/RightsController.h"
#include "Scenes/Setting/Sound/SoundSettingController.h"
#include "Scenes/Title/SupportPage.h"

namespace Zavel::Scenes::Setting::Menu {

using Zavel::Common::Network::Http::Protocol::SettingInfoResponse;

// Overwrites the data, lock and actions of an earlier call, then reports this menu as the current
// view if a callback was given.
void SettingMenuViewController::Initialize(SettingInfoResponse info, OnViewCreated onCreated) {
    settingInfo = std::move(info);
    onViewCreated = std::move(onCreated);
    migrationNumber = settingInfo.migrationId;
    isExecuteFunction = false;

    engine::Ref<SettingMenuViewController> self(this);
    // Every row's action is wrapped in this, so whatever it starts has to reach endFunction before
    // another row can run.
    auto locked = [self](std::function<void()> action) {
        return [self, action = std::move(action)] {
            if (self) {
                self->executeFunction(action);
            }
        };
    };
    // Takes a pointer to member, so the URL is read from settingInfo at tap time:
    // &SettingInfoResponse::feedbackURL selects the feedback one.
    auto inquiry = [self](std::string SettingInfoResponse::*url) {
        return [self, url] {
            if (self) {
                self->openInquiry(self->settingInfo.*url);
            }
        };
    };
    // Adapts a page class's static Create to a function without arguments; executeCreateAction
    // supplies the checker, parent and callbacks.
    auto page = [self](CreatePage create) {
        return [self, create = std::move(create)] {
            if (self) {
                self->executeCreateAction(create);
            }
        };
    };
    buttonActions = {
        {SettingButtonAction::VoiceDataDownload,
         locked(bind(&SettingMenuViewController::downloadVoiceData))},
        {SettingButtonAction::HelpMenu, locked(page(&HelpMenu::HelpMenuController::Create))},
        {SettingButtonAction::GachaHitory,
         locked(page(&GachaHistory::GachaHistoryController::Create))},
        {SettingButtonAction::PushNotice, locked(page(&PushNotice::PushNoticeController::Create))},
        {SettingButtonAction::SoundSetting, locked(page(&Sound::SoundSettingController::Create))},
        {SettingButtonAction::Migration, locked(bind(&SettingMenuViewController::openMigration))},
        {SettingButtonAction::Inquiries, locked(inquiry(&SettingInfoResponse::inquiryURL))},
        {SettingButtonAction::Feedback, locked(inquiry(&SettingInfoResponse::feedbackURL))},
        {SettingButtonAction::DatalossInquiries,
         locked(inquiry(&SettingInfoResponse::dataLostInquiryURL))},
        {SettingButtonAction::Balance, locked(page(&Balance::BalanceController::Create))},
        {SettingButtonAction::Contract, locked(page(&Contract::ContractController::Create))},
        {SettingButtonAction::Rights, locked(page(&Rights::RightsController::Create))},
    };
    // The map must be complete here, because the view looks up its actions during this call.
    menuView->Initialize(buttonActions);
    if (onViewCreated) {
        onViewCreated(this);
    }
}

std::function<void()> SettingMenuViewController::bind(
    void (SettingMenuViewController::*handler)()) {
    engine::Ref<SettingMenuViewController> self(this);
    return [self, handler] {
        if (self) {
            ((*self).*handler)();
        }
    };
}

void SettingMenuViewController::executeFunction(const std::function<void()>& action) {
    // A second tap while an action runs is dropped, not queued.
    if (isExecuteFunction) {
        return;
    }
    // Set before the call: an action that ends at once clears the flag inside action(), and
    // setting it afterwards would leave the menu locked.
    isExecuteFunction = true;
    action();
}

void SettingMenuViewController::endFunction() {
    isExecuteFunction = false;
}

void SettingMenuViewController::executeCreateAction(const CreatePage& create) {
    // Kept in a member because create receives only a raw pointer. The lock stops another page
    // from replacing the checker until endFunction has run.
    pageChecker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    engine::Ref<SettingMenuViewController> self(this);
    create(
        pageChecker.get(), Owner().Parent(),
        [self](SettingViewControllerBase* view) {
            // The new page is announced through the same callback that announced the menu.
            if (self && self->onViewCreated) {
                self->onViewCreated(view);
            }
        },
        bind(&SettingMenuViewController::endFunction));
}

void SettingMenuViewController::downloadVoiceData() {
    engine::Ref<SettingMenuViewController> self(this);
    // The first callback refreshes the row before unlocking, and the last one only unlocks. The
    // middle one leaves for the title scene without releasing the lock.
    downloader->LoadAssetBundle(
        [self] {
            if (self) {
                self->menuView->UpdateVoiceDataDownloadObject();
                self->endFunction();
            }
        },
        [] { SceneManager::Instance()->LoadScene(SceneBuildIndex::Title); },
        bind(&SettingMenuViewController::endFunction));
}

// The URL is taken by value and moved into the dialog's callback, so opening the support page does
// not depend on settingInfo or on this menu.
void SettingMenuViewController::openInquiry(std::string url) {
    Dialogs::InquiryDialog::Create(
        [url = std::move(url)] { Zavel::Scenes::Title::OpenSupportPage(url); },
        bind(&SettingMenuViewController::endFunction));
}

// Without a stored id the flow runs from the start dialog through the password dialog to the id
// display; with one it goes straight to the display.
void SettingMenuViewController::openMigration() {
    if (migrationNumber.empty()) {
        openAccountMigrationStartSettingDialog();
    } else {
        showMigrationNumber(migrationNumber);
    }
}

void SettingMenuViewController::openAccountMigrationStartSettingDialog() {
    // Cleared before the dialog opens, so after leaving the flow here the next tap on the
    // migration row begins at the start dialog again.
    migrationNumber.clear();
    engine::Ref<SettingMenuViewController> self(this);
    Dialogs::AccountMigrationStartSettingDialog::Create(
        [self] {
            if (!self) {
                return;
            }
            // Opens under the lock taken by the original tap; nothing releases it between the two
            // dialogs.
            Dialogs::AccountMigrationPasswordSettingDialog::Create(
                [self](const std::string& id) {
                    if (self) {
                        self->showMigrationNumber(id);
                    }
                },
                self->bind(&SettingMenuViewController::endFunction));
        },
        bind(&SettingMenuViewController::endFunction));
}

void SettingMenuViewController::showMigrationNumber(const std::string& id) {
    // Stored so that a later tap shows this id again without the password step. When openMigration
    // calls, id refers to this very member and the assignment changes nothing.
    migrationNumber = id;
    Dialogs::AccountMigrationSettingDialog::Create(
        bind(&SettingMenuViewController::openAccountMigrationStartSettingDialog),
        bind(&SettingMenuViewController::endFunction), id);
}

// Both references must follow the copy, or its actions would drive the template's view and
// downloader.
void SettingMenuViewController::OnCloned(const engine::CloneMap& map) {
    menuView = map.Remap(menuView);
    downloader = map.Remap(downloader);
}

}  // namespace Zavel::Scenes::Setting::Menu
