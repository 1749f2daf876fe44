/*
 * Instantiates RecordToJson for IntroductionPuzzleStartGameRequest, so that other source files can
 * link to this one definition.
 */
#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameRequest.h"

#include "Common/Json/RecordCodecDefinition.h"

namespace Zavel::Common::Json {

template std::string RecordToJson(
    const Network::Http::Protocol::IntroductionPuzzleStartGameRequest&);

}  // namespace Zavel::Common::Json
