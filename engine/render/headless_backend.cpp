/*
 * Presenting copies the frame, so the caller may reuse its list.
 */
#include "engine/render/headless_backend.h"

#include "engine/render/kept_frame.h"

namespace engine {

void HeadlessBackend::Present(const DrawList& list) {
    KeepFrame(list, last);
}

}  // namespace engine
