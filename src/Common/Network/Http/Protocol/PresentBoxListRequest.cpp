/*
 * Explicitly instantiates RecordToJson for PresentBoxListRequest, so its JSON writer is compiled
 * here.
 */
#include "Common/Network/Http/Protocol/PresentBoxListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PresentBoxListRequest&);

}  // namespace Zavel::Common::Json
