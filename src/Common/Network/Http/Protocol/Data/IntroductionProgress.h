/*
 * Numbers the introduction steps and maps each to its JSON string.
 */
#pragma once

#include <array>

#include "Common/Json/EnumNames.h"

namespace Zavel::Common::Network::Http::Protocol::Data {

// The saved step of the first-run introduction.
enum class IntroductionProgress {
    // The values rise with gaps, so a test for puzzle_cleared (50) or later also covers 80, 90 and
    // 100, and a new step fits between two others without renumbering.
    initialized = 0,
    name_inputed = 20,
    puzzle_cleared = 50,
    download_started = 80,
    download_finished = 90,
    completed = 100
};
// The position in this table is not the enum value: name_inputed is entry 1 but has the value 20.
constexpr auto EnumNames(IntroductionProgress) {
    return std::array{Json::EnumName{IntroductionProgress::initialized, "initialized"},
                      Json::EnumName{IntroductionProgress::name_inputed, "name_inputed"},
                      Json::EnumName{IntroductionProgress::puzzle_cleared, "puzzle_cleared"},
                      Json::EnumName{IntroductionProgress::download_started, "download_started"},
                      Json::EnumName{IntroductionProgress::download_finished, "download_finished"},
                      Json::EnumName{IntroductionProgress::completed, "completed"}};
}

}  // namespace Zavel::Common::Network::Http::Protocol::Data
