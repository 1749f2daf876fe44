/*
 * Emits the JSON parser for the gacha detail answer wrapped in FullResponseData; callers get an
 * optional they must test.
 */
#include "Common/Network/Http/Protocol/GachaDetailResponse.h"

#include "Common/Json/RecordCodecDefinition.h"
#include "Common/Network/Http/HttpManagerImplement/FullResponseData.h"

namespace Zavel::Common::Json {

template std::optional<Network::Http::HttpManagerImplement::FullResponseData<
    Network::Http::Protocol::GachaDetailResponse>>
    RecordFromJson(std::string_view);

}  // namespace Zavel::Common::Json
