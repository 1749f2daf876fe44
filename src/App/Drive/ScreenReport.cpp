#include "App/Drive/ScreenReport.h"

#include <algorithm>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/Popup/Implement/PopupManager.h"
#include "Common/Popup/PopupBase.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Scenes/SceneBuildIndex.h"
#include "Scenes/SceneManager.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace Zavel::App::Drive {

namespace {

using Common::Dialog::ButtonReplaceDialog;
using Common::Dialog::DialogBase;
using Common::Dialog::Implement::DialogManager::DialogManager;
using Common::Popup::PopupBase;
using Zavel::Common::UIComponents::UIText::UIText;

// A list of rewards or cards would give a line of hundreds of texts.
constexpr std::size_t kLongestLine = 300;

// The texts, in their order, on one line: line feeds become blanks, empty texts are left out.
std::string OneLine(const std::vector<const UIText*>& texts) {
    std::string line;
    for (const UIText* text : texts) {
        if (!text || text->GetViewText().empty()) {
            continue;
        }
        if (!line.empty()) {
            line += " / ";
        }
        for (char c : text->GetViewText()) {
            if (c != '\n') {
                line += c;
            } else if (!line.empty() && line.back() != ' ') {
                line += ' ';
            }
        }
        if (line.size() > kLongestLine) {
            break;
        }
    }
    if (line.size() > kLongestLine) {
        // Cut at the start of a character, never inside one.
        std::size_t cut = kLongestLine;
        while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) {
            --cut;
        }
        line.resize(cut);
        line += "…";
    }
    return line;
}

// Every text that shows under `root`, depth first.
std::vector<const UIText*> ShownTexts(engine::SceneObject& root) {
    std::vector<const UIText*> shown;
    for (const UIText* text : root.GetComponentsInChildren<UIText>()) {
        if (text->Owner().ActiveInHierarchy() && text->Enabled()) {
            shown.push_back(text);
        }
    }
    return shown;
}

std::string Titled(const std::string& kind, engine::Component& window) {
    const std::string texts = OneLine(ShownTexts(window.Owner()));
    return kind + " " + window.Owner().Name() + (texts.empty() ? "" : ": " + texts);
}

}  // namespace

ScreenReport::ScreenReport(engine::Runtime& runtime, std::function<void(const std::string&)> report)
    : runtime(runtime), report(std::move(report)) {
    systemId = runtime.AddSystem(engine::FramePhase::LateUpdate, [this] { Check(); });
}

ScreenReport::~ScreenReport() {
    runtime.RemoveSystem(systemId);
}

void ScreenReport::Check() {
    CheckScene();
    std::erase_if(reported, [](const engine::Ref<engine::Component>& w) { return !w; });
    for (const auto& entry : DialogManager::Instance().Dialogs()) {
        DialogBase* dialog = entry.Dialog.Get();
        if (!dialog || !FirstShown(*dialog)) {
            continue;
        }
        // The general dialog keeps its short form: title and body.
        if (auto* general = dynamic_cast<const ButtonReplaceDialog*>(dialog)) {
            report("dialog: " + OneLine({general->textTitle.Get(), general->textBody.Get()}));
        } else {
            report(Titled("dialog", *dialog));
        }
    }
    // Popups other than the dialogs' containers, which the dialogs above stand for.
    auto* popups = Common::Popup::Implement::PopupManager::Existing();
    if (!popups) {
        return;
    }
    const engine::SceneObject& canvas = popups->Owner();
    for (std::size_t l = 0; l < canvas.ChildCount(); ++l) {
        const engine::SceneObject* layer = canvas.Child(l);
        for (std::size_t w = 0; w < layer->ChildCount(); ++w) {
            auto* popup = layer->Child(w)->GetComponent<PopupBase>();
            if (popup && !dynamic_cast<DialogManager::DialogContainer*>(popup) &&
                FirstShown(*popup)) {
                report(Titled("popup", *popup));
            }
        }
    }
}

void ScreenReport::CheckScene() {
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
}

bool ScreenReport::FirstShown(engine::Component& window) {
    // Once, when it first shows: closing a dialog uncovers one already reported, and one made
    // hidden is reported when it is shown.
    if (!window.Owner().ActiveInHierarchy() ||
        std::find(reported.begin(), reported.end(), engine::Ref<engine::Component>(&window)) !=
            reported.end()) {
        return false;
    }
    reported.emplace_back(&window);
    return true;
}

}  // namespace Zavel::App::Drive
