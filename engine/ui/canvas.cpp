/*
 * Keeps the list of enabled canvases, fits root canvases to the screen and turns their graphics
 * into draw commands. While at least one canvas is enabled, a runtime system calls UpdateAll,
 * which lays out each root; Emit lays out again before drawing, which skips the layout run when
 * nothing has changed. Camera, scale and screen mapping are taken from the root canvas, so nested
 * canvases follow it. Drawing walks the tree in order and merges neighbouring graphics that share
 * the same drawing state.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/tree_revision.h"
#include "engine/render/render_error.h"
#include "engine/render/screen.h"
#include "engine/render/sorting_layers.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/component_cast.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_effect.h"
#include "engine/ui/layout_rebuild.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
// Holds plain pointers without owning them: OnEnable adds a canvas and OnDisable has to take it
// out again.
std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
// Layouts run before the late updates too, so a scroll view settling there sees the content
// size that this frame's changes gave it.
int layoutSystem = 0;
}  // namespace

void Canvas::SetSortingLayerId(int id) {
    // An unknown id throws during the lookup, before the assignment, so the old layer stays.
    sortingLayerId = SortingLayers::ById(id).id;
}

std::string_view Canvas::SortingLayerName() const {
    // A layer that can't be found gives an empty name instead of an error.
    const SortingLayer* layer = SortingLayers::FindById(sortingLayerId);
    return layer ? layer->name : std::string_view{};
}

void Canvas::SetSortingLayerName(std::string_view name) {
    sortingLayerId = SortingLayers::ByName(name).id;
}

Canvas* Canvas::ParentCanvas() const {
    for (SceneObject* o = Owner().Parent(); o; o = o->Parent()) {
        // Disabled canvases are passed over, so whatever lies below one belongs to the next
        // enabled canvas further up.
        if (auto* c = FindComponent<Canvas>(*o); c && c->IsActiveAndEnabled()) {
            return c;
        }
    }
    return nullptr;
}

Canvas* Canvas::RootCanvas() const {
    const Canvas* c = this;
    while (Canvas* parent = c->ParentCanvas()) {
        c = parent;
    }
    // The cast is needed because the search may end at this canvas, which is const here.
    return const_cast<Canvas*>(c);
}

bool Canvas::DrawsItself() const {
    return overrideSorting || IsRootCanvas();
}

float Canvas::ScaleFactor() const {
    Canvas* root = RootCanvas();
    auto* scaler = root->Owner().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->IsActiveAndEnabled()) {
        return 1;
    }
    Camera* camera = root->ScreenCamera();
    Rect pixels = camera ? camera->PixelRect()
                         : Rect{0, 0, static_cast<float>(Screen::Width()),
                                static_cast<float>(Screen::Height())};
    return scaler->ScaleFor({pixels.width, pixels.height});
}

Camera* Canvas::ScreenCamera() const {
    Canvas* root = RootCanvas();
    // The root's mode and camera decide; those set on a nested canvas have no effect here.
    if (root->renderMode != RenderMode::ScreenSpaceCamera) {
        return nullptr;
    }
    Camera* camera = root->worldCamera.Get();
    // A missing or inactive camera gives null, and the canvas is then treated as an overlay.
    return camera && camera->IsActiveAndEnabled() ? camera : nullptr;
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    Camera* camera = ScreenCamera();
    if (!camera) {
        return {world.x, world.y};
    }
    Vec3 p = camera->WorldToScreenPoint(world);
    return {p.x, p.y};
}

void Canvas::UpdateLayout() const {
    if (!IsRootCanvas()) {
        RootCanvas()->UpdateLayout();
        return;
    }
    RectTransform& rect = RectTransform::Of(Owner());
    Camera* camera = ScreenCamera();
    Rect pixels = camera ? camera->PixelRect()
                         : Rect{0, 0, static_cast<float>(Screen::Width()),
                                static_cast<float>(Screen::Height())};
    float scale = ScaleFactor();
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0.5f, 0.5f});
    // A screen of 1920 × 1080 at scale 1.5 gives a rectangle of 1280 × 720 units.
    rect.SetSizeDelta({pixels.width / scale, pixels.height / scale});
    Transform& t = Owner().GetTransform();
    Vec2 centre = pixels.Center();
    float worldScale = scale;
    if (camera) {
        // An orthographic camera shows 2 × size world units over the viewport's height.
        worldScale *= 2 * camera->OrthographicSize() / std::max(pixels.height, 1.0f);
        t.SetPosition(camera->ScreenToWorldPoint({centre.x, centre.y, planeDistance}));
        t.SetRotation(camera->Owner().GetTransform().Rotation());
    } else {
        t.SetPosition({centre.x, centre.y, 0});
        t.SetRotation({});
    }
    SceneObject* parent = Owner().Parent();
    Vec3 parentScale = parent ? parent->GetTransform().LossyScale() : Vec3{1, 1, 1};
    // The parent's scale is divided out so that the canvas ends up at the intended world scale. A
    // zero component can't be undone and leaves the value as it is.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    t.SetLocalScale({divide(worldScale, parentScale.x), divide(worldScale, parentScale.y),
                     divide(worldScale, parentScale.z)});
    const Rect safeArea = Screen::SafeArea();
    // The safe area is compared separately, so a change to it alone also runs the layouts again.
    if (laidOutRevision == TreeRevision::Current() && laidOutSafeArea == safeArea) {
        return;
    }
    // Read before the run: when the layouts themselves change something, the next call runs
    // them again, until a run changes nothing.
    laidOutRevision = TreeRevision::Current();
    laidOutSafeArea = safeArea;
    RebuildLayoutsUnder(Owner());
}

void Canvas::UpdateAll() {
    // Kept room, taken while in use: a layout may enable a canvas that lays out its own.
    static std::vector<Ref<Canvas>> kept;
    std::vector<Ref<Canvas>> roots = std::move(kept);
    roots.clear();
    // The roots are copied out first, because a layout may enable or disable canvases and so
    // change the list while it is being walked.
    for (Canvas* c : EnabledCanvases()) {
        if (c->IsRootCanvas()) {
            roots.emplace_back(c);
        }
    }
    for (const Ref<Canvas>& c : roots) {
        // An earlier canvas's layout may have destroyed or disabled this one since it was
        // collected.
        if (Canvas* canvas = c.Get(); canvas && canvas->IsActiveAndEnabled()) {
            canvas->UpdateLayout();
        }
    }
    kept = std::move(roots);
}

// This is the live list: enabling or disabling a canvas while walking it invalidates iterators.
const std::vector<Canvas*>& Canvas::Enabled() {
    return EnabledCanvases();
}

void Canvas::OnEnable() {
    auto& canvases = EnabledCanvases();
    // Tested before this canvas is added, so the first one to be enabled starts the layout system;
    // OnDisable tests after removal, so the last one stops it.
    if (canvases.empty()) {
        layoutSystem = Runtime::Current().AddSystem(FramePhase::Tasks, [] { UpdateAll(); });
    }
    canvases.push_back(this);
    Register(*this);
}

void Canvas::OnDisable() {
    auto& canvases = EnabledCanvases();
    std::erase(canvases, this);
    Unregister(*this);
    // Canvases may be disabled after the runtime is gone, when there is no system left to remove.
    if (canvases.empty() && Runtime::Exists()) {
        Runtime::Current().RemoveSystem(layoutSystem);
    }
}

RenderKey Canvas::SortKey() const {
    RenderKey key;
    Camera* camera = ScreenCamera();
    key.overlay = camera == nullptr;
    key.cameraDepth = camera ? camera->Depth() : 0;
    const SortingLayer* layer = SortingLayers::FindById(sortingLayerId);
    key.sortingLayerPosition = layer ? layer->position : 0;
    key.sortingOrder = sortingOrder;
    // A nested canvas that overrides sorting uses its own layer and order, but the root's
    // distance.
    key.distance = camera ? RootCanvas()->planeDistance : 0;
    return key;
}

void Canvas::Emit(DrawList& out) const {
    if (!IsActiveAndEnabled() || !DrawsItself()) {
        return;
    }
    // Has to come before the meshes and transforms are read, since the layouts can move and resize
    // what is drawn.
    UpdateLayout();
    // Commands before ours belong to other renderables (the render system may still clip
    // them per camera): ours never join them.
    const std::size_t start = out.commands.size();
    WalkCanvas(*this, [&](const CanvasVisit& v) {
        Color tint = v.graphic.FadeTint();
        float alpha = v.alpha * tint.a;
        // Leaving here, before the joining test, means a hidden graphic does not break up the
        // batch around it.
        if (!v.visible || alpha <= 0) {
            return;
        }
        const UiMesh& mesh = v.graphic.Mesh();
        if (mesh.empty()) {
            return;
        }
        TexturePtr texture = v.graphic.MainTexture();
        float greyscale = 0;
        Color addColor = Color::Clear();
        if (auto* effect = FindComponent<GraphicEffect>(v.graphic.Owner());
            effect && effect->IsActiveAndEnabled()) {
            greyscale = effect->ToneLevel();
            addColor = effect->AddColor();
        }
        if (const MaterialPtr& material = v.graphic.GetMaterial();
            material && material->HasColor(Material::kAddColor)) {
            Color c = material->GetColor(Material::kAddColor);
            // The material's colour is weighted by its alpha: a red of 0.5 at alpha 0.5 adds 0.25.
            // The effect's own alpha is kept.
            addColor = {addColor.r + c.r * c.a, addColor.g + c.g * c.a, addColor.b + c.b * c.a,
                        addColor.a};
        }
        bool joins = out.commands.size() > start;
        if (joins) {
            // The last command is the sole candidate, because joining an earlier one would change
            // the drawing order. Textures A, B, A therefore give three commands.
            const DrawCommand& last = out.commands.back();
            joins = last.texture == texture && last.clip == v.clip && last.greyscale == greyscale &&
                    last.addColor == addColor;
        }
        if (!joins) {
            out.Add(texture, v.clip, greyscale, addColor);
        }
        // Taken after a possible Add, so this is either the command just joined or the new one.
        std::vector<Vertex>& vertices = out.commands.back().vertices;
        Color multiply{tint.r, tint.g, tint.b, alpha};
        for (const UiVertex& u : mesh) {
            // Vertices are stored in screen coordinates, which lets graphics with different
            // transforms share one command.
            vertices.push_back(
                {WorldToScreen(v.toWorld.TransformPoint(u.position)), u.uv, u.color * multiply});
        }
    });
}

}  // namespace engine
