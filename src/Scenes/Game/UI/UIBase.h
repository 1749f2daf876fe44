#pragma once

#include <string>
#include <string_view>

#include "Scenes/Game/UI/PartFinder.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace Zavel::Scenes::Game {
class GameParam;
}

namespace Zavel::Scenes::Game::UI {

// One widget of the play's HUD: a plain object driving one scene object. The manager steps it
// and tells it of the play's broadcasts while it is switched on; its direct setters reach it
// always.
class UIBase {
public:
    UIBase() = default;
    UIBase(const UIBase&) = delete;
    UIBase& operator=(const UIBase&) = delete;
    virtual ~UIBase() = default;

    // Stores the object and the theme colours, then runs the widget's own set-up. A template
    // that lacks a part the widget looks up is reported once and the widget stays off for
    // the rest of the play, direct setters included.
    void Init(engine::SceneObject* baseObjectValue, const GameParam& gameParam);
    void UpdateProc(float dt) { updateProc(dt); }

    virtual void SetPause(bool value) { isPause = value; }
    virtual void SetSkill(bool value) { isSkill = value; }
    virtual void SetSkillEndMovie() {}
    virtual void SetFever(bool value) { isFever = value; }
    virtual void SetAfter(bool value) { isAfter = value; }
    virtual void SetFadeSkill(bool value) { isFade = value; }

    engine::Color CharaMainColor() const { return charaMainColor; }
    engine::Color CharaSubColor() const { return charaSubColor; }
    bool IsEnableUI() const { return isEnableUI; }
    // Built whole: every part it looks up was found.
    bool IsUsable() const { return missingParts.empty(); }
    const std::string& MissingParts() const { return missingParts; }
    engine::SceneObject* BaseObject() const { return baseObject.Get(); }

protected:
    virtual void init(const GameParam& gameParam) = 0;
    virtual void updateProc(float dt) = 0;

    void setEnableUI(bool isEnable);

    // The object at `path` below the base object ("" is the base object itself); a missing
    // one is noted for the report and answers null.
    engine::SceneObject* child(std::string_view path);
    // The component T on the object at `path`; noted like a missing object.
    template <class T>
    T* part(std::string_view path) {
        engine::SceneObject* o = child(path);
        if (!o) {
            return nullptr;
        }
        T* component = o->GetComponent<T>();
        if (!component) {
            noteMissing(path);
        }
        return component;
    }
    // Looks up below the base object as `child` does, for the parts a widget hands its pieces.
    PartFinder partFinder() {
        return {[this](std::string_view path) { return child(path); },
                [this](std::string_view what) { noteMissing(what); }};
    }
    // Shows or hides the object at `path` when it is there, as a template's optional part.
    void showIfThere(std::string_view path, bool show) const;
    // The dimmed tint while `isFadeValue`, else white.
    void tint(engine::Graphic* graphic, bool isFadeValue) const {
        if (graphic) {
            graphic->SetColor(isFadeValue ? fadeColor : engine::Color::White());
        }
    }
    // A part the widget cannot do without, missing in some other way than by path.
    void noteMissing(std::string_view what);
    static void show(const engine::Ref<engine::SceneObject>& object, bool isShow) {
        if (engine::SceneObject* o = object.Get()) {
            o->SetActive(isShow);
        }
    }

    const engine::Color fadeColor{0.5f, 0.5f, 0.5f, 1};
    engine::Color charaMainColor = engine::Color::White();
    engine::Color charaSubColor = engine::Color::White();
    engine::Ref<engine::SceneObject> baseObject;
    bool isPause = false;
    bool isSkill = false;
    bool isFever = false;
    bool isAfter = false;
    bool isFade = false;

private:
    bool isEnableUI = true;
    std::string missingParts;
};

}  // namespace Zavel::Scenes::Game::UI
