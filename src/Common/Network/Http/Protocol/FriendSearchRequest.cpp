/*
 * Emits the JSON writer for the friend search request.
 */
#include "Common/Network/Http/Protocol/FriendSearchRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendSearchRequest&);

}  // namespace Zavel::Common::Json
