// Ahead of Scenes/Common/..., whose namespace would capture the
// "Common::Json" that SceneBuildIndex.h names.
#include "ScreenReport.h"

#include <algorithm>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "engine/core/scene_object.h"

namespace {

using Zavel::Common::Dialog::ButtonReplaceDialog;
using Zavel::Common::Dialog::DialogBase;
using Zavel::Common::Dialog::Implement::DialogManager::DialogManager;

// A dialog's texts on one line.
std::string OneLine(const ButtonReplaceDialog& dialog) {
    std::string line;
    for (const auto* text : {dialog.textTitle.Get(), dialog.textBody.Get()}) {
        if (!text || text->GetViewText().empty()) {
            continue;
        }
        if (!line.empty()) {
            line += " / ";
        }
        line += text->GetViewText();
    }
    std::string out;
    for (char c : line) {
        if (c != '\n') {
            out += c;
        } else if (!out.empty() && out.back() != ' ') {
            out += ' ';
        }
    }
    return out;
}

}  // namespace

ScreenReport::ScreenReport(engine::Runtime& runtime, std::function<void(const std::string&)> report)
    : report(std::move(report)) {
    runtime.AddSystem(engine::FramePhase::LateUpdate, [this] { Check(); });
}

void ScreenReport::Check() {
    // The scene manager is looked for, never made: it belongs to the app controller.
    if (!sceneManager) {
        sceneManager = engine::SceneObject::FindFirstActive<Zavel::Scenes::SceneManager>();
    }
    if (auto* scenes = sceneManager.Get()) {
        const int active = static_cast<int>(scenes->ActiveScene());
        if (active != scene) {
            scene = active;
            report("scene " + std::string(*Zavel::Common::Json::EnumToName(scenes->ActiveScene())));
        }
    }
    // Each dialog once, when it opens: closing one uncovers a dialog already reported, and a
    // dialog may close and another open within one frame.
    std::erase_if(reported, [](const engine::Ref<DialogBase>& d) { return !d; });
    for (const auto& entry : DialogManager::Instance().Dialogs()) {
        DialogBase* dialog = entry.Dialog.Get();
        if (!dialog || std::find(reported.begin(), reported.end(),
                                 engine::Ref<DialogBase>(dialog)) != reported.end()) {
            continue;
        }
        reported.emplace_back(dialog);
        if (auto* general = dynamic_cast<const ButtonReplaceDialog*>(dialog)) {
            report("dialog: " + OneLine(*general));
        }
    }
}
