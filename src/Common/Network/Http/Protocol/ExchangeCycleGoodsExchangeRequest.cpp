/*
 * Emits the JSON writer for the cycle goods exchange request from the included codec definition.
 */
#include "Common/Network/Http/Protocol/ExchangeCycleGoodsExchangeRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::ExchangeCycleGoodsExchangeRequest&);

}  // namespace Zavel::Common::Json
