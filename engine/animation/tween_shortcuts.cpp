/*
 * Builds value tweens for common scene and UI properties. Each function wraps its target in a Ref,
 * captures that by value in a getter and a setter, and passes both to Tweens::Value, which
 * registers the tween and returns it. The raw target pointer goes along as the owner, so that the
 * tween checks that the target still exists before it calls either lambda.
 */
#include "engine/animation/tween_shortcuts.h"

#include "engine/animation/tweens.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

TweenPtr TweenLocalPosition(SceneObject& target, Vec3 to, double duration) {
    // Both lambdas outlive this call, so they capture a Ref by value instead of the reference
    // parameter.
    Ref<SceneObject> ref(&target);
    return Tweens::Value<Vec3>([ref] { return ref->GetTransform().LocalPosition(); },
                               [ref](Vec3 v) { ref->GetTransform().SetLocalPosition(v); }, to,
                               duration, &target);
}

TweenPtr TweenLocalX(SceneObject& target, float x, double duration) {
    Ref<SceneObject> ref(&target);
    return Tweens::Value<float>([ref] { return ref->GetTransform().LocalPosition().x; },
                                [ref](float v) {
                                    // The position is read afresh for each write, so that y and z
                                    // set by other code since the last step are kept: at (1, 5, 0)
                                    // with v = 2 this writes (2, 5, 0).
                                    Vec3 p = ref->GetTransform().LocalPosition();
                                    ref->GetTransform().SetLocalPosition({v, p.y, p.z});
                                },
                                x, duration, &target);
}

TweenPtr TweenLocalScale(SceneObject& target, Vec3 to, double duration) {
    Ref<SceneObject> ref(&target);
    return Tweens::Value<Vec3>([ref] { return ref->GetTransform().LocalScale(); },
                               [ref](Vec3 v) { ref->GetTransform().SetLocalScale(v); }, to,
                               duration, &target);
}

TweenPtr TweenAnchoredPosition(RectTransform& target, Vec2 to, double duration) {
    Ref<RectTransform> ref(&target);
    return Tweens::Value<Vec2>([ref] { return ref->AnchoredPosition(); },
                               [ref](Vec2 v) { ref->SetAnchoredPosition(v); }, to, duration,
                               &target);
}

TweenPtr TweenAlpha(CanvasGroup& target, float to, double duration) {
    Ref<CanvasGroup> ref(&target);
    return Tweens::Value<float>([ref] { return ref->Alpha(); },
                                [ref](float v) { ref->SetAlpha(v); }, to, duration, &target);
}

TweenPtr TweenAlpha(Graphic& target, float to, double duration) {
    Ref<Graphic> ref(&target);
    return Tweens::Value<float>([ref] { return ref->GetColor().a; },
                                [ref](float v) {
                                    // Alpha alone is replaced, in the colour as it is at this
                                    // moment. Writing back a colour captured at the start would
                                    // undo changes made to red, green and blue while the tween
                                    // runs.
                                    Color c = ref->GetColor();
                                    c.a = v;
                                    ref->SetColor(c);
                                },
                                to, duration, &target);
}

TweenPtr TweenColor(Graphic& target, Color to, double duration) {
    Ref<Graphic> ref(&target);
    return Tweens::Value<Color>([ref] { return ref->GetColor(); },
                                [ref](Color v) { ref->SetColor(v); }, to, duration, &target);
}

TweenPtr TweenColor(SpriteRenderer& target, Color to, double duration) {
    Ref<SpriteRenderer> ref(&target);
    return Tweens::Value<Color>([ref] { return ref->GetColor(); },
                                [ref](Color v) { ref->SetColor(v); }, to, duration, &target);
}

}  // namespace engine
