#pragma once

#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Header/HeaderOutsideButton.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphic_raycaster.h"

namespace reward_test {

// The header's row beside the header as the home places it, on a screen of its own that takes
// taps, with its three buttons shown and `presentCount` on the present button.
inline Zavel::Scenes::Common::Header::HeaderOutsideButton* PlaceHeaderRow(int presentCount) {
    namespace Dialog = Zavel::Scenes::Common::Dialog;
    engine::SceneObject* screen = Zavel::Scenes::SceneCanvas::Create(
        "Screen", Zavel::Scenes::SceneCamera::Create({0, 0, 0, 1}));
    screen->AddComponent<engine::GraphicRaycaster>();
    auto* row = engine::Runtime::Current()
                    .Templates()
                    .Instantiate(Dialog::AssetPath(
                                     Dialog::AssetBundleItem::
                                         Scenes__Common__Header__UITemplates__HeaderOutsideButton),
                                 screen)
                    ->GetComponent<Zavel::Scenes::Common::Header::HeaderOutsideButton>();
    row->Initialize(true, false, true, presentCount, true, false, [] {});
    return row;
}

}  // namespace reward_test
