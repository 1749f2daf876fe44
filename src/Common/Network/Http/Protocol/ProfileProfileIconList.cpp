/*
 * Explicitly instantiates RecordToJson for ProfileProfileIconList, so its JSON writer is compiled
 * here.
 */
#include "Common/Network/Http/Protocol/ProfileProfileIconList.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::ProfileProfileIconList&);

}  // namespace Zavel::Common::Json
