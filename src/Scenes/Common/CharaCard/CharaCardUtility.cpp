/*
 * Turns a use-point count into display text: with a limit of 99999, a count of 99999 stays digits,
 * while 100000 becomes the limit message.
 */
#include "Scenes/Common/CharaCard/CharaCardUtility.h"

#include "Scenes/Common/Utility/MessageText.h"

namespace Zavel::Scenes::Common::CharaCard {

std::string MakeUsePointText(std::int64_t usePoint, std::int64_t limit) {
    if (usePoint <= limit) {
        return std::to_string(usePoint);
    }
    const engine::FormatArg args[] = {engine::FormatArg(limit)};
    return Utility::MessageText("G_CharaCard_UsePoint_MaxPoint", args);
}

}  // namespace Zavel::Scenes::Common::CharaCard
