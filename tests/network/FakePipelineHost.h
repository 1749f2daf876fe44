#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Common/Network/Http/IHttpPipelineHost.h"

namespace Zavel::TestSupport {

// Records what the pipeline asks of the app framework; dialogs stay open
// until a test presses one of their buttons.
class FakePipelineHost : public Zavel::Common::Network::Http::IHttpPipelineHost {
public:
    struct Dialog {
        bool isYesNo = false;
        std::string text;
        std::function<void()> onYes;  // OK for an OK dialog
        std::function<void()> onNo;
    };

    void ShowLoading() override { ++loading; }
    void HideLoading() override { --loading; }
    void CreateOkDialog(const std::string& bodyText, std::function<void()> onOk) override {
        dialogs.push_back({false, bodyText, std::move(onOk), nullptr});
    }
    void CreateYesNoDialog(const std::string& bodyText, std::function<void()> onYes,
                           std::function<void()> onNo) override {
        dialogs.push_back({true, bodyText, std::move(onYes), std::move(onNo)});
    }
    void LoadTitleScene() override { ++titleLoads; }
    bool IsReviewVersion() const override { return isReview; }
    std::int32_t GetAssetBundleVersion() const override { return assetVer; }
    std::string AppVersion() const override { return "2.3.4"; }
    std::int64_t NoticeLastCheckDt() const override { return lastCheckDt; }
    void SetNoticeLastCheckDt(std::int64_t value) override {
        lastCheckDt = value;
        Observe("noticeDt");
    }
    void OpenNoticeRequest(const NoticeData& notice) override {
        notices.push_back(notice.text);
        Observe("notice");
    }
    void UpdateTimeSpan(Zavel::Common::Utility::DateTime serverTime) override {
        serverTimes.push_back(serverTime);
        Observe("nowTime");
    }

    // Presses a button of the last dialog and forgets the dialog.
    void PressYes() { Press(true); }
    void PressNo() { Press(false); }

    int loading = 0;
    int titleLoads = 0;
    bool isReview = false;
    std::int32_t assetVer = 7;
    std::int64_t lastCheckDt = 0;
    std::vector<Dialog> dialogs;
    std::vector<std::string> notices;
    std::vector<Zavel::Common::Utility::DateTime> serverTimes;
    // Called at each update the common part makes through this host.
    std::function<void(const std::string&)> observer;

private:
    void Observe(const std::string& what) {
        if (observer) {
            observer(what);
        }
    }
    void Press(bool yes) {
        Dialog dialog = dialogs.back();
        dialogs.pop_back();
        auto& action = yes ? dialog.onYes : dialog.onNo;
        if (action) {
            action();
        }
    }
};

}  // namespace Zavel::TestSupport
