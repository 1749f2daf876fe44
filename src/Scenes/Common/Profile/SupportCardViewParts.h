#pragma once

namespace engine {
class SceneObject;
}

namespace Zavel::Scenes::Common::Profile {

class UISupportCardView;

// The support card's view as both profiles' templates lay it out on `plate` (580 × 240 or
// wider): the title along the top, the picture in its frame on the left with the block at its
// foot, the name, score and skill rank on the right.
UISupportCardView* BuildSupportCardView(engine::SceneObject& plate);

}  // namespace Zavel::Scenes::Common::Profile
