/*
 * Answers the HTTP pipeline's requests by passing each one to the manager or static helper that
 * does the work. The host has no fields: overlay, dialogs, notices and server time all live behind
 * those calls, so any host object acts on the same state.
 */
#include "App/AppPipelineHost.h"

// Ahead of Scenes/Common/..., whose namespace would capture the
// "Zavel::Common::Json" that SceneBuildIndex.h names.
#include "Scenes/SceneManager.h"

#include <utility>

#include "Common/AssetBundle/AssetBundleDownloader.h"
#include "Common/Data/GlobalDataManager.h"
#include "Common/Dialog/SystemDialog.h"
#include "Common/Loading/LoadingManager.h"
#include "Scenes/Common/Notice/NoticeManager.h"
#include "Scenes/Common/Utility/DateUtility.h"
#include "engine/device/application.h"

namespace Zavel::App {

using Scenes::Common::Notice::NoticeManager;

void AppPipelineHost::ShowLoading() {
    // LoadingManager must exist by now, as its instance is dereferenced directly. The host doesn't
    // count shows against hides.
    Zavel::Common::Loading::LoadingManager::Instance()->ShowLoading();
}

void AppPipelineHost::HideLoading() {
    Zavel::Common::Loading::LoadingManager::Instance()->HideLoading();
}

void AppPipelineHost::CreateOkDialog(const std::string& bodyText, std::function<void()> onOk) {
    // The character pointer is good only while bodyText lives. The callback is moved on, so the
    // host keeps no copy of it.
    Common::Dialog::SystemDialog::CreateOkDialog(bodyText.c_str(), std::move(onOk));
}

void AppPipelineHost::CreateYesNoDialog(const std::string& bodyText, std::function<void()> onYes,
                                        std::function<void()> onNo) {
    Common::Dialog::SystemDialog::CreateYesNoDialog(bodyText.c_str(), std::move(onYes),
                                                    std::move(onNo));
}

void AppPipelineHost::LoadTitleScene() {
    // The title replaces the current scene through the scene manager, with the fade pattern.
    Scenes::SceneManager::Instance()->LoadScene(Scenes::SceneBuildIndex::Title, nullptr,
                                                Zavel::Common::Transition::Pattern::Fade);
}

bool AppPipelineHost::IsReviewVersion() const {
    return Zavel::Common::Data::GlobalDataManager::Instance().IsReviewVersion();
}

std::int32_t AppPipelineHost::GetAssetBundleVersion() const {
    return Zavel::Common::AssetBundle::AssetBundleDownloader::Instance().GetAssetBundleVersion();
}

std::string AppPipelineHost::AppVersion() const {
    // Builds a string of its own for the caller.
    return std::string(engine::Application::Version());
}

std::int64_t AppPipelineHost::NoticeLastCheckDt() const {
    return NoticeManager::Instance()->LastCheckDt();
}

void AppPipelineHost::SetNoticeLastCheckDt(std::int64_t value) {
    // Stored in the same manager that NoticeLastCheckDt reads, so the two stay paired.
    NoticeManager::Instance()->SetLastCheckDt(value);
}

void AppPipelineHost::OpenNoticeRequest(const NoticeData& notice) {
    NoticeManager::Instance()->OpenRequest(notice);
}

void AppPipelineHost::UpdateTimeSpan(Zavel::Common::Utility::DateTime serverTime) {
    Scenes::Common::Utility::DateUtility::UpdateTimeSpan(serverTime);
}

}  // namespace Zavel::App
