/*
 * Builds one view out of three templates: the outer one supplies two areas and two angles, and a
 * large card and a mascot block are placed in those areas. Create reports through onCreate, with
 * the view or with null.
 */
#include "Scenes/Common/CharaCard/UICharaCardLargeWithFubo.h"

#include "Scenes/Common/CharaCard/UICharaCardFubo.h"
#include "Scenes/Common/CharaCard/UICharaCardLarge.h"
#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::Scenes::Common::CharaCard {

void UICharaCardLargeWithFubo::Create(
    CharaCardViewParam param, const std::function<void(UICharaCardLargeWithFubo*)>& onCreate,
    Zavel::Common::Utility::LoadChecker* loadChecker, engine::SceneObject* parent) {
    auto& templates = engine::Runtime::Current().Templates();
    auto* view = templates.Instantiate<UICharaCardLargeWithFubo>(TemplatePath, parent);
    // Without a view neither child is made, so the one test below covers all three templates.
    auto* card = view ? templates.Instantiate<UICharaCardLarge>(UICharaCardLarge::TemplatePath,
                                                                view->cardArea.Get())
                      : nullptr;
    auto* fubo = view ? templates.Instantiate<UICharaCardFubo>(UICharaCardFubo::TemplatePath,
                                                               view->fuboArea.Get())
                      : nullptr;
    if (!card || !fubo) {
        engine::Log::Error("large card with mascot: a template is missing");
        // The view may already hold one of its children, so it is removed instead of staying half
        // built under the parent.
        if (view) {
            engine::SceneObject::Destroy(&view->Owner());
        }
        if (onCreate) {
            onCreate(nullptr);
        }
        return;
    }
    // `param` is a copy, so the caller's value is untouched. Its RotationZ is overwritten for each
    // child, by default -6 for the card and then 6 for the mascot, while Scale reaches both
    // unchanged.
    param.IsActiveSilhouette = true;
    param.RotationZ = view->cardRotate;
    card->Initialize(param, loadChecker);
    param.RotationZ = view->fuboRotate;
    fubo->Initialize(param, loadChecker);
    view->card = card;
    view->fubo = fubo;
    if (onCreate) {
        onCreate(view);
    }
}

void UICharaCardLargeWithFubo::OnCloned(const engine::CloneMap& map) {
    cardArea = map.Remap(cardArea);
    fuboArea = map.Remap(fuboArea);
    // The two children are remapped as well, so a copy of a finished view refers to its own card
    // and mascot.
    card = map.Remap(card);
    fubo = map.Remap(fubo);
}

}  // namespace Zavel::Scenes::Common::CharaCard
