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
#include "engine/render/sprite_mask.h"

namespace engine {
namespace {

struct Item {
    Renderable* renderable;
    RenderKey key;
    Camera* camera;
};

// Kept from frame to frame, so drawing a scene like the last one allocates nothing.
struct Scratch {
    std::vector<Renderable*> all;
    std::vector<Item> cameraItems, overlays, merge;
    std::vector<Camera*> cameras, cameraRoom;
};

// A stable merge sort on kept room: std::stable_sort takes a fresh buffer every call.
template <class T, class Before>
void StableSort(std::vector<T>& items, std::vector<T>& room, Before before) {
    const std::size_t n = items.size();
    room.resize(n);
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, n), hi = std::min(lo + 2 * width, n);
            std::size_t i = lo, j = mid, out = lo;
            while (i < mid && j < hi) {
                // Equal items keep their order: the right one goes first only when it is before.
                room[out++] = before(items[j], items[i]) ? items[j++] : items[i++];
            }
            while (i < mid) {
                room[out++] = items[i++];
            }
            while (j < hi) {
                room[out++] = items[j++];
            }
        }
        items.swap(room);
    }
}

void SortItems(std::vector<Item>& items, std::vector<Item>& room) {
    StableSort(items, room, [](const Item& a, const Item& b) { return DrawsBefore(a.key, b.key); });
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
    out.Add(nullptr).vertices.assign({tl, tr, br, br, bl, tl});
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
    out.Clear();
    SpriteMask::NewDrawList();
    // Taken while in use, so a renderable that builds a list of its own gets fresh room.
    thread_local Scratch kept;
    Scratch scratch = std::move(kept);
    std::vector<Item>& cameraItems = scratch.cameraItems;
    std::vector<Item>& overlays = scratch.overlays;
    cameraItems.clear();
    overlays.clear();
    // A copy: a renderable may enable or disable others while it is asked for its key.
    scratch.all.assign(RenderRegistry::All().begin(), RenderRegistry::All().end());
    for (Renderable* r : scratch.all) {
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

    std::vector<Camera*>& cameras = scratch.cameras;
    cameras.assign(Camera::Enabled().begin(), Camera::Enabled().end());
    if (cameras.size() > 1) {
        StableSort(cameras, scratch.cameraRoom,
                   [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    }
    SortItems(cameraItems, scratch.merge);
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
    SortItems(overlays, scratch.merge);
    for (const Item& item : overlays) {
        EmitItem(item, out);
    }
    kept = std::move(scratch);
}

}  // namespace engine
