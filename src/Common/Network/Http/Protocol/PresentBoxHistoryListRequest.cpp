/*
 * Explicitly instantiates RecordToJson for PresentBoxHistoryListRequest, so other units can link
 * to this compiled copy.
 */
#include "Common/Network/Http/Protocol/PresentBoxHistoryListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PresentBoxHistoryListRequest&);

}  // namespace Zavel::Common::Json
