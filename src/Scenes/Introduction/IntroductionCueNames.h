#pragma once

#include <array>

#include "Common/Sounds/InBuildSoundCueName.h"

namespace Zavel::Scenes::Introduction {

// The in-build cue sheets of the introduction and of its popups, loaded before they play.
inline constexpr std::array IntroductionInBuildCueNames{
    Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_001,
    Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_003,
    Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_common_tap_back,
    Zavel::Common::Sounds::InBuildSoundCueName::zvl_bgm_introduction_slow_01,
    Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_introduction_submission_clear,
    Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_introduction_gacha_newcard,
    Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_introduction_gacha_chara_effect_finish_fubo,
    Zavel::Common::Sounds::InBuildSoundCueName::zvl_bgm_introduction_result_positive,
    Zavel::Common::Sounds::InBuildSoundCueName::zvl_se_introduction_resultcount};

}  // namespace Zavel::Scenes::Introduction
