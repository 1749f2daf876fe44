/*
 * Keeps the table that leads from a clip's property name to a writer for one target object. Find
 * yields the entry, its binder looks up the component once, and the resulting BoundProperty then
 * takes sampled values. Where a property can live on two component types, the binder tries them in
 * order, and an empty result means that neither is there. The table and the sprite lookup share
 * one registry, built on first use.
 */
#include "engine/animation/clip_property.h"

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Vec3 ToVec3(const TrackValue& v) {
    return {v.numbers[0], v.numbers[1], v.numbers[2]};
}
Color ToColor(const TrackValue& v) {
    return {v.numbers[0], v.numbers[1], v.numbers[2], v.numbers[3]};
}

// Writes to one component of type T found on the target when bound.
template <class T, class Write>
BoundProperty OnComponent(SceneObject& target, Write write) {
    T* component = target.GetComponent<T>();
    if (!component) {
        // An empty BoundProperty tests false, which lets a binder try another component type and
        // ClipBinding skip the track.
        return {};
    }
    Ref<T> ref(component);
    // The writer dereferences `ref` without a check, so a caller must test `owner` first, as
    // ClipBinding::Apply does.
    return {Ref<Object>(component), [ref, write](const TrackValue& v) { write(*ref, v); }};
}

// Sprite names change rarely, so the last one is remembered and looked up only on a change.
template <class T>
BoundProperty SpriteOn(SceneObject& target) {
    T* component = target.GetComponent<T>();
    if (!component) {
        return {};
    }
    Ref<T> ref(component);
    // Held by shared pointers because the lambda's own captures are const, and so that copies of
    // the writer share one memory. Each new binding starts afresh and sets its sprite again.
    auto last = std::make_shared<std::string>();
    // Needed because `last` starts as an empty string: a first sample with an empty word would
    // otherwise look unchanged and be skipped.
    auto first = std::make_shared<bool>(true);
    return {Ref<Object>(component), [ref, last, first](const TrackValue& v) {
                if (!*first && *last == v.word) {
                    return;
                }
                *first = false;
                *last = std::string(v.word);
                // An optional that holds a null sprite still enters here and is passed to
                // SetSprite; only a missing lookup leaves the sprite alone.
                if (std::optional<SpritePtr> sprite = ClipProperties::LookUpSprite(v.word)) {
                    ref->SetSprite(std::move(*sprite));
                }
            }};
}

struct Registry {
    std::vector<ClipProperty> properties;
    std::function<SpritePtr(std::string_view)> spriteLookup;

    // Fills the table directly: Register goes through State(), whose static is still being
    // constructed at this point.
    Registry() {
        // Wraps a plain write function into a binder for properties of the object itself. These
        // need no component, so binding them cannot come back empty.
        auto onObject = [](auto write) {
            return [write](SceneObject& target) -> BoundProperty {
                Ref<SceneObject> ref(&target);
                return {Ref<Object>(&target),
                        [ref, write](const TrackValue& v) { write(*ref, v); }};
            };
        };
        properties.push_back({"position", TrackKind::Vec3, onObject([](SceneObject& o, auto& v) {
                                  o.GetTransform().SetLocalPosition(ToVec3(v));
                              })});
        properties.push_back({"rotation", TrackKind::Vec3, onObject([](SceneObject& o, auto& v) {
                                  o.GetTransform().SetLocalEulerAngles(ToVec3(v));
                              })});
        properties.push_back({"scale", TrackKind::Vec3, onObject([](SceneObject& o, auto& v) {
                                  o.GetTransform().SetLocalScale(ToVec3(v));
                              })});
        properties.push_back({"active", TrackKind::Flag, onObject([](SceneObject& o, auto& v) {
                                  o.SetActive(v.numbers[0] != 0);
                              })});
        properties.push_back({"anchored", TrackKind::Vec2, [](SceneObject& target) {
                                  return OnComponent<RectTransform>(
                                      target, [](RectTransform& r, const TrackValue& v) {
                                          r.SetAnchoredPosition({v.numbers[0], v.numbers[1]});
                                      });
                              }});
        properties.push_back(
            {"alpha", TrackKind::Number, [](SceneObject& target) {
                 return OnComponent<CanvasGroup>(
                     target, [](CanvasGroup& g, const TrackValue& v) { g.SetAlpha(v.numbers[0]); });
             }});
        properties.push_back(
            {"color", TrackKind::Color, [](SceneObject& target) {
                 // Graphic comes first here but second for "enabled", so on an object with both
                 // components the colour goes to the Graphic and the switch to the SpriteRenderer.
                 if (BoundProperty p = OnComponent<Graphic>(
                         target, [](Graphic& g, const TrackValue& v) { g.SetColor(ToColor(v)); })) {
                     return p;
                 }
                 return OnComponent<SpriteRenderer>(
                     target,
                     [](SpriteRenderer& r, const TrackValue& v) { r.SetColor(ToColor(v)); });
             }});
        properties.push_back({"enabled", TrackKind::Flag, [](SceneObject& target) {
                                  // Takes the Component base, so one writer serves both types.
                                  auto enable = [](Component& c, const TrackValue& v) {
                                      c.SetEnabled(v.numbers[0] != 0);
                                  };
                                  if (BoundProperty p =
                                          OnComponent<SpriteRenderer>(target, enable)) {
                                      return p;
                                  }
                                  return OnComponent<Graphic>(target, enable);
                              }});
        properties.push_back({"sprite", TrackKind::Word, [](SceneObject& target) {
                                  if (BoundProperty p = SpriteOn<Image>(target)) {
                                      return p;
                                  }
                                  return SpriteOn<SpriteRenderer>(target);
                              }});
    }
};

Registry& State() {
    // Constructed at the first call, so registration works even from another file's static
    // initialiser.
    static Registry registry;
    return registry;
}

}  // namespace

int NumberCount(TrackKind kind) {
    switch (kind) {
        case TrackKind::Number:
        case TrackKind::Flag:
            return 1;
        case TrackKind::Vec2:
            return 2;
        case TrackKind::Vec3:
            return 3;
        case TrackKind::Color:
            return 4;
        case TrackKind::Word:
            return 0;
    }
    // Reached only by a value outside the enum; with no default case, compilers can warn when a
    // new kind is left out above.
    return 0;
}

void ClipProperties::Register(std::string name, TrackKind kind, PropertyBinder bind) {
    auto& properties = State().properties;
    // Dropping the old entry keeps names unique, so Find's first match is the only one. Bindings
    // already made keep the writers they hold.
    std::erase_if(properties, [&name](const ClipProperty& p) { return p.name == name; });
    // Erasing and appending may move the entries, so a pointer obtained from Find must not be kept
    // across a Register call.
    properties.push_back({std::move(name), kind, std::move(bind)});
}

const ClipProperty* ClipProperties::Find(std::string_view name) {
    // A linear, case-sensitive scan; ClipBinding does it once per track when binding, not on every
    // frame.
    for (const ClipProperty& p : State().properties) {
        if (p.name == name) {
            return &p;
        }
    }
    return nullptr;
}

void ClipProperties::SetSpriteLookup(std::function<SpritePtr(std::string_view)> lookup) {
    // An empty function takes the lookup away again, and LookUpSprite then returns nullopt.
    State().spriteLookup = std::move(lookup);
}

std::optional<SpritePtr> ClipProperties::LookUpSprite(std::string_view name) {
    const auto& lookup = State().spriteLookup;
    if (!lookup) {
        Log::Error("a clip shows the sprite '" + std::string(name) +
                   "' but no sprite lookup is set");
        return std::nullopt;
    }
    return lookup(name);
}

}  // namespace engine
