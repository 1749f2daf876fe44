#pragma once

#include <string>

#include "Common/Dialog/ButtonReplaceDialog.h"
#include "Common/Dialog/Implement/DialogManager/DialogManager.h"
#include "Common/UIComponents/UIText/UIText.h"
#include "Common/User/UserManager.h"
#include "Scenes/SceneCamera.h"
#include "Scenes/SceneCanvas.h"
#include "engine/assets/bundle_writer.h"
#include "engine/core/runtime.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/framework/NewestDialog.h"
#include "tests/support/bundle_shelf.h"

namespace chrome_test {

// The button release clip runs 0.2 s before a click's action; this waits past it.
inline constexpr int kReleaseFrames = 20;

// The centre of an object of the popup canvas, in screen points: where a tap hits it.
inline engine::Vec2 CentreOf(engine::SceneObject& o) {
    const auto c = engine::RectTransform::Of(o).WorldCorners();
    return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
}

// The app booted into a bare scene, with a fresh signed-in player.
struct ChromeFixture : framework_test::FrameworkFixture {
    ChromeFixture() { Zavel::Common::User::UserManager::Reset(); }
    ~ChromeFixture() override { Zavel::Common::User::UserManager::Reset(); }

    // A screen canvas under the scene's camera, made on first use, for chrome that lives in a
    // screen rather than in a popup.
    engine::SceneObject& Screen() {
        if (!screen) {
            engine::SceneObject* made = Zavel::Scenes::SceneCanvas::Create(
                "Screen", Zavel::Scenes::SceneCamera::Create({0, 0, 0, 1}));
            made->AddComponent<engine::GraphicRaycaster>();
            screen = made;
        }
        return *screen;
    }
    template <class T>
    T* OnScreen(const std::string& templatePath) {
        return engine::Runtime::Current()
            .Templates()
            .Instantiate(templatePath, &Screen())
            ->template GetComponent<T>();
    }
    engine::Ref<engine::SceneObject> screen;

    // Lists a downloaded bundle holding the template registered under its asset path.
    static void ShelveTemplate(Zavel::TestSupport::BundleShelf& shelf, const std::string& path) {
        const std::string text = "template " + path + "\n";
        shelf.Add(path, {{path + ".template", engine::AssetType::ObjectTemplate,
                          std::vector<std::uint8_t>(text.begin(), text.end())}});
    }

    // The player's coins and gems, all of them free ones.
    static void SetBalance(std::int64_t coin, std::int64_t gem) {
        Zavel::Common::User::UserManager::Instance().UserData()->Update(
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            std::nullopt, coin, std::int64_t{0}, gem, std::int64_t{0}, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::initialized);
    }

    static void SetNickName(const std::string& name) {
        Zavel::Common::User::UserManager::Instance().UserData()->Update(
            std::nullopt, std::nullopt, name, std::nullopt, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
            Zavel::Common::Network::Http::Protocol::Data::IntroductionProgress::initialized);
    }
};

}  // namespace chrome_test
