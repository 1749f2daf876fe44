/*
 * Explicitly instantiates RecordToJson for PropChangeFavoriteRequest, which puts the compiled JSON
 * writer in this unit.
 */
#include "Common/Network/Http/Protocol/PropChangeFavoriteRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::PropChangeFavoriteRequest&);

}  // namespace Zavel::Common::Json
