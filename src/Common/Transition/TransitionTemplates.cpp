/*
 * Registers builders for the transition animator and for its black and white covers. The animator
 * gets the covers' template paths and loads one by path when a close starts, so the covers must be
 * registered by then.
 */
#include "Common/Transition/TransitionTemplates.h"

#include "Common/Scene/OverlayCanvas.h"
#include "Common/Transition/FadeTransition.h"
#include "Common/Transition/TransitionAnimator.h"
#include "Common/Transition/WhiteFadeTransition.h"

namespace Zavel::Common::Transition {

namespace {
using Scene::OverlayCanvas;

// A cover over the whole screen that also takes every touch while it shows.
template <class T>
engine::SceneObject* BuildCover(engine::SceneObject& parent, const char* name,
                                engine::Color color) {
    engine::SceneObject* root =
        OverlayCanvas::Create(name, &parent, OverlayCanvas::SortOrder::FadeTransition, true);
    // The cover starts transparent, matching the initial coverage of 0. Only the red, green and
    // blue of the passed colour matter, since the fade rewrites alpha.
    color.a = 0;
    engine::Image* cover = OverlayCanvas::FullScreenImage("Cover", root, color);
    // SetCover also applies the current coverage, so the graphic and the fade agree before the
    // first fade starts.
    root->AddComponent<T>()->SetCover(cover);
    return root;
}
}  // namespace

void TransitionTemplates::Register(engine::TemplateRegistry& registry) {
    // Inside this struct the plain names are its path constants, which hide the classes of the
    // same names; the classes therefore need the Transition:: prefix.
    registry.Register(TransitionAnimator, [](engine::SceneObject& parent) {
        engine::SceneObject* root = engine::SceneObject::Create("TransitionAnimator", &parent);
        auto* animator = root->AddComponent<Transition::TransitionAnimator>();
        animator->fadeTransitionTemplate = FadeTransition;
        animator->whiteFadeTransitionTemplate = WhiteFadeTransition;
        return root;
    });
    registry.Register(FadeTransition, [](engine::SceneObject& parent) {
        return BuildCover<Transition::FadeTransition>(parent, "FadeTransition",
                                                      engine::Color::Black());
    });
    registry.Register(WhiteFadeTransition, [](engine::SceneObject& parent) {
        return BuildCover<Transition::WhiteFadeTransition>(parent, "WhiteFadeTransition",
                                                           engine::Color::White());
    });
}

}  // namespace Zavel::Common::Transition
