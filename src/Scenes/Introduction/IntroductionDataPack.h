#pragma once

#include <utility>

#include "Common/Network/Http/Protocol/IntroductionData.h"
#include "Scenes/SceneDataPack.h"

namespace Zavel::Scenes::Introduction {

// What the first-run introduction continues from: the server's introduction data.
class IntroductionDataPack : public SceneDataPack {
public:
    explicit IntroductionDataPack(Zavel::Common::Network::Http::Protocol::IntroductionData data)
        : IntroductionData(std::move(data)) {}

    Zavel::Common::Network::Http::Protocol::IntroductionData IntroductionData;
};

}  // namespace Zavel::Scenes::Introduction
