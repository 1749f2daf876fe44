#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/rect.h"
#include "engine/render/draw_mask.h"
#include "engine/render/texture.h"

namespace engine {

// One vertex in screen pixels (origin at the lower-left corner of the screen).
struct Vertex {
    Vec2 position;
    Vec2 uv;  // 0–1 across the texture, v = 0 at the texture's bottom row
    Color color;
};

// Triangles drawn with one texture (none: plain colour) and one set of effects.
struct DrawCommand {
    TexturePtr texture;
    std::vector<Vertex> vertices;          // three per triangle
    std::optional<Rect> clip;              // screen pixels; from masks
    float greyscale = 0;                   // tone effect: 0 colour, 1 fully grey
    Color addColor = Color::Clear();       // added to the sampled colour (rgb), before alpha
    std::shared_ptr<const DrawMask> mask;  // from sprite masks; null: unmasked
};

// What one frame draws, in painter's order: later commands cover earlier ones.
struct DrawList {
    Color clearColor = Color::Black();
    std::vector<DrawCommand> commands;

    // Empties the list for the next frame; the vertex storage of its commands is kept for Add,
    // so a frame like the last one allocates nothing.
    void Clear();
    // A new last command without vertices, on storage an earlier frame left.
    DrawCommand& Add(TexturePtr texture, std::optional<Rect> clip = std::nullopt,
                     float greyscale = 0, Color addColor = Color::Clear());

private:
    std::vector<std::vector<Vertex>> spare;
};

}  // namespace engine
