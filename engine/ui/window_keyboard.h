#pragma once

union SDL_Event;

namespace engine {

// A desktop window's keyboard and wheel for the UI: typed and composed text, Ctrl+V pastes and
// the editing keys go to Keyboard, the wheel to ScrollWheel at the mouse's place (a notch moves
// a view 30 pixels). The event system installs it as the window's forwarder while it runs.
void ForwardWindowKeyboard(const SDL_Event& event);

}  // namespace engine
