/*
 * Instantiates RecordToJson for the error report, so its writer is emitted here.
 */
#include "Common/Network/Http/Protocol/ErrorLogRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ErrorLogRequest&);

}  // namespace Zavel::Common::Json
