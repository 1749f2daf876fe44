#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Common/Network/Http/HttpManagerImplement/CommonResponseData.h"
#include "Common/Utility/DateTime.h"

namespace Zavel::Common::Network::Http {

// What the request pipeline needs of the app framework around it: the
// network overlay, the system dialogs, the change to the Title scene and the
// process-wide values that the common request part reports or the common
// answer part updates. The app controller installs the real one; until then
// a headless stand-in answers every dialog at once.
class IHttpPipelineHost {
public:
    using NoticeData = HttpManagerImplement::CommonResponseData::NoticeDataList::NoticeData;

    virtual ~IHttpPipelineHost() = default;

    virtual void ShowLoading() = 0;
    virtual void HideLoading() = 0;
    // Dialogs without a title.
    virtual void CreateOkDialog(const std::string& bodyText, std::function<void()> onOk) = 0;
    virtual void CreateYesNoDialog(const std::string& bodyText, std::function<void()> onYes,
                                   std::function<void()> onNo) = 0;
    // The Title scene, no data pack, the fade transition, the normal loading screen.
    virtual void LoadTitleScene() = 0;

    virtual bool IsReviewVersion() const = 0;
    virtual std::int32_t GetAssetBundleVersion() const = 0;
    virtual std::string AppVersion() const = 0;
    virtual std::int64_t NoticeLastCheckDt() const = 0;
    virtual void SetNoticeLastCheckDt(std::int64_t value) = 0;
    virtual void OpenNoticeRequest(const NoticeData& notice) = 0;
    virtual void UpdateTimeSpan(Utility::DateTime serverTime) = 0;

    static IHttpPipelineHost& Current();
    // Null restores the headless stand-in.
    static void SetCurrent(std::shared_ptr<IHttpPipelineHost> host);
};

}  // namespace Zavel::Common::Network::Http
