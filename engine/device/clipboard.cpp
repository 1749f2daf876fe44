/*
 * Copies and reads text through SDL while its video subsystem is up, and otherwise through a
 * mutex-guarded string. A copy that SDL refuses is logged and lands in that string too.
 */
#include "engine/device/clipboard.h"

#include <SDL.h>

#include <mutex>

#include "engine/core/log.h"

namespace engine {
namespace {

struct MemoryClipboard {
    std::mutex mutex;
    std::string text;
};

MemoryClipboard& Memory() {
    static MemoryClipboard clipboard;
    return clipboard;
}

bool WindowSystemIsUp() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    // A string_view need not end in a null character, which SDL's C string must.
    std::string copy(text);
    if (WindowSystemIsUp()) {
        if (SDL_SetClipboardText(copy.c_str()) == 0) {
            return;
        }
        Log::Warning(std::string("the window system refused the clipboard text: ") +
                     SDL_GetError());
    }
    MemoryClipboard& memory = Memory();
    std::lock_guard lock(memory.mutex);
    memory.text = std::move(copy);
}

std::string Clipboard::GetText() {
    // When SDL reports no text, the read falls through to the string in memory.
    if (WindowSystemIsUp() && SDL_HasClipboardText()) {
        char* text = SDL_GetClipboardText();
        std::string copy = text ? text : "";
        // SDL allocated this text, so SDL must free it, after the copy is taken.
        SDL_free(text);
        return copy;
    }
    MemoryClipboard& memory = Memory();
    std::lock_guard lock(memory.mutex);
    return memory.text;
}

}  // namespace engine
