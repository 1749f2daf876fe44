/*
 * Registers builder functions that put together the touch blocker, the tap-effect manager and the
 * tap effect under a given parent. Registering builds nothing; each object tree is made when its
 * builder runs, and the builder returns the root of that tree.
 */
#include "Common/Touch/TouchTemplates.h"

#include "Common/Scene/OverlayCanvas.h"
#include "Common/Scene/OverlayClips.h"
#include "Common/Touch/TouchEffectManager.h"
#include "Common/Touch/TouchStopper.h"
#include "Common/Touch/UITouchEffect.h"
#include "Common/Utility/AnimationPlayer.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Zavel::Common::Touch {

namespace {
constexpr engine::Vec2 kEffectSize{72, 72};
}  // namespace

void RegisterTouchTemplates(engine::TemplateRegistry& templates) {
    templates.Register(std::string(TouchStopperTemplatePath), [](engine::SceneObject& parent) {
        auto* root = engine::SceneObject::Create("TouchStopper", &parent);
        auto* canvas = root->AddComponent<engine::Canvas>();
        canvas->SetRenderMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
        canvas->SetSortingLayerName("TouchStopper");
        root->AddComponent<engine::GraphicRaycaster>();
        auto* catcher = engine::SceneObject::Create("Catcher", root);
        auto& rect = engine::RectTransform::Of(*catcher);
        // Anchors on the parent's corners with a zero size delta stretch the catcher over the
        // whole canvas at any resolution.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        // Alpha 0 keeps the catcher invisible. Its raycast target is left alone here, unlike the
        // tap effect's, because this image has to receive touches.
        catcher->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
        root->AddComponent<TouchStopper>();
        return root;
    });
    templates.Register(
        std::string(TouchEffectManagerTemplatePath), [](engine::SceneObject& parent) {
            auto* root = Scene::OverlayCanvas::Create(
                "TouchEffectManager", &parent, Scene::OverlayCanvas::SortOrder::TouchEffect, false);
            root->AddComponent<TouchEffectManager>();
            return root;
        });
    templates.Register(std::string(TouchEffectTemplatePath), [](engine::SceneObject& parent) {
        auto* effect = engine::SceneObject::Create("UITouchEffect", &parent);
        engine::RectTransform::Of(*effect).SetSizeDelta(kEffectSize);
        auto* image = effect->AddComponent<engine::Image>();
        image->SetColor({1, 1, 1, 0});
        // The effect appears where the user taps, so it must not take touches meant for the
        // controls below it.
        image->SetRaycastTarget(false);
        auto* player = effect->AddComponent<Animation::AnimationPlayer>();
        player->SetDefaultClip(Scene::OverlayClips::Get("TouchEffect"));
        // UITouchEffect::PlayAnimation starts the clip itself and waits for its end; a clip
        // started on its own would run outside that wait.
        player->SetAutoPlay(false);
        effect->AddComponent<UITouchEffect>();
        return effect;
    });
}

}  // namespace Zavel::Common::Touch
