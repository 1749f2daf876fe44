/*
 * Lays text out in pixels through the generator, then scales each vertex to world units, places it
 * by the owner's transform and projects it to the screen. Empty text or a missing camera draws
 * nothing.
 */
#include "engine/effects/text_mesh.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// Relies on the enum running row by row, three to a row, from the top left: index 5 gives x 1 and
// y 0.5, the middle of the right edge.
Vec2 PivotOf(TextAlignment anchor) {
    int index = static_cast<int>(anchor);
    float x = static_cast<float>(index % 3) * 0.5f;
    float y = 1 - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}

}  // namespace

void TextMesh::Emit(DrawList& out) const {
    Camera* camera = RenderCamera();
    if (!camera || text.empty()) {
        return;
    }
    TextSettings settings;
    settings.font = font ? font : Font::Load(Font::kDefaultResource);
    settings.fontSize = fontSize;
    settings.color = color;
    settings.alignment = anchor;
    settings.horizontalOverflow = HorizontalOverflow::Overflow;
    settings.verticalOverflow = VerticalOverflow::Overflow;
    settings.pivot = PivotOf(anchor);
    const TextLayout& layout = generator.Generate(text, settings);

    // Font size sets the layout's resolution and cancels out here: at 48 and a character size of
    // 0.5, 48 layout pixels become 0.5 units.
    float scale = characterSize / static_cast<float>(fontSize);
    Mat4 toWorld = Owner().GetTransform().LocalToWorld();
    Color tint = Tint();
    DrawCommand& command = BeginCommand(out, *camera);
    command.texture = layout.texture;
    command.vertices.reserve(layout.vertices.size());
    for (const Vertex& v : layout.vertices) {
        Vec3 s = camera->WorldToScreenPoint(
            toWorld.TransformPoint({v.position.x * scale, v.position.y * scale, 0}));
        command.vertices.push_back({{s.x, s.y}, v.uv, v.color * tint});
    }
}

}  // namespace engine
