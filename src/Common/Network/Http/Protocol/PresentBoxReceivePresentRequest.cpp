/*
 * Explicitly instantiates RecordToJson for PresentBoxReceivePresentRequest, so other units can
 * link to this compiled copy.
 */
#include "Common/Network/Http/Protocol/PresentBoxReceivePresentRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PresentBoxReceivePresentRequest&);

}  // namespace Zavel::Common::Json
