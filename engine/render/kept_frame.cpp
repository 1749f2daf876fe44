#include "engine/render/kept_frame.h"

#include <cstddef>

#include "engine/render/draw_list.h"

namespace engine {

void KeepFrame(const DrawList& frame, DrawList& kept) {
    // A shorter frame hands every command's storage back, so that the commands that come
    // again later find theirs; otherwise each command is written over the one at its place.
    if (kept.commands.size() > frame.commands.size()) {
        kept.Clear();
    }
    kept.clearColor = frame.clearColor;
    for (std::size_t i = 0; i < frame.commands.size(); ++i) {
        const DrawCommand& command = frame.commands[i];
        DrawCommand& copy = i < kept.commands.size() ? kept.commands[i] : kept.Add(nullptr);
        copy.texture = command.texture;
        copy.vertices.assign(command.vertices.begin(), command.vertices.end());
        copy.clip = command.clip;
        copy.greyscale = command.greyscale;
        copy.addColor = command.addColor;
        copy.mask = command.mask;
    }
}

}  // namespace engine
