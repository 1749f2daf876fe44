#include "Common/Network/Http/IHttpPipelineHost.h"

#include <utility>

#include "engine/core/log.h"

namespace Zavel::Common::Network::Http {
namespace {

// Without a screen nobody can answer a dialog: OK and No are taken at once,
// so that no caller waits for ever.
class HeadlessPipelineHost : public IHttpPipelineHost {
public:
    void ShowLoading() override {}
    void HideLoading() override {}
    void CreateOkDialog(const std::string& bodyText, std::function<void()> onOk) override {
        engine::Log::Warning("dialog: " + bodyText);
        if (onOk) {
            onOk();
        }
    }
    void CreateYesNoDialog(const std::string& bodyText, std::function<void()>,
                           std::function<void()> onNo) override {
        engine::Log::Warning("dialog: " + bodyText);
        if (onNo) {
            onNo();
        }
    }
    void LoadTitleScene() override { engine::Log::Warning("back to the title"); }
    bool IsReviewVersion() const override { return false; }
    std::int32_t GetAssetBundleVersion() const override { return 0; }
    std::string AppVersion() const override { return "1.0.0"; }
    std::int64_t NoticeLastCheckDt() const override { return lastCheckDt; }
    void SetNoticeLastCheckDt(std::int64_t value) override { lastCheckDt = value; }
    void OpenNoticeRequest(const NoticeData&) override {}
    void UpdateTimeSpan(Utility::DateTime) override {}

private:
    std::int64_t lastCheckDt = 0;
};

std::shared_ptr<IHttpPipelineHost>& Installed() {
    static std::shared_ptr<IHttpPipelineHost> host = std::make_shared<HeadlessPipelineHost>();
    return host;
}

}  // namespace

IHttpPipelineHost& IHttpPipelineHost::Current() {
    return *Installed();
}

void IHttpPipelineHost::SetCurrent(std::shared_ptr<IHttpPipelineHost> host) {
    Installed() = host ? std::move(host) : std::make_shared<HeadlessPipelineHost>();
}

}  // namespace Zavel::Common::Network::Http
