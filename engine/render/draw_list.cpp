/*
 * Recycles vertex buffers between frames: Clear moves them to a spare stack and Add pops them.
 */
#include "engine/render/draw_list.h"

#include <utility>

namespace engine {

void DrawList::Clear() {
    clearColor = Color::Black();
    // Last first, so that Add hands out the first command's storage first.
    for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
        command->vertices.clear();
        // For commands A, B, C the stack becomes C, B, A, so A is popped first.
        spare.push_back(std::move(command->vertices));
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
    // The reference holds only until the next Add, which may move the commands.
    return command;
}

}  // namespace engine
