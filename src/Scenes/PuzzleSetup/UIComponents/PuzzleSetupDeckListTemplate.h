#pragma once

#include "Scenes/PuzzleSetup/UIComponents/UIPuzzleSetupDeckList.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::PuzzleSetup::UIComponents {

// The deck carousel of the setup popup's template: the deck name, the arrows, the free-support
// counter and the pager with its inactive page template, in this project's placeholder look.
UIPuzzleSetupDeckList* BuildPuzzleSetupDeckList(engine::SceneObject& parent, engine::Vec2 position);

// The same in steps, for a setup whose list and pages are kinds of their own: the list's object,
// to which the caller adds its component, and then the parts on that component but the page
// template, which the caller builds in the pager's content (returned) and sets as `scrollItem`.
engine::SceneObject* PuzzleSetupDeckListRoot(engine::SceneObject& parent, engine::Vec2 position);
engine::SceneObject& BuildPuzzleSetupDeckListParts(UIPuzzleSetupDeckList& deckList);

}  // namespace Zavel::Scenes::PuzzleSetup::UIComponents
