/*
 * Builds the clear text popup in code and registers it under its asset path.
 * StageMapStageClearText finds the slots and their widgets by object name at run time, so the
 * names "1" to "4", "Name", "NameText" and "Text" are a contract with it, while touch area, button
 * and tap image are handed over as references.
 */
#include "Scenes/StageMap/StageMapStageClearTextTemplate.h"

#include <string>

#include "Common/UIComponents/UITouchArea/UITouchArea.h"
#include "Common/Utility/AnimationPlayer.h"
#include "Scenes/Common/ChromeClips.h"
#include "Scenes/Common/Dialog/DialogAssets.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/StageMap/StageMapStageClearText.h"

namespace Zavel::Scenes::StageMap {
namespace {

namespace Parts = Common::Dialog::TemplateParts;

constexpr engine::Color kClearTextBack{0.08f, 0.08f, 0.12f, 0.92f};
constexpr engine::Color kClearTextName{0.95f, 0.85f, 0.55f, 1};
constexpr engine::Color kClearTextTap{0.95f, 0.95f, 0.95f, 1};
constexpr engine::Color kClearTextPerson{0.4f, 0.55f, 0.8f, 1};
constexpr int kClearTextSlots = 4;

engine::SceneObject* BuildStageClearText(engine::SceneObject& parent) {
    auto& root =
        Parts::Panel(parent, "StageClearText", {0, 0}, {640, 1136}, kClearTextBack)->Owner();
    auto* popup = root.AddComponent<StageMapStageClearText>();
    popup->touchArea = root.AddComponent<Zavel::Common::UIComponents::UITouchArea>();
    // One slot a line number, from the top; each hidden until its line comes.
    for (int number = 1; number <= kClearTextSlots; ++number) {
        // The bare number is the slot's name, because a line is matched to its slot by its lineNo.
        const std::string name = std::to_string(number);
        // The centres are 330, 140, -50 and -240; slots 170 high at steps of 190 leave 20 between
        // them.
        auto* slot =
            Parts::Child(root, name.c_str(), {0, 330.0f - 190.0f * (number - 1)}, {580, 170});
        auto* plate = Parts::Panel(*slot, "Name", {-180, 60}, {200, 44}, kClearTextName);
        plate->SetRaycastTarget(false);
        Parts::Text(plate->Owner(), "NameText", {0, 0}, {190, 40}, 24);
        // Hidden separately from the slot, so a line without a speaker shows no empty plate.
        plate->Owner().SetActive(false);
        auto* text = Parts::Text(*slot, "Text", {0, -20}, {560, 110}, 26);
        auto* clip = text->Owner().AddComponent<Zavel::Common::Animation::AnimationPlayer>();
        clip->SetAutoPlay(false);
        // Set as the default clip, the one doPlay asks for; the player has to sit on the "Text"
        // object itself, where it is looked up.
        clip->SetDefaultClip(Common::ChromeClip("StageClearTextIn"));
        slot->SetActive(false);
    }
    popup->explanationButton =
        Parts::Button(root, "ExplanationButton", {230, -440}, {130, 70}, kClearTextPerson, "");
    auto* tap = Parts::Panel(root, "TapImage", {0, -440}, {220, 60}, kClearTextTap);
    // Lets a touch on the hint through to the touch area on the root.
    tap->SetRaycastTarget(false);
    Parts::Text(tap->Owner(), "TapText", {0, 0}, {210, 50}, 24)->SetText("タップで閉じる");
    popup->tapImage = &tap->Owner();
    return &root;
}

}  // namespace

void RegisterStageMapStageClearTextTemplate(engine::TemplateRegistry& templates) {
    templates.Register(Common::Dialog::AssetPath(
                           Common::Dialog::AssetBundleItem::
                               Scenes__StageMap__StageClearText__UITemplates__StageClearText),
                       BuildStageClearText);
}

}  // namespace Zavel::Scenes::StageMap
