#pragma once

#include <string>
#include <string_view>

#include "Common/Resource/AssetBundle/AssetBundleItem.h"
#include "Common/Resource/ResourceItem.h"
#include "Common/Sounds/InBuildSoundCueName.h"
#include "Common/Sounds/SoundCueName.h"

namespace Zavel::Common::Sounds {

// How cue sheets are named: a cue with a sheet of its own has the catalogue member "Sounds__" +
// its name, whose file name is the sheet's name: "InBuild/Sounds/<cue>" in-build,
// "Sounds/<cue>" downloaded. Names compare exactly, case included.
struct CueSheetNames {
    static constexpr std::string_view SoundFolderName = "Sounds/";
    static constexpr std::string_view ResourceItemSoundPrefix = "Sounds__";

    static std::string_view CueName(InBuildSoundCueName cue);
    static std::string_view CueName(SoundCueName cue);
    // The catalogue member of the sheet of a cue that has one of its own. A cue that lives in a
    // shared sheet (the zvl_se_game_* cues and every "_seqstart" cue) has none and throws
    // std::invalid_argument: such cues are played with the member-and-cue forms, so naming one
    // alone is a caller's mistake.
    static Resource::ResourceItem OwnSheetItem(InBuildSoundCueName cue);
    static Resource::AssetBundle::AssetBundleItem OwnSheetItem(SoundCueName cue);
    // The name a member's sheet is registered under: its file name.
    static std::string SheetName(Resource::ResourceItem item);
    static std::string SheetName(Resource::AssetBundle::AssetBundleItem item);
    static std::string OwnSheetName(InBuildSoundCueName cue);
    static std::string OwnSheetName(SoundCueName cue);
};

}  // namespace Zavel::Common::Sounds
