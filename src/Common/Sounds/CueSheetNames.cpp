#include "Common/Sounds/CueSheetNames.h"

#include <stdexcept>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Sounds {
namespace {

template <class E>
std::string_view NameOf(E cue) {
    const auto name = Json::EnumToName(cue);
    if (!name) {
        throw std::invalid_argument("not a sound cue: " + std::to_string(static_cast<int>(cue)));
    }
    return *name;
}

bool HasOwnSheet(std::string_view cue, bool inBuild) {
    constexpr std::string_view seqStart = "_seqstart";
    if (cue.size() > seqStart.size() && cue.ends_with(seqStart)) {
        return false;
    }
    return !(inBuild && cue.starts_with("zvl_se_game_"));
}

std::string SheetName(std::string_view folder, std::string_view cue, bool inBuild) {
    if (!HasOwnSheet(cue, inBuild)) {
        throw std::invalid_argument("no cue sheet of its own: " + std::string(cue));
    }
    return std::string(folder) + std::string(cue);
}

}  // namespace

std::string_view CueSheetNames::CueName(InBuildSoundCueName cue) {
    return NameOf(cue);
}

std::string_view CueSheetNames::CueName(SoundCueName cue) {
    return NameOf(cue);
}

std::string CueSheetNames::OwnSheetName(InBuildSoundCueName cue) {
    return SheetName(InBuildSoundFolderName, NameOf(cue), true);
}

std::string CueSheetNames::OwnSheetName(SoundCueName cue) {
    return SheetName(SoundFolderName, NameOf(cue), false);
}

}  // namespace Zavel::Common::Sounds
