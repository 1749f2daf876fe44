#include "engine/render/render_system.h"

#include <algorithm>
#include <string>

#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_observer.h"
#include "engine/render/headless_backend.h"
#include "engine/render/render_registry.h"
#include "engine/render/renderable.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

struct Item {
    Renderable* renderable;
    RenderKey key;
    Camera* camera;
};

void SortItems(std::vector<Item>& items) {
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return DrawsBefore(a.key, b.key); });
}

void EmitItem(const Item& item, DrawList& out) {
    Guarded([] { return std::string("rendering a renderable"); },
            [&] { item.renderable->Emit(out); });
}

// A camera's item, between the calls of the draw observers on its object.
void EmitObserved(const Item& item, Camera& camera, DrawList& out) {
    const auto* component =
        DrawObserver::Any() ? dynamic_cast<const Component*>(item.renderable) : nullptr;
    if (!component) {
        EmitItem(item, out);
        return;
    }
    // A copy: an observer may switch itself or another off.
    const std::vector<DrawObserver*> observers = DrawObserver::On(component->Owner());
    for (DrawObserver* o : observers) {
        Guarded([] { return std::string("a draw observer before drawing"); },
                [&] { o->OnWillDraw(camera); });
    }
    EmitItem(item, out);
    for (DrawObserver* o : observers) {
        Guarded([] { return std::string("a draw observer after drawing"); },
                [&] { o->OnDrawn(camera); });
    }
}

bool CoversScreen(const Rect& r) {
    return r.x <= 0 && r.y <= 0 && r.XMax() >= static_cast<float>(Screen::Width()) &&
           r.YMax() >= static_cast<float>(Screen::Height());
}

void ClearViewport(const Camera& camera, DrawList& out) {
    // A screen has nothing behind it to show through: clearing is always opaque.
    Color c = camera.ClearColor();
    c.a = 1;
    Rect r = camera.PixelRect();
    if (CoversScreen(r) && out.commands.empty()) {
        out.clearColor = c;
        return;
    }
    Vertex bl{{r.x, r.y}, {0, 0}, c}, br{{r.XMax(), r.y}, {1, 0}, c};
    Vertex tr{{r.XMax(), r.YMax()}, {1, 1}, c}, tl{{r.x, r.YMax()}, {0, 1}, c};
    out.commands.push_back(
        {nullptr, {tl, tr, br, br, bl, tl}, std::nullopt, 0, Color::Clear(), nullptr});
}

}  // namespace

RenderSystem::RenderSystem(Runtime& runtime, std::unique_ptr<RenderBackend> backend)
    : runtime(runtime),
      backend(backend ? std::move(backend) : std::make_unique<HeadlessBackend>()) {
    systemId = runtime.AddSystem(FramePhase::Render, [this] {
        BuildDrawList(frame);
        this->backend->Present(frame);
    });
}

RenderSystem::~RenderSystem() {
    runtime.RemoveSystem(systemId);
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> next) {
    backend = next ? std::move(next) : std::make_unique<HeadlessBackend>();
}

void RenderSystem::BuildDrawList(DrawList& out) {
    out.clearColor = Color::Black();
    out.commands.clear();

    std::vector<Item> cameraItems, overlays;
    // A copy: a renderable may enable or disable others while it is asked for its key.
    const std::vector<Renderable*> all = RenderRegistry::All();
    for (Renderable* r : all) {
        Item item{r, {}, nullptr};
        Guarded([] { return std::string("sorting a renderable"); },
                [&] {
                    item.key = r->SortKey();
                    if (item.key.overlay) {
                        overlays.push_back(item);
                    } else if ((item.camera = r->RenderCamera())) {
                        cameraItems.push_back(item);
                    }
                });
    }

    std::vector<Camera*> cameras = Camera::Enabled();
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    SortItems(cameraItems);
    for (Camera* camera : cameras) {
        ClearViewport(*camera, out);
        const Rect viewport = camera->PixelRect();
        const bool clipToViewport = !CoversScreen(viewport);
        for (const Item& item : cameraItems) {
            if (item.camera != camera) {
                continue;
            }
            std::size_t first = out.commands.size();
            EmitObserved(item, *camera, out);
            for (std::size_t i = first; clipToViewport && i < out.commands.size(); ++i) {
                auto& clip = out.commands[i].clip;
                clip = clip ? clip->Intersect(viewport) : viewport;
            }
        }
    }
    SortItems(overlays);
    for (const Item& item : overlays) {
        EmitItem(item, out);
    }
}

}  // namespace engine
