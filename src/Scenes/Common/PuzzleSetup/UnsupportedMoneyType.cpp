/*
 * Builds the exception text from the type's registered name, or from its number when the type has
 * none, so the message identifies the value either way.
 */
#include "Scenes/Common/PuzzleSetup/UnsupportedMoneyType.h"

#include <stdexcept>
#include <string>

#include "Common/Json/EnumNames.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

void ThrowUnsupportedMoneyType(Zavel::Common::Network::Http::Protocol::Data::ItemType type) {
    const auto name = Zavel::Common::Json::EnumToName(type);
    throw std::logic_error("実装されていない消費アイテムタイプ:" +
                           std::string(name ? *name : std::to_string(static_cast<int>(type))));
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
