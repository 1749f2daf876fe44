/*
 * Emits the JSON writer for requests that cancel a friend request.
 */
#include "Common/Network/Http/Protocol/FriendCancelRequestRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendCancelRequestRequest&);

}  // namespace Zavel::Common::Json
