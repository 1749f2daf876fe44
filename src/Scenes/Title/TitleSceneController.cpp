/*
 * Takes the player from the title to the introduction or the area map. OnStart locks input and
 * asks for the title info; its answer passes the maintenance, update and review checks before
 * activateTitleScene opens the screen to taps. Each tap on the open title goes to onTouchToStart,
 * where titleInfoRequestStatus and titleLoginStatus choose between asking again, logging in and
 * moving on. Login leads through license consent and the bundle download to the nickname and the
 * next scene. Input is locked while a step runs, so a path that returns to the title has to call
 * setTouchActive(true).
 */
#include "Scenes/Title/TitleSceneController.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "App/ZavelAppController.h"
#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/InAppPurchase/InAppPurchaseAccessor.h"
#include "Common/Json/EnumNames.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/AreaMapInfoResponse.h"
#include "Common/Network/Http/Protocol/IntroductionRequest.h"
#include "Common/Network/Http/Protocol/IntroductionResponse.h"
#include "Common/Network/Http/Protocol/IntroductionSaveRequest.h"
#include "Common/Network/Http/Protocol/IntroductionSaveResponse.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/Network/Http/Protocol/UserFirstRequest.h"
#include "Common/Network/Http/Protocol/UserFirstResponse.h"
#include "Common/Network/Http/Protocol/UserRegistrationRequest.h"
#include "Common/Network/Http/Protocol/UserRegistrationResponse.h"
#include "Common/Resource/ResourceItem.h"
#include "Common/Resource/ResourceLoader.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/User/UserManager.h"
#include "Scenes/AreaMap/AreaMapReturn.h"
#include "Scenes/Common/Dialog/ChangeNickNameDialog.h"
#include "Scenes/Introduction/IntroductionDataPack.h"
#include "Scenes/SceneManager.h"
#include "Scenes/Shop/FuboGemShopManager.h"
#include "Scenes/Title/Dialog/AccountMigrationDialog.h"
#include "Scenes/Title/Dialog/LicenseAgreeConfirmDialog.h"
#include "Scenes/Title/StorePage.h"
#include "Scenes/Title/SupportPage.h"
#include "engine/core/scene_object.h"
#include "engine/device/application.h"

namespace Zavel::Scenes::Title {

namespace {
using namespace Zavel::Common::Network::Http;
using Zavel::Common::Data::GlobalDataManager;
using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::SystemDialog;
using Zavel::Common::Loading::ScreenLoading::Pattern;
using Zavel::Common::Loading::ScreenLoading::ScreenLoadingParameter;
using Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress;
using Zavel::Common::SavePrefs::SaveKey;
using Zavel::Common::SavePrefs::SavePrefs;
using Zavel::Common::Sounds::InBuildSoundCueName;
using Zavel::Common::Sounds::SoundManager;
using Zavel::Common::User::UserManager;
using Self = engine::Ref<TitleSceneController>;

std::string message(const char* id) {
    return Zavel::Common::Master::MasterManager::Instance().GetMessageMasterText(id);
}

// Whether nothing but white space is left after trimming (ASCII and the ideographic space).
bool isBlank(std::string text) {
    constexpr std::string_view ideographicSpace = "\xE3\x80\x80";
    // The ideographic space takes three bytes, and find_first_not_of below compares single bytes,
    // so it is erased as a whole sequence first. A name of one such space between two blanks
    // becomes two blanks and counts as blank; a blank followed by "a" does not.
    for (std::size_t at; (at = text.find(ideographicSpace)) != std::string::npos;) {
        text.erase(at, ideographicSpace.size());
    }
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

void loadTitleAgain(Pattern loading) {
    SceneManager::Instance()->LoadScene(SceneBuildIndex::Title, nullptr,
                                        Zavel::Common::Transition::Pattern::Fade,
                                        ScreenLoadingParameter(loading));
}
}  // namespace

// Covers the references set by the template. openingPlayer is left out because OnStart looks it up
// on this component's own object, and the dialog references are filled only while the title runs.
void TitleSceneController::OnCloned(const engine::CloneMap& map) {
    touchPanel = map.Remap(touchPanel);
    toInquiryButton = map.Remap(toInquiryButton);
    accountMigrationButton = map.Remap(accountMigrationButton);
    cacheClearButton = map.Remap(cacheClearButton);
    animationController = map.Remap(animationController);
    assetBundleDownloder = map.Remap(assetBundleDownloder);
    appVersionText = map.Remap(appVersionText);
}

void TitleSceneController::OnStart() {
    // Looked up before the first setTouchActive call, which also switches the opening player.
    openingPlayer = Owner().GetComponent<OpeningPlayer>();
    setTouchActive(false);
    setActiveAllButtons(false);
    Self self(this);
    if (accountMigrationButton) {
        // This button needs nothing from the server, so its action is set once here; the button
        // stays hidden until activateTitleScene shows it.
        accountMigrationButton->SetOnClickAction([self] {
            if (self) {
                self->openAccountMigration();
            }
        });
    }
    // None means that no title info has been applied and no request has failed yet; the error
    // callback in requestTitleInfo relies on it.
    titleInfoRequestStatus = TitleInfoRequestStatus::None;
    if (appVersionText) {
        appVersionText->SetText("Ver" + std::string(engine::Application::Version()));
    }
    auto request = [self] {
        if (self) {
            self->requestTitleInfo();
        }
    };
    // The request waits for the start animation, or goes out at once when there is no controller.
    if (animationController) {
        animationController->PlayStartAnimation(request);
    } else {
        request();
    }
}

// Input stays locked while the dialog is open. The first callback goes straight on to a login, and
// the second hands input back to the title.
void TitleSceneController::openAccountMigration() {
    setTouchActive(false);
    Self self(this);
    Dialog::AccountMigrationDialog::Create(
        [self] {
            if (self) {
                // Replaces a possible LoginSuccess, with which onTouchToStart would skip the login
                // and go on with the session from before the migration.
                self->titleLoginStatus = TitleLoginStatus::ReLogin;
                self->onTouchToStart();
            }
        },
        [self] {
            if (self) {
                self->setTouchActive(true);
            }
        });
}

// Runs at the start, on a tap after a failure or during maintenance, and once more when the review
// flag has just been set. An error unlocks input only after the player closes the message.
void TitleSceneController::requestTitleInfo() {
    // No id is claimed before one is stored.
    Protocol::TitleInfoRequest request(SavePrefs::Get<std::string>(SaveKey::DeviceId), "android",
                                       std::string(engine::Application::Version()));
    RequestOption option;
    Self self(this);
    option.ErrorCallback = [self] {
        SystemDialog::CreateOkDialog(TitleInfoErrorText, [self] {
            if (!self) {
                return;
            }
            // After a first failure activateTitleScene has not run, so the prompt and the tap
            // action are set up here. The status is also still None after a maintenance answer,
            // and then this action replaces the maintenance one. Once the status is Error, a
            // further failure finds the action already in place.
            if (self->titleInfoRequestStatus == TitleInfoRequestStatus::None) {
                if (self->animationController) {
                    self->animationController->PlayTapToStartAnimation();
                }
                if (self->touchPanel) {
                    self->touchPanel->SetClickAction([self](const auto&) {
                        if (self) {
                            self->onTouchToStart();
                        }
                    });
                }
            }
            self->setTouchActive(true);
            // With Error stored, the next onTouchToStart sends the request again, and
            // titleInfoApplied can tell that a tap is behind the answer.
            self->titleInfoRequestStatus = TitleInfoRequestStatus::Error;
        });
    };
    HttpManager::SendRequest<Protocol::TitleInfoRequest, Protocol::TitleInfoResponse>(
        request,
        [self](const Protocol::TitleInfoResponse& response) {
            if (self) {
                self->responsedTitleInfoProcess(response);
            }
        },
        std::move(option));
}

void TitleSceneController::responsedTitleInfoProcess(const TitleInfoResponse& response) {
    // The dialogs and the store binding below answer after this call has returned, so they share
    // one copy of the response instead of the caller's reference.
    auto answer = std::make_shared<const TitleInfoResponse>(response);
    Self self(this);
    // Maintenance ends the processing here: messages, items and versions are not taken over, and
    // the status does not become Success, so no tap can reach the login.
    if (answer->maintenanceInfo) {
        SystemDialog::CreateOkDialog(answer->maintenanceInfo->dialogText.c_str(), [self, answer] {
            if (self) {
                self->activateTitleScene(*answer);
            }
        });
        return;
    }
    // Merged before the update dialogs below, which look their texts up by message id.
    if (answer->msgMast) {
        Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(*answer->msgMast);
    }
    auto& global = GlobalDataManager::Instance();
    if (answer->commonItemDefinition) {
        global.SetGetDisplayItemDatas(*answer->commonItemDefinition);
    }
    // The rest, once an optional update has been answered.
    auto goOn = [self, answer] {
        if (!self) {
            return;
        }
        auto& data = GlobalDataManager::Instance();
        const auto& version = answer->clientVersionData;
        // The second condition prevents a loop: the first review answer sets the flag and asks
        // again, and the next one finds the flag set and passes.
        if (version && version->isApplicationReviewVersion && !data.IsReviewVersion()) {
            // Once set, the review flag stays for the process; the next ask goes to the
            // review server and this answer is dropped.
            data.SetIsReviewVersion(true);
            self->requestTitleInfo();
            return;
        }
        // The store binds now and its product details fill the accessor's cache, so the shop
        // has them later; the title waits for the binding only, and the accessor gives a bind
        // that never answers up. Without a supporting store there is nobody to ask.
        Zavel::Common::InAppPurchase::InAppPurchaseAccessor::Create(
            [self, answer](Zavel::Common::InAppPurchase::InAppPurchaseAccessor* accessor) {
                // This comes before the test of `self`, so the product details are requested even
                // when the title has gone in the meantime.
                if (!answer->productIdList.empty() && accessor->IsSupport()) {
                    accessor->GetProductDataList(answer->productIdList, nullptr);
                }
                if (self) {
                    self->titleInfoApplied(*answer);
                }
            });
    };
    const auto& version = answer->clientVersionData;
    // With a new version, a forced update ends in showForcedUpdate and never reaches goOn. An
    // optional one reaches goOn with either button, and Yes opens the store page first. Without a
    // new version goOn runs directly.
    if (version && version->isExistApplicationNewVersion) {
        if (version->isApplicationForceUpdate) {
            showForcedUpdate();
            return;
        }
        SystemDialog::CreateYesNoDialogFromMessageMasterId(
            "G_update_dialog_001",
            [goOn] {
                StorePage::Open();
                goOn();
            },
            goOn);
        return;
    }
    goOn();
}

void TitleSceneController::titleInfoApplied(const TitleInfoResponse& response) {
    if (const auto& version = response.clientVersionData) {
        // loadAssetBundle reads this version and hash later, so they have to be stored before a
        // tap can start the login.
        GlobalDataManager::Instance().SetLatestAssetBundleVersionData(
            version->latestAssetBundleVersion, version->latestAssetBundleHash);
    }
    activateTitleScene(response);
    // The old status is kept because the next line overwrites it, and the test below still needs
    // it.
    const TitleInfoRequestStatus previous = titleInfoRequestStatus;
    // Set before onTouchToStart, which would otherwise see a status other than Success and send
    // the request once more.
    titleInfoRequestStatus = TitleInfoRequestStatus::Success;
    if (previous == TitleInfoRequestStatus::Error) {
        // The player already tapped to retry.
        onTouchToStart();
    }
}

// Closing the message opens the store page and shows the same message again, so the player cannot
// get past it while the title exists. Input is not unlocked on this path.
void TitleSceneController::showForcedUpdate() {
    Self self(this);
    SystemDialog::CreateOkDialogFromMessageMasterId("G_update_dialog_001", [self] {
        StorePage::Open();
        if (self) {
            self->showForcedUpdate();
        }
    });
}

void TitleSceneController::activateTitleScene(const TitleInfoResponse& response) {
    // Without URL data the address stays empty; the button still works, and OpenSupportPage then
    // tells the player that no address has come.
    const std::string inquiry = response.urlData ? response.urlData->inquiryURL : "";
    Self self(this);
    if (toInquiryButton) {
        toInquiryButton->SetOnClickAction([inquiry] { OpenSupportPage(inquiry); });
    }
    if (cacheClearButton) {
        cacheClearButton->SetOnClickAction([self] {
            if (self) {
                // Locked while the question is open; its cancel button or the end of clearCache
                // unlocks it again.
                self->setTouchActive(false);
                self->createClearCacheDialog();
            }
        });
    }
    if (animationController) {
        animationController->PlayTapToStartAnimation();
    }
    setTouchActive(true);
    const bool isMaintenance = response.maintenanceInfo.has_value();
    if (touchPanel) {
        // During maintenance a tap only asks for the title info again, so the player gets in with
        // the first answer that no longer carries maintenance.
        touchPanel->SetClickAction([self, isMaintenance](const auto&) {
            if (!self) {
                return;
            }
            if (isMaintenance) {
                self->setTouchActive(false);
                self->requestTitleInfo();
            } else {
                self->onTouchToStart();
            }
        });
    }
    // Maintenance hides all three buttons, and the inquiry button is then shown again, so this
    // order matters.
    setActiveAllButtons(!isMaintenance);
    if (isMaintenance && toInquiryButton) {
        toInquiryButton->Owner().SetActive(true);
    }
}

// The opening can be played only while the title accepts taps, so both are switched together and
// neither can start during a dialog or a request.
void TitleSceneController::setTouchActive(bool isActive) {
    if (touchPanel) {
        touchPanel->SetEnabled(isActive);
    }
    if (openingPlayer) {
        openingPlayer->TrySetPlayable(isActive);
    }
}

void TitleSceneController::setActiveAllButtons(bool isActive) {
    // The list holds pointers to the reference fields, so the loop tests the fields themselves and
    // skips those the template left unset.
    for (auto* button : {&toInquiryButton, &accountMigrationButton, &cacheClearButton}) {
        if (*button) {
            (*button)->Owner().SetActive(isActive);
        }
    }
}

// The title info comes first, then the login. With status Error a tap asks for the info again;
// with Success and no login it logs in; with Success and LoginSuccess it goes on to the next
// scene.
void TitleSceneController::onTouchToStart() {
    // Locked at once so that a second tap cannot start the same step twice; the step that follows
    // unlocks it where it comes back to the title.
    setTouchActive(false);
    if (titleInfoRequestStatus != TitleInfoRequestStatus::Success) {
        requestTitleInfo();
    } else if (titleLoginStatus == TitleLoginStatus::LoginSuccess) {
        StartTask(prepareLoadNextSceneAsync());
    } else {
        login();
    }
}

void TitleSceneController::login() {
    const auto deviceId = SavePrefs::Get<std::string>(SaveKey::DeviceId);
    // A stored but empty id counts as no id and leads to a new registration.
    if (deviceId && !deviceId->empty()) {
        requestLogin();
    } else {
        requestUserFirst();
    }
}

// Gets a new device id, registers it and then logs in. Each request starts in the success callback
// of the one before, so a failure stops the chain at that point.
void TitleSceneController::requestUserFirst() {
    Self self(this);
    auto failed = [self] {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_title_login_error_001", [self] {
            if (self) {
                self->titleLoginStatus = TitleLoginStatus::LoginError;
                self->setTouchActive(true);
            }
        });
    };
    RequestOption option;
    // Both requests below use this one option, so a failure of either shows the same message,
    // stores LoginError and unlocks input.
    option.ErrorCallback = failed;
    HttpManager::SendRequest<Protocol::UserFirstRequest, Protocol::UserFirstResponse>(
        {},
        [self, option](const Protocol::UserFirstResponse& first) {
            const std::string deviceId = first.deviceId;
            HttpManager::SendRequest<Protocol::UserRegistrationRequest,
                                     Protocol::UserRegistrationResponse>(
                Protocol::UserRegistrationRequest(deviceId),
                [self, deviceId](const Protocol::UserRegistrationResponse&) {
                    // Kept only once registered, so a failure in between registers afresh.
                    SavePrefs::Set(SaveKey::DeviceId, deviceId);
                    // The id is stored before this test, so a registration that succeeds after the
                    // title has gone is still kept and the next start logs in with it.
                    if (self) {
                        self->requestLogin();
                    }
                },
                option);
        },
        option);
}

void TitleSceneController::requestLogin() {
    Self self(this);
    RequestOption option;
    option.ErrorCallback = [self] {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_title_usercreate_error_001", [self] {
            if (self) {
                // LoginError is not LoginSuccess, so the next tap goes through login() again. The
                // id is stored by now, so that tap goes directly to requestLogin without a new
                // registration.
                self->titleLoginStatus = TitleLoginStatus::LoginError;
                self->setTouchActive(true);
            }
        });
    };
    HttpManager::SendRequest<Protocol::LoginRequest, LoginResponse>(
        {},
        [self](const LoginResponse& response) {
            if (self) {
                self->onLogin(response);
            }
        },
        std::move(option));
}

void TitleSceneController::onLogin(const LoginResponse& response) {
    // Without a cut-off puzzle there is nothing to tell, and the login goes on within the same
    // call.
    if (response.puzzleCleanupType == LoginResponse::PuzzleCleanupType::NONE) {
        postLoginRequest(response);
        return;
    }
    // A puzzle play was cut off: say so before going on.
    const char* body = response.puzzleCleanupType == LoginResponse::PuzzleCleanupType::NOT_CONSUME
                           ? "G_title_pazzleCutOff_textMsg1"
                           : "G_title_pazzleCutOff_textMsg2";
    Self self(this);
    SystemDialog::CreateOkDialogFromMessageMasterId("G_title_pazzleCutOff_titleMsg", body,
                                                    [self, response] {
                                                        // The response is captured by value because the
                                                        // player closes the message after this function's
                                                        // reference may have ended.
                                                        if (self) {
                                                            self->postLoginRequest(response);
                                                        }
                                                    });
}

void TitleSceneController::postLoginRequest(const LoginResponse& response) {
    UserManager::Instance().UserEventForAttribution().Login();
    Self self(this);
    auto onLoaded = [self](int count) {
        if (self) {
            self->onLoadedAssetBundle(count);
        }
    };
    if (auto* app = engine::SceneObject::FindFirstActive<Zavel::App::ZavelAppController>()) {
        app->ShowCustomerIdText(UserManager::Instance().UserData()->CustomerId());
    }
    // An empty value means that no consent is needed, and the download starts at once. Otherwise
    // the download starts only from the consent callback below.
    if (!response.requiredToAgreeLicense) {
        loadAssetBundle(onLoaded);
        return;
    }
    licenseAgreeConfirmDialog = Dialog::LicenseAgreeConfirmDialog::Create(
        response.hasAgreedLicenseVersion, *response.requiredToAgreeLicense,
        [self, onLoaded] {
            if (!self) {
                return;
            }
            // The dialog is reached through the member, because the callbacks are created before
            // Create returns the reference.
            if (self->licenseAgreeConfirmDialog) {
                self->licenseAgreeConfirmDialog->Close();
            }
            self->loadAssetBundle(onLoaded);
        },
        [self] {
            if (!self) {
                return;
            }
            if (self->licenseAgreeConfirmDialog) {
                self->licenseAgreeConfirmDialog->Close();
            }
            // The login status stays, so the next tap logs in and asks again.
            SystemDialog::CreateOkDialogFromMessageMasterId("G_title_dialog_003", [self] {
                if (self) {
                    self->setTouchActive(true);
                }
            });
        });
}

// Also used by waitForAfterClearCache with a callback of its own, so what follows a finished
// download is left to the caller.
void TitleSceneController::loadAssetBundle(TitleAssetBundleDownloder::OnLoaded onDownloaded) {
    // The first download belongs to the introduction.
    if (!UserManager::Instance().UserData()->IsInitializeDownloaded() || !assetBundleDownloder) {
        // A count of 0 means that nothing was fetched, so after a login onLoadedAssetBundle goes
        // on without another tap.
        onDownloaded(0);
        return;
    }
    const auto& global = GlobalDataManager::Instance();
    // A cancelled download does not call `onDownloaded`; it loads the title scene again, and the
    // player starts over from there.
    assetBundleDownloder->LoadAssetBundle(global.LatestAssetBundleVersion(),
                                          global.LatestAssetBundleHash(), std::move(onDownloaded),
                                          [] { loadTitleAgain(Pattern::None); });
}

void TitleSceneController::onLoadedAssetBundle(int downloadedFileCount) {
    titleLoginStatus = TitleLoginStatus::LoginSuccess;
    // With 0 files the player goes straight on. After a download of, say, 12 files the title waits
    // for another tap, which finds LoginSuccess and takes the same path.
    if (downloadedFileCount < 1) {
        StartTask(prepareLoadNextSceneAsync());
    } else {
        setTouchActive(true);
    }
}

// The steps run one after another: content deleted by a cache clear is fetched again first, then
// open purchases are closed, and the nickname check comes last because it leads on to the next
// scene.
engine::Task TitleSceneController::prepareLoadNextSceneAsync() {
    co_await waitForAfterClearCache();
    co_await waitFuboGemConsumeTransaction();
    changeNickName();
}

engine::Task TitleSceneController::waitFuboGemConsumeTransaction() {
    auto* manager = Scenes::Shop::FuboGemShopManager::Create();
    // Held as a reference because the object may be destroyed during the waits below; the test at
    // the end then skips the second destroy.
    engine::Ref<engine::SceneObject> object(&manager->Owner());
    auto ready = [manager] { return manager->IsReady(); };
    co_await engine::WaitUntil(ready);
    // Without store support there is no transaction to close, and waiting for the callback is
    // skipped.
    if (manager->IsSupport()) {
        // The flag is shared with the callback, so it stays valid even if the callback comes after
        // this task has ended.
        auto closed = std::make_shared<bool>(false);
        manager->CloseWaitConsumeTransaction([closed] { *closed = true; });
        auto isClosed = [closed] { return *closed; };
        co_await engine::WaitUntil(isClosed);
    }
    if (object) {
        engine::SceneObject::Destroy(object.Get());
    }
}

engine::Task TitleSceneController::waitForAfterClearCache() {
    // The flag is set only by clearCache, so usually this step ends at once and costs nothing.
    if (!isClearCache) {
        co_return;
    }
    Self self(this);
    // The callback clears the flag that the wait below watches. When the introduction has not yet
    // made its first download, loadAssetBundle calls it immediately and the wait ends without
    // fetching. A cancel loads the title again and leaves the flag set.
    loadAssetBundle([self](int) {
        if (self) {
            self->isClearCache = false;
        }
    });
    auto cleared = [this] { return isClearCache; };
    co_await engine::WaitWhile{cleared};
}

int TitleSceneController::compareToIntroductionProgress(int progress) const {
    const int current =
        static_cast<int>(UserManager::Instance().UserData()->CurrentIntroductionProgress());
    // Gives the sign of the difference: a current value of 3 against 2 gives 1 - 0 = 1, equal
    // values give 0, and 1 against 2 gives 0 - 1 = -1.
    return (current > progress) - (current < progress);
}

void TitleSceneController::changeNickName() {
    // From name_inputed onwards the name exists, so the question is skipped; only a smaller
    // progress value opens the dialog.
    if (compareToIntroductionProgress(static_cast<int>(IntroductionProgress::name_inputed)) >= 0) {
        loadNextScene();
        return;
    }
    using Zavel::Scenes::Common::Dialog::ChangeNickNameDialog;
    Self self(this);
    textInputDialog = ChangeNickNameDialog::Open(
        ChangeNickNameDialog::OpenType::Introduction,
        [self](const std::string& name) {
            if (self) {
                self->onChangeNickName(name);
            }
        },
        [self] {
            if (self) {
                self->onCancelChangeNickName();
            }
        });
}

void TitleSceneController::onChangeNickName(const std::string& newName) {
    Self self(this);
    auto enableTouch = [self] {
        if (self) {
            self->setTouchActive(true);
        }
    };
    // Checked before anything is sent, so a name of spaces alone never reaches the server.
    if (isBlank(newName)) {
        SystemDialog::CreateOkDialogFromMessageMasterId("G_system_nameedit_dialog_004",
                                                        enableTouch);
        return;
    }
    HttpManager::SendRequest<Protocol::IntroductionSaveRequest, Protocol::IntroductionSaveResponse>(
        Protocol::IntroductionSaveRequest(IntroductionProgress::name_inputed, newName, 0),
        [self, enableTouch](const Protocol::IntroductionSaveResponse& response) {
            if (!self) {
                return;
            }
            // A response without a name result is treated like a refused name: the message is
            // shown, and input is unlocked when it closes.
            if (!response.changeNameResult || !response.changeNameResult->success) {
                SystemDialog::CreateOkDialogFromMessageMasterId("G_system_nameedit_dialog_002",
                                                                enableTouch);
                return;
            }
            // The card id is stored only when the server sends introduction data; otherwise the
            // saved one stays as it is.
            if (response.introductionData) {
                SavePrefs::Set(SaveKey::MainDeckCharaCardId,
                               response.introductionData->charaCardId);
            }
            self->destroyTextInputDialog();
            self->loadNextScene();
        });
}

void TitleSceneController::onCancelChangeNickName() {
    setTouchActive(true);
}

// Clearing the reference after the destroy makes a second call do nothing.
void TitleSceneController::destroyTextInputDialog() {
    if (textInputDialog) {
        engine::SceneObject::Destroy(&textInputDialog->Owner());
        textInputDialog = nullptr;
    }
}

// The progress is read afresh from the user data, so after a name entry it has to stand at
// name_inputed or later by now.
void TitleSceneController::loadNextScene() {
    const IntroductionProgress progress =
        UserManager::Instance().UserData()->CurrentIntroductionProgress();
    switch (progress) {
        // The four states between the name and completion all enter the introduction scene, which
        // gets the progress data from the server.
        case IntroductionProgress::name_inputed:
        case IntroductionProgress::puzzle_cleared:
        case IntroductionProgress::download_started:
        case IntroductionProgress::download_finished:
            loadIntroductionScene();
            return;
        case IntroductionProgress::completed:
            loadAreaMapScene();
            return;
        default:
            break;
    }
    // An enum value without a known name is reported by its number, so the exception text always
    // identifies the value.
    const auto known = Zavel::Common::Json::EnumToName(progress);
    const std::string name =
        known ? std::string(*known) : std::to_string(static_cast<int>(progress));
    throw std::runtime_error(name + " is invalid progress at TitleScene.");
}

void TitleSceneController::loadIntroductionScene() {
    Self self(this);
    HttpManager::SendRequest<Protocol::IntroductionRequest, Protocol::IntroductionResponse>(
        {}, [self](const Protocol::IntroductionResponse& response) {
            if (!self) {
                return;
            }
            // A response without introduction data goes on with a default-constructed value
            // instead of stopping the player here.
            auto data = response.introductionData.value_or(Protocol::IntroductionData{});
            SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_gamestart);
            // The scene change is put off until the lead-in animation has ended, so it holds its
            // own copy of the data; the response may be gone by then.
            auto enter = [data] {
                SavePrefs::Set(SaveKey::DefaultCharaCardId, data.charaCardId);
                SceneManager::Instance()->LoadScene(
                    SceneBuildIndex::Introduction,
                    std::make_shared<Introduction::IntroductionDataPack>(data),
                    Zavel::Common::Transition::Pattern::WhiteFade,
                    ScreenLoadingParameter(Pattern::None));
            };
            if (self->animationController) {
                self->animationController->PlayToIntroductionAnimation(enter);
            } else {
                enter();
            }
        });
}

void TitleSceneController::loadAreaMapScene() {
    // The callback works with global managers only, so it needs no reference to this component.
    AreaMap::ReturnToAreaMap({}, [](const Protocol::AreaMapInfoResponse& response) {
        SavePrefs::Set(SaveKey::MainDeckCharaCardId, response.currentCharaCardId);
        SoundManager::Instance()->PlaySe(InBuildSoundCueName::zvl_se_common_gamestart);
    });
}

void TitleSceneController::createClearCacheDialog() {
    Self self(this);
    ButtonReplaceDialog::CreateOption option;
    option.BottomLeftButtonSprite =
        Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
            Zavel::Common::Resource::ResourceItem::Scenes__Title__Dialog__UITextures__BtnCancel01);
    // The button that opened this dialog locked input, so cancelling has to unlock it; the delete
    // button leaves that to clearCache.
    option.OnBottomLeftButton = [self] {
        if (self) {
            self->setTouchActive(true);
        }
    };
    option.BottomRightButtonSprite =
        Zavel::Common::Resource::ResourceLoader::Load<const engine::Sprite>(
            Zavel::Common::Resource::ResourceItem::Scenes__Title__Dialog__UITextures__BtnDelete01);
    option.OnBottomRightButton = [self] {
        if (self) {
            self->clearCache();
        }
    };
    const std::string body = message("G_title_cachecelar_dialog_001");
    ButtonReplaceDialog::CreateDialog(nullptr, body.c_str(), option);
}

void TitleSceneController::clearCache() {
    const std::string body = message("G_title_cachecelar_dialog_003");
    // This dialog is given no button options and is closed by the callback below, once the
    // deletion has finished.
    engine::Ref<ButtonReplaceDialog> waiting(
        ButtonReplaceDialog::CreateDialog(nullptr, body.c_str(), {}));
    // Makes the next prepareLoadNextSceneAsync fetch the content again before the scene changes,
    // even when the player is already logged in.
    isClearCache = true;
    // The saved version is removed before the files, so it does not go on naming content that is
    // being deleted.
    SavePrefs::DeleteKey(SaveKey::AssetBundleVersion);
    Self self(this);
    Zavel::Common::AssetBundle::AssetBundleDownloader::Instance().DeleteAllDownloadedFile(
        [self, waiting] {
            if (waiting) {
                waiting.Get()->Close();
            }
            // Shown without testing `self`, so the player learns of the finished deletion even if
            // the title has gone.
            SystemDialog::CreateOkDialogFromMessageMasterId("G_title_cachecelar_dialog_002",
                                                            nullptr);
            if (self) {
                self->setTouchActive(true);
            }
        });
}

}  // namespace Zavel::Scenes::Title
