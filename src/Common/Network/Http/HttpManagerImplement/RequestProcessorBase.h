#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Common/Network/Http/HttpManagerImplement/CommonResponseData.h"
#include "Common/Network/Http/HttpManagerImplement/EncryptedRequestData.h"
#include "Common/Network/Http/RequestOption.h"
#include "engine/crypto/bytes.h"

namespace Zavel::Common::Network::Http::HttpManagerImplement {

// The part of a call that does not depend on its record types: sending,
// reading the answer, the server's error processes, the no-response
// handling and applying the common part. Kept alive by the callbacks of its
// request object and of its open dialogs.
class RequestProcessorBase : public std::enable_shared_from_this<RequestProcessorBase> {
public:
    static constexpr const char* responseCodeErrorCodeFormat = "G001{0}";
    static constexpr const char* noResponseCodeErrorCode = "G002001";
    static constexpr const char* responseBodyNoTextDataErrorCode = "G002002";
    static constexpr const char* responseJsonParseErrorCode = "G002003";
    static constexpr const char* responseDataIsNullErrorCode = "G002004";
    static constexpr const char* responseCommonIsNullErrorCode = "G002005";

    virtual ~RequestProcessorBase() = default;

    // Returns the common request part's JSON; draws the next retry key.
    static std::string MakeCommonRequestJsonData();
    static EncryptedRequestData MakeRequestData(std::string_view bodyJson);

    static void SetCommonData(const CommonResponseData& common);

protected:
    RequestProcessorBase(std::string url, EncryptedRequestData requestData, RequestOption option);

    void DoSend();

    // The typed half: reads the text into the answer record (throwing on
    // failure), gives back its common part or false for the JSON null.
    virtual bool ReadResponse(std::string_view json, std::optional<CommonResponseData>& common) = 0;
    virtual void InvokeCallback() = 0;
    // The reader wants an element after a literal, so an answer that is just
    // "null" would fail as unparsable; it is the empty answer instead.
    static bool IsBareNull(std::string_view json);

private:
    void SuccessCallback(const engine::Bytes& bytes);
    void ErrorHandler(std::int64_t code);
    void ServerErrorProcess(const CommonResponseData::Error& error);
    void DoServerNoResponseError(const std::string& errorCode);
    void CallErrorCallback() const;

    std::string url;
    EncryptedRequestData requestData;
    RequestOption option;
};

}  // namespace Zavel::Common::Network::Http::HttpManagerImplement
