#pragma once

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ClipPlayer;
class Image;
}  // namespace engine

namespace Zavel::Scenes::DeckEdit {

// The scene's full-screen background in the colour of the card on display, with a short clip
// marking each change, and the white screen that lies over it behind every view but the decks.
class UIDeckEditBackground : public engine::Component {
public:
    // The clip `colorChangeAnim` plays on a change.
    static constexpr std::string_view ColorChangeClip = "ColorChange";

    // `bgColorCode` is an HTML colour ("#RRGGBB" or "#RRGGBBAA"); the code set last changes
    // nothing. One that does not parse shows the scene's own colour.
    void TryChangeColor(const std::string& bgColorCode);
    void SetWhiteScreenActive(bool active);

    // Template.
    engine::Ref<engine::Image> backgroundImage;
    // May be absent: the colour then changes without the clip.
    engine::Ref<engine::ClipPlayer> colorChangeAnim;
    engine::Ref<engine::Image> whiteScreen;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    // The colour it starts with, as eight upper-case hex digits, until a code is set.
    std::string previousColorCode;
};

}  // namespace Zavel::Scenes::DeckEdit
