#pragma once

#include "engine/animation/tween.h"
#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class SceneObject;
class SpriteRenderer;

// Tweens of the properties that screens move, each from the value the property has when the
// tween starts, each ending silently when its target is destroyed. Durations follow
// Tweens::Value.
TweenPtr TweenLocalPosition(SceneObject& target, Vec3 to, double duration);
// Only the local x, so that something else may move y and z meanwhile.
TweenPtr TweenLocalX(SceneObject& target, float x, double duration);
TweenPtr TweenLocalScale(SceneObject& target, Vec3 to, double duration);
TweenPtr TweenAnchoredPosition(RectTransform& target, Vec2 to, double duration);
TweenPtr TweenAlpha(CanvasGroup& target, float to, double duration);
// The colour's alpha; its red, green and blue stay free for others to set.
TweenPtr TweenAlpha(Graphic& target, float to, double duration);
TweenPtr TweenColor(Graphic& target, Color to, double duration);
TweenPtr TweenColor(SpriteRenderer& target, Color to, double duration);

}  // namespace engine
