#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine {

// A node of the scene tree: a name, an activity flag, a layer, a transform, ordered
// children and components. Roots are owned by the runtime, children by their parent.
// Objects are created through Create (or a template) and die through Destroy, which
// takes effect at the end of the frame.
class SceneObject final : public Object {
public:
    // A new object under `parent` (a root when null), local placement at the origin.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
    // Destroys an object with its subtree, or a single component, at the end of the frame.
    static void Destroy(Object* object);
    // A copy of a live object and its subtree; creation hooks run inside the call.
    static SceneObject* Instantiate(const SceneObject& original, SceneObject* parent,
                                    bool keepWorldPlacement = false);
    // The first active object of the loaded scenes that has an enabled T, in tree order.
    template <class T>
    static T* FindFirstActive();
    // A root's descendant by slash path ("Canvas/Panel/Button"); only active objects.
    static SceneObject* FindByPath(std::string_view path);
    // The roots of the loaded scenes and the kept objects, in creation order.
    static std::vector<SceneObject*> LoadedRoots();

    SceneObject(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyRequested() const { return destroyRequested; }

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }

    SceneObject* Parent() const { return parent; }
    SceneObject* Root();
    // Moves this object under `newParent` (a root when null), last among its siblings.
    // With keepWorldPlacement the world position, rotation and scale are kept.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = true);
    std::size_t ChildCount() const { return children.size(); }
    SceneObject* Child(std::size_t index) const { return children.at(index).get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }
    bool IsChildOf(const SceneObject& ancestor) const;
    // A descendant by slash path, inactive ones included.
    SceneObject* Find(std::string_view path) const;

    // Keeps this object's root alive across single-mode scene loads.
    void KeepAcrossScenes();
    bool IsKeptAcrossScenes() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Calls `visit(T&)` for each live component of type T in order until it returns false (then
    // false). It walks the list itself, copying nothing, so `visit` must not add or remove any.
    template <class T, class Visit>
    bool VisitComponents(Visit&& visit) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // The same into `out`, emptied first, whose capacity a caller keeps from call to call.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    std::size_t ComponentCount() const { return components.size(); }
    Component* ComponentAt(std::size_t index) const { return components[index].get(); }

private:
    friend class Runtime;
    friend class SceneLoader;
    friend class Component;
    friend class CloneMap;

    SceneObject(std::string name);
    Component* attach(std::unique_ptr<Component> component);
    void removeComponent(Component* component);
    void refreshActivity(bool parentActive);
    std::unique_ptr<SceneObject> detach();
    void adopt(std::unique_ptr<SceneObject> child, int index);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name;
    Transform transform{*this};
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyRequested = false;
    bool keptAcrossScenes = false;
};

template <class T, class... Args>
T* SceneObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    if constexpr (std::is_copy_constructible_v<T>) {
        component->cloner = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    return static_cast<T*>(attach(std::move(component)));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (const auto& c : components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    VisitComponents<T>([&](T& t) {
        out.push_back(&t);
        return true;
    });
    return out;
}

template <class T, class Visit>
bool SceneObject::VisitComponents(Visit&& visit) const {
    for (const auto& c : components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested && !visit(*t)) {
            return false;
        }
    }
    return true;
}

template <class T>
void SceneObject::collectInChildren(std::vector<T*>& out, bool includeInactive,
                                    bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy) {
        return;
    }
    for (const auto& c : components) {
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested) {
            out.push_back(t);
            if (firstOnly) {
                return;
            }
        }
    }
    for (const auto& child : children) {
        child->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) {
            return;
        }
    }
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
void SceneObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    collectInChildren(out, includeInactive, false);
}

template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent) {
        if (T* t = o->GetComponent<T>()) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T* SceneObject::FindFirstActive() {
    for (SceneObject* root : LoadedRoots()) {
        std::vector<T*> found;
        root->collectInChildren(found, false, false);
        for (T* t : found) {
            if (t->Enabled()) {
                return t;
            }
        }
    }
    return nullptr;
}

}  // namespace engine
