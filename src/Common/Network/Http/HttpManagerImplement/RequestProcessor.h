#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Common/Json/RecordCodec.h"
#include "Common/Network/Http/HttpManagerImplement/FullResponseData.h"
#include "Common/Network/Http/HttpManagerImplement/RequestProcessorBase.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// One call of the game API with its request and answer record types. Each record's JSON
// conversion is compiled in the record's own unit (Common/Json/RecordCodec.h).
template <class TReq, class TRes>
class RequestProcessor : public RequestProcessorBase {
public:
    using Callback = std::function<void(const TRes&)>;

    // Serialises and encrypts once (throws when that fails: nothing is sent),
    // then sends; every re-send of this call carries the same bytes.
    static void Send(const TReq& request, Callback callback, RequestOption option,
                     const std::string& baseAddress) {
        const std::string body = Json::RecordToJson(request);
        std::shared_ptr<RequestProcessor> processor(new RequestProcessor(
            baseAddress + request.GetUrl(), MakeRequestData(body), std::move(option)));
        processor->successCallback = std::move(callback);
        processor->DoSend();
    }

private:
    using RequestProcessorBase::RequestProcessorBase;

    bool ReadResponse(std::string_view json, std::optional<CommonResponseData>& common) override {
        if (IsBareNull(json)) {
            return false;
        }
        auto read = Json::RecordFromJson<FullResponseData<TRes>>(json);
        if (!read) {
            return false;
        }
        common = std::move(read->common);
        response = std::move(read->response);
        return true;
    }

    void InvokeCallback() override {
        std::optional<TRes> handed = std::move(response);
        response.reset();
        if (successCallback && handed) {
            successCallback(*handed);
        }
    }

    Callback successCallback;
    std::optional<TRes> response;
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
