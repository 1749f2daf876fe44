/*
 * Explicitly instantiates RecordToJson for PresentBoxReceivePresentAllRequest, which puts the
 * compiled JSON writer in this unit.
 */
#include "Common/Network/Http/Protocol/PresentBoxReceivePresentAllRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::PresentBoxReceivePresentAllRequest&);

}  // namespace Zavel::Common::Json
