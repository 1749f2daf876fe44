/*
 * Builds the default figure in code and registers it under the path FuboAnimationFactory forms
 * from its default template id.
 */
#include "Scenes/Common/Fubo/FuboTemplates.h"

#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/Dialog/TemplateParts.h"

namespace Zavel::Scenes::Common::Fubo {
namespace {

engine::SceneObject* buildDefault(engine::SceneObject& parent) {
    auto* root = Dialog::TemplateParts::Child(parent, "FuboDefault", {0, 0}, {96, 96});
    // The factory finds the body by the name "fubo" among the root's direct children, so neither
    // the name nor the level may change.
    auto* body =
        Dialog::TemplateParts::Panel(*root, "fubo", {0, 0}, {96, 96}, {0.55f, 0.8f, 0.95f, 1});
    body->SetRaycastTarget(false);
    // The clip is added after the figure is built, and PlayDefaultClip starts it.
    root->AddComponent<Zavel::Common::Animation::AnimationPlayer>()->SetAutoPlay(false);
    return root;
}

}  // namespace

void RegisterFuboTemplates(engine::TemplateRegistry& templates) {
    templates.Register("Ids/FuboAnimation/Templates/default/default", buildDefault);
}

}  // namespace Zavel::Scenes::Common::Fubo
