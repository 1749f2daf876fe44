/*
 * Builds and rearranges the scene tree and keeps each object's effective activity in step with its
 * ancestors. Ownership moves as a unique_ptr: detach takes an object out of its parent's or the
 * runtime's list, and adopt or the root list takes it in again. Activity changes go down through
 * refreshActivity, which has the runtime deliver the component hooks. Copies are assembled under
 * the inactive template holder and come alive only when SetParent moves them out. Structural
 * changes bump TreeRevision.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/clone_map.h"
#include "engine/core/runtime.h"
#include "engine/core/tree_revision.h"

namespace engine {
namespace {

// Cuts the first segment off `path` and leaves the rest in it: "Canvas/Panel/Button" returns
// "Canvas" and leaves "Panel/Button". Without a slash the whole text is returned and `path`
// becomes empty, which ends the loop in Find. The views point into the caller's text.
std::string_view NextSegment(std::string_view& path) {
    std::size_t slash = path.find('/');
    std::string_view segment = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    return segment;
}

}  // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::Create(std::string name, SceneObject* parent) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    SceneObject* raw = object.get();
    if (parent) {
        parent->adopt(std::move(object), -1);
    } else {
        Runtime::Current().roots.push_back(std::move(object));
        TreeRevision::Bump();
    }
    // Set directly rather than through refreshActivity: a new object has no components or children
    // to notify.
    raw->activeInHierarchy = parent ? parent->activeInHierarchy : true;
    return raw;
}

void SceneObject::Destroy(Object* object) {
    if (!object) {
        return;
    }
    if (auto* o = dynamic_cast<SceneObject*>(object)) {
        if (o->destroyRequested) {
            return;
        }
        // The flag makes a repeated request harmless, as an object is queued once. It stays alive
        // and in the tree until the runtime works through the queue.
        o->destroyRequested = true;
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        if (c->destroyRequested) {
            return;
        }
        c->destroyRequested = true;
    }
    Runtime::Current().requestDestroy(*object);
}

std::vector<SceneObject*> SceneObject::LoadedRoots() {
    return Runtime::Current().Roots();
}

SceneObject* SceneObject::FindByPath(std::string_view path) {
    std::string_view rest = path;
    std::string_view first = NextSegment(rest);
    for (SceneObject* root : LoadedRoots()) {
        if (root->activeInHierarchy && root->name == first) {
            // Roots may share a name, so a failed or inactive match moves on to the next root. The
            // effective flag of the result also covers every node between it and the root.
            SceneObject* found = rest.empty() ? root : root->Find(rest);
            if (found && found->activeInHierarchy) {
                return found;
            }
        }
    }
    return nullptr;
}

// An empty path gives this object itself. The first child with a matching name is followed without
// backtracking, so a later sibling of the same name is not tried when the rest of the path fails.
SceneObject* SceneObject::Find(std::string_view path) const {
    const SceneObject* node = this;
    while (!path.empty()) {
        std::string_view segment = NextSegment(path);
        auto it = std::find_if(node->children.begin(), node->children.end(),
                               [&](const auto& c) { return c->name == segment; });
        if (it == node->children.end()) {
            return nullptr;
        }
        node = it->get();
    }
    return const_cast<SceneObject*>(node);
}

void SceneObject::SetActive(bool active) {
    if (activeSelf == active) {
        return;
    }
    activeSelf = active;
    TreeRevision::Bump();
    // Under an inactive parent only activeSelf changes; the effective state stays false and no
    // hook runs.
    refreshActivity(parent ? parent->activeInHierarchy : true);
}

// Recomputes the effective flag and stops where it is unchanged, since the subtree below depends
// on nothing else from above. Components are notified before children, so a parent's hooks run
// ahead of its descendants'.
void SceneObject::refreshActivity(bool parentActive) {
    bool now = parentActive && activeSelf;
    if (now == activeInHierarchy) {
        return;
    }
    activeInHierarchy = now;
    Runtime& runtime = Runtime::Current();
    // A hook may destroy this object; the loops test this handle before touching its members
    // again.
    Ref<SceneObject> self(this);
    // By index: hooks may add components or children while we walk.
    for (std::size_t i = 0; i < components.size() && self; ++i) {
        Component& c = *components[i];
        if (activeInHierarchy != now) {
            return;  // a hook flipped this object back; that call did the rest
        }
        if (now) {
            runtime.activateComponent(c);
        } else {
            runtime.deactivateComponent(c);
        }
    }
    for (std::size_t i = 0; i < children.size() && self; ++i) {
        // Passes the current flag, not `now`: the last component's hook may have flipped it, and
        // the nested call has then already updated the children.
        children[i]->refreshActivity(activeInHierarchy);
    }
}

SceneObject* SceneObject::Root() {
    SceneObject* node = this;
    while (node->parent) {
        node = node->parent;
    }
    return node;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = parent; o; o = o->parent) {
        if (o == &ancestor) {
            return true;
        }
    }
    return false;
}

// Hands ownership to the caller; dropping the result deletes the object, as destroyNow does. The
// effective activity is left as it was, so a caller that puts the object elsewhere must refresh
// it.
std::unique_ptr<SceneObject> SceneObject::detach() {
    auto& roots = Runtime::Current().roots;
    auto& siblings = parent ? parent->children : roots;
    // From the back: a teardown destroys the last child first, so it is found at once.
    auto it = std::find_if(siblings.rbegin(), siblings.rend(),
                           [this](const auto& s) { return s.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    // A reverse iterator's base() lies one past its element. For the last of three, base() is
    // position 3 and next(it).base() is position 2, the element to erase.
    siblings.erase(std::next(it).base());
    parent = nullptr;
    TreeRevision::Bump();
    return self;
}

// An index that is negative or past the end appends. The child's effective activity is left to the
// caller: Create assigns it and SetParent refreshes it.
void SceneObject::adopt(std::unique_ptr<SceneObject> child, int index) {
    TreeRevision::Bump();
    child->parent = this;
    if (index < 0 || index >= static_cast<int>(children.size())) {
        children.push_back(std::move(child));
    } else {
        children.insert(children.begin() + index, std::move(child));
    }
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    // Without this check the object would end up owned by its own subtree, out of reach of the
    // root list.
    if (newParent == this || (newParent && newParent->IsChildOf(*this))) {
        throw std::invalid_argument("an object cannot become a child of itself or its descendant");
    }
    // Read before detaching, because world values depend on the parent chain.
    Vec3 worldPosition = transform.Position();
    Quat worldRotation = transform.Rotation();
    Vec3 worldScale = transform.LossyScale();
    std::unique_ptr<SceneObject> self = detach();
    if (newParent) {
        newParent->adopt(std::move(self), -1);
    } else {
        Runtime::Current().roots.push_back(std::move(self));
        TreeRevision::Bump();
    }
    if (keepWorldPlacement) {
        transform.SetPosition(worldPosition);
        transform.SetRotation(worldRotation);
        Vec3 parentScale = newParent ? newParent->transform.LossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. A parent scale
        // of 0 cannot be divided out, so the world value is used as it is.
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        transform.localScale = {divide(worldScale.x, parentScale.x),
                                divide(worldScale.y, parentScale.y),
                                divide(worldScale.z, parentScale.z)};
    }
    // Last, so hooks that run because the effective activity changed see the final parent and
    // placement.
    refreshActivity(newParent ? newParent->activeInHierarchy : true);
}

int SceneObject::SiblingIndex() const {
    auto& siblings = parent ? parent->children : Runtime::Current().roots;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent ? parent->children : Runtime::Current().roots;
    int from = SiblingIndex();
    int last = static_cast<int>(siblings.size()) - 1;
    // `to` is the position after removal: moving A to 2 in [A, B, C] first leaves [B, C], then
    // inserts at 2 to give [B, C, A]. For roots the runtime's template holder counts as a sibling
    // too.
    int to = index < 0 || index > last ? last : index;
    if (from == to) {
        return;
    }
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    TreeRevision::Bump();
}

void SceneObject::KeepAcrossScenes() {
    // Scene loads look at the flag on roots only. It stays on the object that is root now, even if
    // that is later moved under another.
    Root()->keptAcrossScenes = true;
}

bool SceneObject::IsKeptAcrossScenes() const {
    const SceneObject* node = this;
    while (node->parent) {
        node = node->parent;
    }
    return node->keptAcrossScenes;
}

Component* SceneObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The owner must be set and the component registered before activation, since its hooks may
    // use the owner or destroy the component.
    raw->owner = this;
    components.push_back(std::move(component));
    TreeRevision::Bump();
    Runtime& runtime = Runtime::Current();
    runtime.registerComponent(*raw);
    // On an inactive object even OnCreate waits for the first activation. On an active one a
    // disabled component still gets OnCreate, but not OnEnable.
    if (activeInHierarchy) {
        runtime.activateComponent(*raw);
    }
    return raw;
}

// Deletes the component, so destroyComponentNow calls it last, after the runtime's lists have let
// go of the pointer.
void SceneObject::removeComponent(Component* component) {
    std::erase_if(components, [component](const auto& c) { return c.get() == component; });
    TreeRevision::Bump();
}

namespace {

// Copies the tree without hooks (the copy sits under the inactive holder), noting
// every original → copy pair for the remapping pass.
SceneObject* CopyTree(const SceneObject& original, SceneObject& parent, CloneMap& map,
                      std::vector<Component*>& copiedComponents);

}  // namespace

// Copies the tree, lets the components remap, then moves the copy to its parent. That move
// delivers the creation hooks, so they run after remapping and before this returns.
SceneObject* SceneObject::Instantiate(const SceneObject& original, SceneObject* parent,
                                      bool keepWorldPlacement) {
    Runtime& runtime = Runtime::Current();
    CloneMap map;
    std::vector<Component*> copied;
    SceneObject* copy = CopyTree(original, runtime.TemplateHolder(), map, copied);
    // A separate pass, because a component may refer to an object copied after it; by now the map
    // holds every pair.
    for (Component* c : copied) {
        c->OnCloned(map);
    }
    if (keepWorldPlacement) {
        // The holder sits at the origin, so the original's world values, written as local ones,
        // are also the copy's world values, and SetParent then preserves them. Otherwise the local
        // values from CopyTree apply under the new parent.
        copy->transform.localPosition = original.transform.Position();
        copy->transform.localRotation = original.transform.Rotation();
        copy->transform.localScale = original.transform.LossyScale();
    }
    copy->SetParent(parent, keepWorldPlacement);
    return copy;
}

namespace {

SceneObject* CopyTree(const SceneObject& original, SceneObject& parent, CloneMap& map,
                      std::vector<Component*>& copiedComponents) {
    SceneObject* copy = SceneObject::Create(original.Name(), &parent);
    map.Add(original, *copy);
    copy->SetLayer(original.Layer());
    // Only activeSelf changes here: under the inactive holder the effective state stays false, so
    // no hook runs.
    copy->SetActive(original.ActiveSelf());
    Transform& t = copy->GetTransform();
    const Transform& o = original.GetTransform();
    t.SetLocalPosition(o.LocalPosition());
    t.SetLocalRotation(o.LocalRotation());
    t.SetLocalScale(o.LocalScale());
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component* c = original.ComponentAt(i);
        Component* added = CloneMap::CopyComponent(*c, *copy);
        map.Add(*c, *added);
        copiedComponents.push_back(added);
    }
    for (std::size_t i = 0; i < original.ChildCount(); ++i) {
        // Children are appended in the original's order, so sibling indices match between the two
        // trees.
        CopyTree(*original.Child(i), *copy, map, copiedComponents);
    }
    return copy;
}

}  // namespace

}  // namespace engine
