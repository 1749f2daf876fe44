/*
 * Passes card icon updates to the view component found on the icon object, and keeps the one
 * shared drawer that callers reach through Current.
 */
#include "Scenes/Common/Dialog/UsePointUpCardIcons.h"

#include <utility>

#include "Scenes/Common/CharaCard/UIUserCharaCardIcon.h"
#include "Scenes/Common/SceneCard/UIUserSceneCardIcon.h"

namespace Zavel::Scenes::Common::Dialog {

namespace {

// Made on first use. Returns a reference to the pointer itself, so that Set can replace what it
// holds.
std::shared_ptr<UsePointUpCardIcons>& current() {
    static std::shared_ptr<UsePointUpCardIcons> icons = std::make_shared<UsePointUpCardIcons>();
    return icons;
}

}  // namespace

void UsePointUpCardIcons::UpdateCharaCardIcon(engine::SceneObject& icon,
                                              const std::string& charaCardId,
                                              CharaCardFrameGrade frameGrade,
                                              std::function<void()> onComplete) {
    // The completion goes down one branch only: a view takes it over, and without a view it is
    // called here so that nobody waits for a picture that will not come.
    if (auto* view = icon.GetComponent<CharaCard::UIUserCharaCardIcon>()) {
        view->UpdateIcon(charaCardId, frameGrade, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void UsePointUpCardIcons::UpdateSceneCardIcon(engine::SceneObject& icon,
                                              const std::string& sceneCardId, std::int32_t rarity,
                                              std::function<void()> onComplete) {
    if (auto* view = icon.GetComponent<SceneCard::UIUserSceneCardIcon>()) {
        view->UpdateIcon(sceneCardId, rarity, std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

// The reference is good only until the next Set, which may free the drawer, so fetch it for each
// use instead of keeping it.
UsePointUpCardIcons& UsePointUpCardIcons::Current() {
    return *current();
}

void UsePointUpCardIcons::Set(std::shared_ptr<UsePointUpCardIcons> icons) {
    current() = icons ? std::move(icons) : std::make_shared<UsePointUpCardIcons>();
}

}  // namespace Zavel::Scenes::Common::Dialog
