#pragma once

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"

namespace Zavel::Common::UIComponents {
class UIButton;
}

namespace Zavel::Scenes::Common::PuzzleSetup {

class UIPuzzleSetupDeckPage;

// The placeholder look shared by every setup's deck page.
namespace DeckPageLook {
inline constexpr engine::Vec2 PageSize{520, 440};
inline constexpr engine::Color Clear{1, 1, 1, 0};
inline constexpr engine::Color Slot{0.9f, 0.88f, 0.84f, 1};
inline constexpr engine::Color Bonus{0.98f, 0.8f, 0.2f, 1};
inline constexpr engine::Color Refused{0.82f, 0.2f, 0.22f, 1};
}  // namespace DeckPageLook

// A picture that lets taps through to the slot under it.
engine::Image* DeckPagePicture(engine::SceneObject& parent, const char* name, engine::Vec2 position,
                               engine::Vec2 size, engine::Color color = engine::Color::White());
// A clear surface taking a slot's taps. It stays clear when the slot is locked, which would
// otherwise give it the disabled colour over the slot's look.
Zavel::Common::UIComponents::UIButton* DeckPageHitButton(engine::SceneObject& parent,
                                                         const char* name, engine::Vec2 size);
// The page's background on `parent`, which the caller gives its own page component.
engine::Image* DeckPageBackground(engine::SceneObject& parent);
// The slots every page shows, on the page's own object: the two scene cards, three props, the
// score on its plate (returned, for the deck's colour) and the support slot. The card block's
// place on the left is the caller's.
engine::Image* BuildPuzzleSetupDeckPageSlots(UIPuzzleSetupDeckPage& page);
// The mark over a card that cannot play the stage, hidden.
engine::SceneObject* DeckPageRefusedMark(engine::SceneObject& card, engine::Vec2 position);

}  // namespace Zavel::Scenes::Common::PuzzleSetup
