/*
 * Emits the JSON writer for the requesting friend list request.
 */
#include "Common/Network/Http/Protocol/FriendRequestingListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendRequestingListRequest&);

}  // namespace Zavel::Common::Json
