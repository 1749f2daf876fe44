#include "Common/Network/Http/HttpManagerImplement/RequestProcessorBase.h"

#include <exception>
#include <limits>
#include <utility>
#include <vector>

#include "Common/Json/JsonConverter.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManagerImplement/CommonRequestData.h"
#include "Common/Network/Http/HttpManagerImplement/CommonTokenManager.h"
#include "Common/Network/Http/HttpManagerImplement/EncryptManager.h"
#include "Common/Network/Http/HttpManagerImplement/RequestThread.h"
#include "Common/Network/Http/HttpManagerImplement/RetryKeyManager.h"
#include "Common/Network/Http/IHttpPipelineHost.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/User/UserManager.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {
namespace {

constexpr const char* topMessageId = "G_common_dialog_msg_network_err_01";
constexpr const char* versionMessageId = "G_common_dialog_msg_network_err_02";
constexpr const char* retryMessageId = "G_common_dialog_msg_network_err_03";
constexpr const char* okMessageId = "G_common_dialog_msg_network_err_04";

std::string FallbackText(std::string_view id) {
    if (id == topMessageId) {
        return "通信エラー\nタイトルに戻ります\n\n[code:{0}]";
    }
    if (id == versionMessageId) {
        return "更新データがあります\nタイトルに戻ります\n\n[code:{0}]";
    }
    if (id == retryMessageId) {
        return "通信エラー\nリトライしますか？\n\n[code:{0}]";
    }
    return "通信エラーが発生しました\n\n[code:{0}]";
}

// A plain replacement, not a formatter: a brace in a server text stays a brace.
std::string ReplaceCode(std::string text, std::string_view code) {
    constexpr std::string_view placeholder = "{0}";
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + code.size())) {
        text.replace(at, placeholder.size(), code);
    }
    return text;
}

std::string MasterText(std::string_view id) {
    std::string text;
    if (!Master::MasterManager::Instance().TryGetMessageMasterText(std::string(id), text)) {
        text = FallbackText(id);
    }
    return text;
}

// The server's message when it has one, else the message master's, else the fallback.
std::string ServerDialogText(const CommonResponseData::Error& error, std::string_view id) {
    return ReplaceCode(error.message.empty() ? MasterText(id) : error.message, error.code);
}

constexpr std::size_t commonLengthWarning = 2048;

}  // namespace

RequestProcessorBase::RequestProcessorBase(std::string url, EncryptedRequestData requestData,
                                           RequestOption option)
    : url(std::move(url)), requestData(std::move(requestData)), option(std::move(option)) {}

std::string RequestProcessorBase::MakeCommonRequestJsonData() {
    const IHttpPipelineHost& host = IHttpPipelineHost::Current();
    const auto user = User::UserManager::Instance().UserData();
    CommonRequestData data;
    data.userNo = user->UserNo();
    data.customerId = user->CustomerId();
    data.deviceId = SavePrefs::SavePrefs::Get<std::string>(SavePrefs::SaveKey::DeviceId);
    data.appVer = host.AppVersion();
    data.assetVer = host.GetAssetBundleVersion();
    if (!CommonTokenManager::Token().empty()) {
        data.token = CommonTokenManager::Token();
    }
    data.retryKey = RetryKeyManager::CreateRetryKey();
    data.noticeDt = host.NoticeLastCheckDt();
    std::string json = Json::JsonConverter::ToJson(data);
    if (json.size() > commonLengthWarning) {
        engine::Log::Warning("Request Common Length Over size=[" + std::to_string(json.size()) +
                             "]");
    }
    return json;
}

EncryptedRequestData RequestProcessorBase::MakeRequestData(std::string_view bodyJson) {
    const std::string common = MakeCommonRequestJsonData();
    return EncryptManager::CreateEncryptedRequestData(common, bodyJson);
}

bool RequestProcessorBase::IsBareNull(std::string_view json) {
    const std::size_t first = json.find_first_not_of(" \t\r\n");
    const std::size_t last = json.find_last_not_of(" \t\r\n");
    return first != std::string_view::npos && json.substr(first, last - first + 1) == "null";
}

void RequestProcessorBase::DoSend() {
    const bool showLoading = option.IsShowLoading;
    if (showLoading) {
        IHttpPipelineHost::Current().ShowLoading();
    }
    auto self = shared_from_this();
    auto* thread = engine::SceneObject::Create("HttpRequest")->AddComponent<RequestThread>();
    // A scene change ends the object without a result: the call is dropped,
    // but the overlay count it took is given back.
    thread->SetAbandonedCallback([showLoading] {
        if (showLoading) {
            IHttpPipelineHost::Current().HideLoading();
        }
    });
    thread->Send(
        url, requestData, option,
        [self](const engine::Bytes& bytes) {
            if (self->option.IsShowLoading) {
                IHttpPipelineHost::Current().HideLoading();
            }
            self->SuccessCallback(bytes);
        },
        [self](std::int64_t code) { self->ErrorHandler(code); });
}

void RequestProcessorBase::ErrorHandler(std::int64_t code) {
    if (option.IsShowLoading) {
        IHttpPipelineHost::Current().HideLoading();
    }
    const std::string errorCode =
        code <= 0 ? std::string(noResponseCodeErrorCode) : "G001" + std::to_string(code);
    DoServerNoResponseError(errorCode);
}

void RequestProcessorBase::SuccessCallback(const engine::Bytes& bytes) {
    std::string text;
    try {
        text = EncryptManager::DecryptResponse(engine::StringFromBytes(bytes));
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        engine::Log::Warning("Response Encode error:");
        DoServerNoResponseError(responseBodyNoTextDataErrorCode);
        return;
    }
    std::optional<CommonResponseData> common;
    bool isPresent = false;
    try {
        isPresent = ReadResponse(text, common);
    } catch (const std::exception& e) {
        DoServerNoResponseError(responseJsonParseErrorCode);
        engine::Log::Error(std::string("json parse error:") + e.what());
        return;
    }
    if (!isPresent) {
        engine::Log::Error("responseData is null.");
        DoServerNoResponseError(responseDataIsNullErrorCode);
        return;
    }
    if (!common) {
        engine::Log::Error("responseCommonData is null.");
        DoServerNoResponseError(responseCommonIsNullErrorCode);
        return;
    }
    if (common->error && common->error->HasError()) {
        engine::Log::Warning("responseData errorCode = " + common->error->code);
        ServerErrorProcess(*common->error);
        return;
    }
    SetCommonData(*common);
    InvokeCallback();
}

void RequestProcessorBase::ServerErrorProcess(const CommonResponseData::Error& error) {
    const std::optional<CommonResponseData::ErrorProcess> process = error.Process();
    if (!process) {
        engine::Log::Error("unknown errorProcess type = " + error.process);
        CallErrorCallback();
        return;
    }
    if (!option.IsServerErrorProcessShown) {
        CallErrorCallback();
        return;
    }
    IHttpPipelineHost& host = IHttpPipelineHost::Current();
    auto self = shared_from_this();
    using Process = CommonResponseData::ErrorProcess;
    switch (*process) {
        case Process::TOP:
            host.CreateOkDialog(ServerDialogText(error, topMessageId),
                                [] { IHttpPipelineHost::Current().LoadTitleScene(); });
            break;
        case Process::VERSION:
            host.CreateOkDialog(ServerDialogText(error, versionMessageId),
                                [] { IHttpPipelineHost::Current().LoadTitleScene(); });
            break;
        case Process::MANUAL_RETRY:
            host.CreateYesNoDialog(
                ServerDialogText(error, retryMessageId), [self] { self->DoSend(); },
                [self] { self->CallErrorCallback(); });
            break;
        case Process::SHOW_MESSAGE:
            host.CreateOkDialog(error.message, [self] { self->CallErrorCallback(); });
            break;
        case Process::MIGRATION:
            host.CreateOkDialog(error.message, [] {
                SavePrefs::SavePrefs::DeleteAll();
                IHttpPipelineHost::Current().LoadTitleScene();
            });
            break;
        case Process::NONE:
            CallErrorCallback();
            break;
        case Process::MAINTENANCE:
            host.CreateOkDialog(error.maintenanceInfo ? error.maintenanceInfo->dialogText : "",
                                [self] {
                                    self->CallErrorCallback();
                                    IHttpPipelineHost::Current().LoadTitleScene();
                                });
            break;
    }
}

void RequestProcessorBase::DoServerNoResponseError(const std::string& errorCode) {
    IHttpPipelineHost& host = IHttpPipelineHost::Current();
    auto self = shared_from_this();
    if (option.IsNoResponseErrorManualRetry) {
        host.CreateYesNoDialog(
            ReplaceCode(MasterText(retryMessageId), errorCode), [self] { self->DoSend(); },
            [self] { self->CallErrorCallback(); });
    } else if (option.IsNoResponseErrorNoManualRetryShowErrorMessage) {
        host.CreateOkDialog(ReplaceCode(MasterText(okMessageId), errorCode),
                            [self] { self->CallErrorCallback(); });
    } else {
        CallErrorCallback();
    }
}

void RequestProcessorBase::CallErrorCallback() const {
    if (option.ErrorCallback) {
        option.ErrorCallback();
    }
}

void RequestProcessorBase::SetCommonData(const CommonResponseData& common) {
    auto& users = User::UserManager::Instance();
    // A late answer of an earlier call would wind balances and badges back to before a newer
    // answer; an answer without a key cannot be placed and is taken.
    const bool newest = !common.retryKey || RetryKeyManager::IsNewestAnswer(*common.retryKey);
    if (const auto& u = common.userData; u && newest) {
        users.UserData()->Update(u->userNo, u->customerId, u->nickName, u->level, u->startExp,
                                 u->nowExp, u->endExp, u->freeFuboCoin, u->paidFuboCoin,
                                 u->freeFuboGem, u->paidFuboGem, u->maxFuboCoin, u->heart,
                                 u->heartMax, u->heartRemainingTime, u->heartIntervalTime,
                                 u->userValues, u->currentIntroductionProgress);
    }
    if (common.userVoiceList && !common.userVoiceList->empty()) {
        std::vector<User::Data::UserCharaCardVoiceData::Data> list;
        list.reserve(common.userVoiceList->size());
        for (const auto& entry : *common.userVoiceList) {
            list.emplace_back(entry.charaCardId, entry.voiceType, entry.unlockFlagValue);
        }
        users.UserVoiceData()->Update(list);
    }
    if (common.msgMast) {
        Master::MasterManager::Instance().MergeMessageMaster(*common.msgMast);
    }
    // Answers of calls in flight together can arrive out of order: an older one must not
    // wind the counter back, or the next call would reuse a key the server has already seen
    // and could be taken for a re-send of that call. The last value would leave no next key.
    if (common.retryKey) {
        const std::int64_t key = *common.retryKey;
        if (key == std::numeric_limits<std::int64_t>::max()) {
            engine::Log::Warning("retry key from the server refused: it leaves no next key");
        } else if (key > RetryKeyManager::RetryKey()) {
            RetryKeyManager::SetRetryKey(key);
        }
    }
    if (common.token) {
        CommonTokenManager::SetToken(*common.token);
    }
    IHttpPipelineHost& host = IHttpPipelineHost::Current();
    if (common.notice) {
        host.SetNoticeLastCheckDt(common.notice->noticeDt);
        for (const auto& entry : common.notice->noticeList) {
            host.OpenNoticeRequest(entry);
        }
    }
    if (common.badgeMap && newest) {
        users.BadgeData()->Update(*common.badgeMap);
    }
    // Only a sent clock moves the offset: an absent one would read as the epoch.
    if (common.nowTime) {
        host.UpdateTimeSpan(*common.nowTime);
    }
}

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
