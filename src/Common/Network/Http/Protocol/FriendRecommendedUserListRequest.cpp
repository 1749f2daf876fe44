/*
 * Emits the JSON writer for the recommended user list request.
 */
#include "Common/Network/Http/Protocol/FriendRecommendedUserListRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::FriendRecommendedUserListRequest&);

}  // namespace Zavel::Common::Json
