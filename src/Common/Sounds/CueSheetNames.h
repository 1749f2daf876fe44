#pragma once

#include <string>
#include <string_view>

#include "Common/Sounds/InBuildSoundCueName.h"
#include "Common/Sounds/SoundCueName.h"

namespace Zavel::Common::Sounds {

// How cue sheets are named: an in-build sheet "InBuild/Sounds/<cue>", a downloaded one
// "Sounds/<cue>". Names compare exactly, case included.
struct CueSheetNames {
    static constexpr std::string_view SoundFolderName = "Sounds/";
    static constexpr std::string_view InBuildSoundFolderName = "InBuild/Sounds/";
    // The one in-build sheet that holds every zvl_se_game_* cue.
    static constexpr std::string_view GameSeSheetName = "InBuild/Sounds/zvl_se_game";

    static std::string_view CueName(InBuildSoundCueName cue);
    static std::string_view CueName(SoundCueName cue);
    // The sheet of a cue that has one of its own. A cue that lives in a shared sheet (the
    // zvl_se_game_* cues and every "_seqstart" cue) throws std::invalid_argument: such cues are
    // played with the sheet-and-cue forms, so naming one alone is a caller's mistake.
    static std::string OwnSheetName(InBuildSoundCueName cue);
    static std::string OwnSheetName(SoundCueName cue);
};

}  // namespace Zavel::Common::Sounds
