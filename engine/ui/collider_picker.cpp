/*
 * Holds the one installed picker as a plain pointer, null until one is installed.
 */
#include "engine/ui/collider_picker.h"

namespace engine {
namespace {
const ColliderPicker* installed = nullptr;
}  // namespace

void ColliderPicker::Install(const ColliderPicker* picker) {
    installed = picker;
}

const ColliderPicker* ColliderPicker::Installed() {
    return installed;
}

}  // namespace engine
