#pragma once

#include "engine/core/component.h"

namespace Zavel::Common::Network::Http::Protocol::Data {
struct InformationData;
}

namespace Zavel::Scenes::Information {

// One page of the banner strip: the notice's banner picture, which opens the notice when tapped.
// Its image and button are on its own object.
class UIRotationBanner : public engine::Component {
public:
    void Init(const Zavel::Common::Network::Http::Protocol::Data::InformationData& data);
};

}  // namespace Zavel::Scenes::Information
