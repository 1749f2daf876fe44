/*
 * Emits the JSON writer for the requested friend list request.
 */
#include "Common/Network/Http/Protocol/FriendRequestedListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendRequestedListRequest&);

}  // namespace Zavel::Common::Json
