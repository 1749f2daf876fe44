// The game's executable. For now it boots the engine on a placeholder first scene for a few
// seconds and exits; the real scenes plug in here. Frames go nowhere (headless), to a window,
// or to a software renderer that writes one of them as a PNG.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/run_loop.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_error.h"
#include "engine/render/render_system.h"
#include "engine/render/renderable.h"
#include "engine/render/screen.h"
#include "engine/render/software_backend.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_generator.h"
#include "engine/render/window_backend.h"

namespace {

class PlaceholderScene : public engine::Component {
protected:
    void OnStart() override { StartTask(Announce()); }

private:
    engine::Task Announce() {
        engine::Log::Info("placeholder scene running");
        while (true) {
            co_await engine::WaitSeconds{1.0};
            engine::Log::Info("frame " + std::to_string(engine::Time::FrameCount()));
        }
    }
};

// A block that bobs, so a window shows the frames moving.
class Bobber : public engine::Component {
public:
    float phase = 0;

protected:
    void OnUpdate() override {
        auto& t = Owner().GetTransform();
        engine::Vec3 p = t.LocalPosition();
        p.y = 0.3f * std::sin(static_cast<float>(engine::Time::TimeSinceSceneLoad()) * 3 + phase);
        t.SetLocalPosition(p);
    }
};

// The game's name in the middle of the screen, drawn as an overlay.
class Title : public engine::Component, public engine::Renderable {
public:
    engine::RenderKey SortKey() const override { return {.overlay = true}; }
    engine::Camera* RenderCamera() const override { return nullptr; }
    void Emit(engine::DrawList& out) const override {
        engine::TextSettings settings;
        settings.font = font;
        settings.fontSize = 48;
        settings.alignment = engine::TextAlignment::MiddleCenter;
        settings.extents = {600, 100};
        const engine::TextLayout& layout = generator.Generate("ザベル Zavel", settings);
        engine::DrawCommand& command = out.commands.emplace_back();
        command.texture = layout.texture;
        for (engine::Vertex v : layout.vertices) {
            v.position = v.position + engine::Vec2{engine::Screen::Width() / 2.0f, 800};
            command.vertices.push_back(v);
        }
    }

protected:
    void OnEnable() override {
        try {
            font = engine::Font::Load(engine::Font::kDefaultResource);
            Register(*this);
        } catch (const engine::RenderError& e) {
            engine::Log::Warning(std::string("no title text: ") + e.what());
        }
    }
    void OnDisable() override { Unregister(*this); }

private:
    std::shared_ptr<engine::Font> font;
    mutable engine::TextGenerator generator;
};

engine::SpritePtr BlockSprite(engine::Color color) {
    auto texture = std::make_shared<engine::Texture>(64, 64, "placeholder block");
    auto& pixels = texture->MutablePixels();
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // A disc, lighter towards its upper left.
            float dx = x - 31.5f, dy = y - 31.5f;
            float light = 1.0f - 0.004f * ((x - 20) * (x - 20) + (y - 20) * (y - 20)) / 16;
            std::uint8_t* p = pixels.data() + (y * 64 + x) * 4;
            p[0] = static_cast<std::uint8_t>(255 * std::fmax(0.3f, color.r * light));
            p[1] = static_cast<std::uint8_t>(255 * std::fmax(0.3f, color.g * light));
            p[2] = static_cast<std::uint8_t>(255 * std::fmax(0.3f, color.b * light));
            p[3] = dx * dx + dy * dy <= 31.5f * 31.5f ? 255 : 0;
        }
    }
    return engine::CreateSprite(texture);
}

void BuildPlaceholderScene() {
    engine::SceneObject::Create("Placeholder")->AddComponent<PlaceholderScene>();
    engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
    eye->GetTransform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.68f);
    camera->SetClearColor({0.95f, 0.85f, 0.75f, 1});
    camera->SetTaggedMain(true);
    const engine::Color kColors[] = {{1, 0.35f, 0.4f, 1},
                                     {0.35f, 0.6f, 1, 1},
                                     {1, 0.8f, 0.2f, 1},
                                     {0.4f, 0.85f, 0.45f, 1},
                                     {0.75f, 0.45f, 1, 1}};
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject* block = engine::SceneObject::Create("Block");
        block->GetTransform().SetPosition({-2.4f + 1.2f * i, -1, 0});
        block->GetTransform().SetLocalScale({1.6f, 1.6f, 1});
        block->AddComponent<engine::SpriteRenderer>()->SetSprite(BlockSprite(kColors[i]));
        block->AddComponent<Bobber>()->phase = static_cast<float>(i);
    }
    engine::SceneObject::Create("Title")->AddComponent<Title>();
}

void PrintUsage() {
    std::puts(
        "usage: zavel [--seconds N] [--unpaced] [--window | --screenshot FILE [--frames N]]\n"
        "  --seconds N        stop after N seconds of game time (default 3; with --window or\n"
        "                     --screenshot, run until the window closes or the shot is taken)\n"
        "  --unpaced          do not wait between frames\n"
        "  --window           show the frames in a window when a display is present\n"
        "  --screenshot FILE  render in software and write frame N as a PNG, then quit\n"
        "  --frames N         the frame to write (default 1)");
}

std::optional<double> ParseNumber(const char* text) {
    char* end = nullptr;
    double value = std::strtod(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    engine::RunOptions options{3.0, true};
    bool secondsGiven = false, window = false;
    std::string screenshot;
    std::optional<long> frames;
    for (int i = 1; i < argc; ++i) {
        std::optional<double> number;
        if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc &&
            (number = ParseNumber(argv[i + 1])) && *number >= 0) {
            options.maxSeconds = *number;
            secondsGiven = true;
            ++i;
        } else if (std::strcmp(argv[i], "--unpaced") == 0) {
            options.paced = false;
        } else if (std::strcmp(argv[i], "--window") == 0) {
            window = true;
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc &&
                   (number = ParseNumber(argv[i + 1])) && *number >= 1 &&
                   *number == std::floor(*number)) {
            frames = static_cast<long>(*number);
            ++i;
        } else {
            PrintUsage();
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    if ((window && !screenshot.empty()) || (frames && screenshot.empty())) {
        PrintUsage();
        return 2;
    }

    engine::Runtime runtime;
    std::unique_ptr<engine::RenderBackend> backend;
    engine::SoftwareBackend* software = nullptr;
    if (!screenshot.empty()) {
        auto owned = std::make_unique<engine::SoftwareBackend>();
        software = owned.get();
        backend = std::move(owned);
        // Frames are stepped at a fixed rate whatever the pace, so waiting buys nothing.
        options.paced = false;
        if (!secondsGiven) {
            options.maxSeconds.reset();
        }
    } else if (window) {
        try {
            backend = std::make_unique<engine::WindowBackend>("Zavel");
            if (!secondsGiven) {
                options.maxSeconds.reset();
            }
        } catch (const engine::RenderError& e) {
            engine::Log::Info(std::string(e.what()) + "; running headless");
        }
    }
    engine::RenderSystem rendering(runtime, std::move(backend));

    bool screenshotFailed = false;
    const long shotFrame = frames.value_or(1);
    long drawn = 0;
    if (software) {
        // After the render system's own work in the same phase, so the frame is complete.
        runtime.AddSystem(engine::FramePhase::Render, [&] {
            if (++drawn != shotFrame) {
                return;
            }
            try {
                software->SaveScreenshot(screenshot);
                engine::Log::Info("wrote frame " + std::to_string(drawn) + " to " + screenshot);
            } catch (const engine::RenderError& e) {
                engine::Log::Error(e.what());
                screenshotFailed = true;
            }
            runtime.Quit();
        });
    }

    runtime.Scenes().Register(0, "Splash", BuildPlaceholderScene);
    runtime.Start();
    engine::RunLoop(runtime, options);
    if (software && drawn < shotFrame) {
        engine::Log::Error("the run ended before frame " + std::to_string(shotFrame) +
                           "; no screenshot written");
        screenshotFailed = true;
    }
    engine::Log::Info("exiting");
    return screenshotFailed ? 1 : 0;
}
