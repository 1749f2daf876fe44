#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {

class SceneObject;

// What a clip track holds: numbers (one to four: x y z, or r g b a), an on/off flag, or a word
// (a sprite name).
enum class TrackKind { Number, Vec2, Vec3, Color, Flag, Word };

// How many numbers a key of `kind` carries (a flag is stored as 0 or 1, a word as none).
int NumberCount(TrackKind kind);

// One value of a track, as keyed or as sampled between two keys.
struct TrackValue {
    std::array<float, 4> numbers{};
    std::string_view word;
};

// A property of one target object, ready to take sampled values. `owner` is the object that
// holds the property, so a destroyed owner stops the writes instead of crashing them.
struct BoundProperty {
    Ref<Object> owner;
    std::function<void(const TrackValue&)> write;
    explicit operator bool() const { return static_cast<bool>(write); }
};

// Binds a property on a target object; empty when the object has nothing to animate there.
using PropertyBinder = std::function<BoundProperty(SceneObject& target)>;

struct ClipProperty {
    std::string name;
    TrackKind kind;
    PropertyBinder bind;
};

// The properties that clip tracks can animate, by name. The engine's own are
//   position, rotation (Euler degrees), scale   the local placement (3 numbers)
//   active                                      the object's own activity (flag)
//   anchored                                    a RectTransform's anchored position (2)
//   alpha                                       a CanvasGroup's alpha (1)
//   color                                       a Graphic's colour, else a SpriteRenderer's (4)
//   enabled                                     a SpriteRenderer, else a Graphic, on or off
//   sprite                                      an Image's sprite, else a SpriteRenderer's
// and game code may add its own before clips that use them are loaded.
class ClipProperties {
public:
    // Replaces a property of the same name.
    static void Register(std::string name, TrackKind kind, PropertyBinder bind);
    static const ClipProperty* Find(std::string_view name);
    // Turns the sprite names of sprite tracks into sprites (null for a name it does not know,
    // which empties the picture).
    static void SetSpriteLookup(std::function<SpritePtr(std::string_view name)> lookup);
    // None, with an error logged, while no lookup is set: the sprite is then left alone.
    static std::optional<SpritePtr> LookUpSprite(std::string_view name);
};

}  // namespace engine
