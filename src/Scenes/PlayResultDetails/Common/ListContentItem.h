#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/text/format_arg.h"

namespace Zavel::Scenes::PlayResultDetails::Common {

// One line of a list row: an optional character's block, and a message with its arguments.
struct ListContentItem {
    ListContentItem(std::string charaId, std::string contentFormatMessageId,
                    std::vector<engine::FormatArg> paramData)
        : CharaId(std::move(charaId)),
          ContentFormatMessageId(std::move(contentFormatMessageId)),
          ParamData(std::move(paramData)) {}

    // Empty: the line shows no block.
    std::string CharaId;
    std::string ContentFormatMessageId;
    std::vector<engine::FormatArg> ParamData;
};

}  // namespace Zavel::Scenes::PlayResultDetails::Common
