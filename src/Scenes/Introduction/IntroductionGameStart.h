#pragma once

#include "Common/Network/Http/Protocol/IntroductionPuzzleStartGameResponse.h"

namespace Zavel::Scenes::Introduction {

// Changes to the Game scene for the tutorial play the start answer describes.
void LoadTutorialPlay(
    const Zavel::Common::Network::Http::Protocol::IntroductionPuzzleStartGameResponse& response);

}  // namespace Zavel::Scenes::Introduction
