#include "engine/render/draw_list.h"

#include <utility>

namespace engine {

void DrawList::Clear() {
    clearColor = Color::Black();
    for (DrawCommand& command : commands) {
        command.vertices.clear();
        spare.push_back(std::move(command.vertices));
    }
    commands.clear();
}

DrawCommand& DrawList::Add(TexturePtr texture, std::optional<Rect> clip, float greyscale,
                           Color addColor) {
    DrawCommand& command = commands.emplace_back(
        DrawCommand{std::move(texture), {}, clip, greyscale, addColor, nullptr});
    if (!spare.empty()) {
        command.vertices = std::move(spare.back());
        spare.pop_back();
    }
    return command;
}

}  // namespace engine
