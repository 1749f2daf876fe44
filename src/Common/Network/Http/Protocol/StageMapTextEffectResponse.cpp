#include "Common/Network/Http/Protocol/StageMapTextEffectResponse.h"

#include "Common/Json/RecordCodecDefinition.h"
#include "Common/Network/Http/HttpManagerImplement/FullResponseData.h"

namespace Zavel::Common::Json {

template std::optional<Network::Http::HttpManagerImplement::FullResponseData<
    Network::Http::Protocol::StageMapTextEffectResponse>>
    RecordFromJson(std::string_view);

}  // namespace Zavel::Common::Json
