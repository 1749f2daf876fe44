#include "Common/Network/Http/Protocol/SceneCardFavoriteRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(const Network::Http::Protocol::SceneCardFavoriteRequest&);

}  // namespace Zavel::Common::Json
