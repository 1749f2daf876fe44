/*
 * Draws the OK and Yes/No system dialogs with the software renderer and compares single pixels
 * with the authored colours. Each dialog is created, one frame is stepped to draw it, and the
 * picture is saved before its pixels are read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Common/Dialog/SystemDialog.h"
#include "engine/render/render_system.h"
#include "engine/render/software_backend.h"
#include "tests/framework/FrameworkFixture.h"
#include "tests/support/expect_pixel.h"

using Zavel::Common::Dialog::SystemDialog;

namespace {

using Zavel::TestSupport::ExpectPixel;

// Plate colours of the dialog buttons and the frame, as authored.
constexpr engine::Color kOk{0x3c / 255.f, 0xb3 / 255.f, 0x71 / 255.f, 1};
constexpr engine::Color kYesColour{0xf0 / 255.f, 0x8c / 255.f, 0x28 / 255.f, 1};
constexpr engine::Color kNoColour{0x46 / 255.f, 0x82 / 255.f, 0xc8 / 255.f, 1};
constexpr engine::Color kFrameColour{1.0f, 0.98f, 0.92f, 1};

using DialogScreenshotTest = framework_test::FrameworkFixture;

}  // namespace

TEST_F(DialogScreenshotTest, OkAndYesNoDialogsRenderInSoftware) {
    auto owned = std::make_unique<engine::SoftwareBackend>();
    // The render system takes ownership of the backend, so this pointer is taken before the move
    // and is valid only while render lives.
    engine::SoftwareBackend* backend = owned.get();
    engine::RenderSystem render(h.GetRuntime(), std::move(owned));
    const auto folder = std::filesystem::temp_directory_path();

    SystemDialog::CreateOkDialog("お知らせ", "通信に失敗しました。", nullptr);
    h.StepFrames(1);
    backend->SaveScreenshot((folder / "zavel_dialog_ok.png").string());
    ExpectPixel(*backend, 320, 390, kOk);
    ExpectPixel(*backend, 100, 700, kFrameColour);
    // The corner lies outside the dialog and stays black.
    ExpectPixel(*backend, 10, 10, {0, 0, 0, 1});

    // The OK dialog is left open, so this one opens on top of it.
    SystemDialog::CreateYesNoDialog("確認", "購入しますか？", nullptr, nullptr);
    h.StepFrames(1);
    backend->SaveScreenshot((folder / "zavel_dialog_yes_no.png").string());
    ExpectPixel(*backend, 150, 390, kNoColour);
    ExpectPixel(*backend, 490, 390, kYesColour);
    // The OK dialog below is hidden.
    ExpectPixel(*backend, 320, 390, kFrameColour);
}
