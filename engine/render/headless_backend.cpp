#include "engine/render/headless_backend.h"

namespace engine {

void HeadlessBackend::Present(const DrawList& list) {
    last = list;
}

}  // namespace engine
