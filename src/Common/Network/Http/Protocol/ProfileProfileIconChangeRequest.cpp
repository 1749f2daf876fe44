/*
 * Explicitly instantiates RecordToJson for ProfileProfileIconChangeRequest, which puts the
 * compiled JSON writer in this unit.
 */
#include "Common/Network/Http/Protocol/ProfileProfileIconChangeRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ProfileProfileIconChangeRequest&);

}  // namespace Zavel::Common::Json
