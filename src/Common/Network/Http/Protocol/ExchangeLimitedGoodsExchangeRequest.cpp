/*
 * Emits the JSON writer for the limited goods exchange request from the included codec definition.
 */
#include "Common/Network/Http/Protocol/ExchangeLimitedGoodsExchangeRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::ExchangeLimitedGoodsExchangeRequest&);

}  // namespace Zavel::Common::Json
