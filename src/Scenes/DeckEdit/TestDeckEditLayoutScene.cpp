/*
 * Builds a test scene in code and connects its buttons to the menu of test actions. Register makes
 * the canvas and fills the scene's button Refs; OnStart then sends the login and title requests,
 * connects the two colour buttons and builds the action list. The menu button is connected only
 * once the login is answered. Its click opens a grid dialog with one toggle per action, and a
 * toggle finds its action by position, so labels and debugActions must keep the same order.
 */
#include "Scenes/DeckEdit/TestDeckEditLayoutScene.h"

#include <algorithm>
#include <iterator>

#include "Common/Data/GlobalDataManager.h"
#include "Common/Master/MasterManager.h"
#include "Common/Network/Http/HttpManager.h"
#include "Common/Network/Http/Protocol/LoginRequest.h"
#include "Common/Network/Http/Protocol/LoginResponse.h"
#include "Common/Network/Http/Protocol/TitleInfoRequest.h"
#include "Common/Network/Http/Protocol/TitleInfoResponse.h"
#include "Common/SavePrefs/SavePrefs.h"
#include "Common/Sounds/SoundManager.h"
#include "Common/UIComponents/UIButton/UIButton.h"
#include "Common/Utility/LoadChecker.h"
#include "Scenes/Common/Dialog/TemplateParts.h"
#include "Scenes/Common/Dialog/ToggleButtonGridDialog.h"
#include "Scenes/DeckEdit/TestColorButton.h"
#include "Scenes/Introduction/IntroductionCueNames.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/core/scene_object.h"
#include "engine/device/application.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"

namespace Zavel::Scenes::DeckEdit {

namespace {

namespace Protocol = Zavel::Common::Network::Http::Protocol;
namespace Parts = Zavel::Scenes::Common::Dialog::TemplateParts;
using Zavel::Common::Network::Http::HttpManager;
using Zavel::Common::Sounds::SoundCueName;
using Zavel::Scenes::Common::Dialog::ToggleButtonGridDialog;
using Zavel::Scenes::Common::Dialog::ToggleButtonGridLayout;

constexpr const char* kMenuTitle = "menu";
constexpr float kLongPressSeconds = 1.0f;

// The name is used both as the object's name and as the label. The colour component sits on the
// plate's own object and gets the plate as its button, through which imageColorOf later finds the
// image.
TestColorButton* colorButton(engine::SceneObject& canvas, const char* name, engine::Vec2 at,
                             engine::Color color) {
    auto* plate = Parts::Button(canvas, name, at, {240, 120}, color, name);
    auto* colour = plate->Owner().AddComponent<TestColorButton>();
    colour->button = plate;
    return colour;
}

// Reads the colour the image has now, even halfway through a change. A missing component, button
// or image gives white, so callers need no null checks of their own.
engine::Color imageColorOf(const TestColorButton* button) {
    const auto* image =
        button && button->button ? button->button->Owner().GetComponent<engine::Image>() : nullptr;
    return image ? image->GetColor() : engine::Color::White();
}

}  // namespace

void TestDeckEditLayoutScene::Register(engine::SceneLoader& scenes) {
    scenes.Register(SceneIndex, "TestDeckEditLayout", [] {
        engine::SceneObject* canvas = SceneCanvas::Create(
            "CanvasTestDeckEditLayout", SceneCamera::Create({0.93f, 0.90f, 0.84f, 1}));
        canvas->AddComponent<engine::GraphicRaycaster>();
        auto* scene = engine::SceneObject::Create("TestDeckEditLayoutScene")
                          ->AddComponent<TestDeckEditLayoutScene>();
        // These Refs have to be set before OnStart runs: it connects left and right once and skips
        // those that are empty.
        scene->button =
            Parts::Button(*canvas, "MenuButton", {0, 200}, {400, 120}, Parts::OkColor, "MENU");
        scene->left = colorButton(*canvas, "LeftButton", {-150, -100}, {0.85f, 0.3f, 0.3f, 1});
        scene->right = colorButton(*canvas, "RightButton", {150, -100}, {0.3f, 0.4f, 0.85f, 1});
    });
}

void TestDeckEditLayoutScene::OnStart() {
    Zavel::Common::Sounds::SoundManager::Instance()->LoadCueSheets(
        Zavel::Scenes::Introduction::IntroductionInBuildCueNames, std::span<const SoundCueName>{},
        std::make_shared<Zavel::Common::Utility::LoadChecker>());

    engine::Ref<TestDeckEditLayoutScene> self(this);
    // The menu button has no action until this answer arrives, because the tests behind it send
    // requests of their own. The colour buttons below do not wait for it.
    HttpManager::SendRequest<Protocol::LoginRequest, Protocol::LoginResponse>(
        {}, [self](const Protocol::LoginResponse&) {
            if (self) {
                self->onLoggedIn();
            }
        });
    using Zavel::Common::SavePrefs::SaveKey;
    using Zavel::Common::SavePrefs::SavePrefs;
    // Sent without waiting for the login's answer. The callback touches only the global managers
    // and so needs no Ref to the scene; a part that the answer lacks leaves its manager as it is.
    HttpManager::SendRequest<Protocol::TitleInfoRequest, Protocol::TitleInfoResponse>(
        Protocol::TitleInfoRequest(SavePrefs::Get<std::string>(SaveKey::DeviceId), "android",
                                   std::string(engine::Application::Version())),
        [](const Protocol::TitleInfoResponse& answer) {
            if (answer.msgMast) {
                Zavel::Common::Master::MasterManager::Instance().MergeMessageMaster(
                    *answer.msgMast);
            }
            if (answer.commonItemDefinition) {
                Zavel::Common::Data::GlobalDataManager::Instance().SetGetDisplayItemDatas(
                    *answer.commonItemDefinition);
            }
        });

    if (left && left->button) {
        left->button->SetOnClickAction([] { openCardDetail(); });
    }
    if (right && right->button) {
        right->button->SetOnClickAction([self] {
            if (!self || !self->left || !self->right) {
                return;
            }
            // Taken before either change starts, as in any swap. On the first press left is red
            // (0.85, 0.3, 0.3) and right is blue (0.3, 0.4, 0.85); left then heads for the blue
            // and right for the saved red.
            const engine::Color leftColor = imageColorOf(self->left.Get());
            self->left->ChangeColor(imageColorOf(self->right.Get()));
            self->right->ChangeColor(leftColor);
        });
    }
    // The menu reads the list when it is pressed, not when its actions are connected, so the list
    // may be filled after the login request is sent.
    debugActions = makeDebugActions();
}

void TestDeckEditLayoutScene::onLoggedIn() {
    if (!button) {
        return;
    }
    engine::Ref<TestDeckEditLayoutScene> self(this);
    button->SetOnClickAction([self] {
        if (self) {
            self->createToggleButtonGridDialog();
        }
    });
    // A shortcut past the dialog to the first entry. The empty test is needed because front() on
    // an empty vector is undefined.
    button->SetLongPressAction(
        [self] {
            if (self && !self->debugActions.empty()) {
                self->debugActions.front().action();
            }
        },
        kLongPressSeconds);
}

void TestDeckEditLayoutScene::createToggleButtonGridDialog() {
    // Closing only hides the dialog, so a later press shows the same one again and builds no
    // second one.
    if (toggleButtonGridDialog) {
        toggleButtonGridDialog->Show();
        return;
    }
    std::vector<std::string> labels;
    labels.reserve(debugActions.size());
    for (const DebugAction& debugAction : debugActions) {
        labels.push_back(debugAction.label);
    }
    openGrid(labels);
}

// The labels run from "button 0" to "button 29", but the toggles still index debugActions. With
// its sixteen entries, 0 to 15 run the menu's actions and 16 to 29 do nothing.
void TestDeckEditLayoutScene::openThirtyButtonGrid() {
    std::vector<std::string> labels;
    for (int i = 0; i < 30; ++i) {
        labels.push_back("button " + std::to_string(i));
    }
    openGrid(labels);
}

void TestDeckEditLayoutScene::openGrid(const std::vector<std::string>& labels) {
    engine::Ref<TestDeckEditLayoutScene> self(this);
    // Passed on as a raw pointer and kept alive by the last callback, which captures the shared
    // pointer.
    auto checker = std::make_shared<Zavel::Common::Utility::LoadChecker>();
    const auto hide = [self] {
        if (self && self->toggleButtonGridDialog) {
            self->toggleButtonGridDialog->Hide();
        }
    };
    ToggleButtonGridDialog::Create(
        ToggleButtonGridLayout::col3, kMenuTitle, labels,
        [self](ToggleButtonGridDialog::ToggleButton& toggled,
               std::vector<ToggleButtonGridDialog::ToggleButton*>& all) {
            if (!self) {
                return;
            }
            // The callback gets the toggle but not its index, so the index is found by address.
            // The third toggle gives 2 and runs the third action. Both tests are needed: one for a
            // toggle outside the list, one for a grid with more toggles than actions.
            const auto at = std::find(all.begin(), all.end(), &toggled);
            const auto index = static_cast<std::size_t>(std::distance(all.begin(), at));
            if (at != all.end() && index < self->debugActions.size()) {
                self->debugActions[index].action();
            }
        },
        [hide](std::vector<ToggleButtonGridDialog::ToggleButton*>&) { hide(); }, hide,
        [self, checker](ToggleButtonGridDialog* dialog) {
            if (self) {
                self->toggleButtonGridDialog = dialog;
            }
        },
        checker.get(), std::nullopt);
}

}  // namespace Zavel::Scenes::DeckEdit
