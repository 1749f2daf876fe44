#include "Scenes/StageCharaPuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"

#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/PuzzleSetup/UIComponents/PuzzleSetupDeckListTemplate.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents {

UIPuzzleSetupDeckList* BuildPuzzleSetupDeckList(engine::SceneObject& parent,
                                                engine::Vec2 position) {
    namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
    namespace Shared = Zavel::Scenes::PuzzleSetup::UIComponents;
    auto* list =
        Shared::PuzzleSetupDeckListRoot(parent, position)->AddComponent<UIPuzzleSetupDeckList>();
    Shared::BuildPuzzleSetupDeckListParts(*list);
    // Under the deck's name; a canvas group of its own, which the popup's notice clips fade.
    constexpr engine::Color kRefusedPlate{0.82f, 0.2f, 0.22f, 1};
    auto* message =
        Parts::Panel(list->Owner(), "DisabledCharaCardMessage", {0, 214}, {420, 30}, kRefusedPlate);
    message->SetRaycastTarget(false);
    message->Owner().AddComponent<engine::CanvasGroup>();
    Parts::Text(message->Owner(), "Text", {0, 0}, {410, 28}, 20)
        ->SetText("このキャラカードでは挑戦できません");
    message->Owner().SetActive(false);
    list->disabledCharaCardMessage = &message->Owner();
    return list;
}

}  // namespace Zavel::Scenes::StageCharaPuzzleSetup::UIComponents
