/*
 * Sets up a HUD widget and gathers the paths its template lacks. Init runs the derived set-up,
 * whose lookups add to missingParts, and then switches the widget off if that list is no longer
 * empty.
 */
#include "Scenes/Game/UI/UIBase.h"

#include "Scenes/Game/GameParam.h"
#include "Scenes/Game/UI/UIParam.h"
#include "engine/core/log.h"

namespace Zavel::Scenes::Game::UI {

void UIBase::Init(engine::SceneObject* baseObjectValue, const GameParam& gameParam) {
    baseObject = baseObjectValue;
    if (const UIParam* param = gameParam.GetUIParam()) {
        charaMainColor = param->PuzzleMainColor();
        charaSubColor = param->PuzzleSubColor();
    }
    if (!baseObjectValue) {
        noteMissing("(the widget's object)");
    } else {
        // Runs only with an object present, so a derived init may use baseObject unchecked.
        init(gameParam);
    }
    if (!IsUsable()) {
        engine::Log::Error("HUD widget left off, its template lacks: " + missingParts);
        setEnableUI(false);
    }
}

void UIBase::setEnableUI(bool isEnable) {
    isEnableUI = isEnable;
    show(baseObject, isEnable);
}

engine::SceneObject* UIBase::child(std::string_view path) {
    engine::SceneObject* base = baseObject.Get();
    engine::SceneObject* found = !base ? nullptr : path.empty() ? base : base->Find(path);
    if (!found) {
        noteMissing(path);
    }
    return found;
}

// Uses Find and not child, so an absent part is not noted and the widget stays usable.
void UIBase::showIfThere(std::string_view path, bool isShow) const {
    if (engine::SceneObject* base = baseObject.Get()) {
        if (engine::SceneObject* o = base->Find(path)) {
            o->SetActive(isShow);
        }
    }
}

void UIBase::noteMissing(std::string_view path) {
    if (!missingParts.empty()) {
        missingParts += ", ";
    }
    missingParts += path;
}

}  // namespace Zavel::Scenes::Game::UI
