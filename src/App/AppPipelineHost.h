#pragma once

#include "Common/Network/Http/IHttpPipelineHost.h"

namespace Zavel::App {

// The pipeline's host in the running app: the network overlay, the system
// dialogs, the scene manager and the process-wide managers. Installed by the
// app controller once those exist.
class AppPipelineHost : public Zavel::Common::Network::Http::IHttpPipelineHost {
public:
    void ShowLoading() override;
    void HideLoading() override;
    void CreateOkDialog(const std::string& bodyText, std::function<void()> onOk) override;
    void CreateYesNoDialog(const std::string& bodyText, std::function<void()> onYes,
                           std::function<void()> onNo) override;
    void LoadTitleScene() override;

    bool IsReviewVersion() const override;
    std::int32_t GetAssetBundleVersion() const override;
    std::string AppVersion() const override;
    std::int64_t NoticeLastCheckDt() const override;
    void SetNoticeLastCheckDt(std::int64_t value) override;
    void OpenNoticeRequest(const NoticeData& notice) override;
    void UpdateTimeSpan(Zavel::Common::Utility::DateTime serverTime) override;
};

}  // namespace Zavel::App
