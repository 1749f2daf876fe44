/*
 * Builds a sprite path from a fixed folder, a prefix for the icon or the name picture, and the
 * item's enum name, then passes the path, checker and callback to ChromeLoads.
 */
#include "Scenes/Common/PuzzleSetup/PuzzleItemIdLoader.h"

#include <string>
#include <utility>

#include "Common/Json/EnumNames.h"
#include "Scenes/Common/ChromeLoads.h"

namespace Zavel::Scenes::Common::PuzzleSetup {

namespace {

constexpr const char* kFolder = "Scenes/Common/PuzzleSetup/PuzzleItem/";

// An item without an enum name falls back to its number, so an unnamed value 7 asks for
// "IcoItem_7".
std::string ItemName(PuzzleItemIdLoader::PuzzleItem itemId) {
    const auto name = Zavel::Common::Json::EnumToName(itemId);
    return name ? std::string(*name) : std::to_string(static_cast<int>(itemId));
}

}  // namespace

void PuzzleItemIdLoader::LoadPuzzleItemIcon(PuzzleItem itemId,
                                            Zavel::Common::Utility::LoadChecker* loadChecker,
                                            Callback callback) {
    // Making the prefix a std::string turns + into concatenation; two plain char pointers cannot
    // be added.
    ChromeLoads::Current().Sprite(kFolder + std::string("IcoItem_") + ItemName(itemId), loadChecker,
                                  std::move(callback));
}

void PuzzleItemIdLoader::LoadPuzzleItemName(PuzzleItem itemId,
                                            Zavel::Common::Utility::LoadChecker* loadChecker,
                                            Callback callback) {
    ChromeLoads::Current().Sprite(kFolder + std::string("IcoItemName_") + ItemName(itemId),
                                  loadChecker, std::move(callback));
}

}  // namespace Zavel::Scenes::Common::PuzzleSetup
