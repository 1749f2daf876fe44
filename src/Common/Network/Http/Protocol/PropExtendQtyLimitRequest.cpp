#include "Common/Network/Http/Protocol/PropExtendQtyLimitRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::PropExtendQtyLimitRequest&);

}  // namespace Zavel::Common::Json
