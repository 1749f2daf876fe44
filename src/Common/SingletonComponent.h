#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_name.h"

namespace Zavel::Common {

// Base of the process-wide component managers: one instance of T, found or made on
// first use. Each manager's creation hook starts with ClaimSingleton.
template <class T>
class SingletonComponent : public engine::Component {
public:
    // What a second instance destroys of itself.
    enum class SecondInstance { DestroyComponent, DestroyObject };

    static T* Instance() {
        T* found = instance.Get();
        if (!found) {
            found = engine::SceneObject::FindFirstActive<T>();
            instance = found;
        }
        if (!found) {
            // The new component's creation hook calls Instance, which finds it above.
            auto* object = engine::SceneObject::Create(engine::TypeNameOf<T>());
            found = object->template AddComponent<T>();
            instance = found;
        }
        return found;
    }

protected:
    // The creation-hook pattern: a second instance destroys itself (returns false);
    // the single one is kept across scene changes when `keep` is set.
    bool ClaimSingleton(SecondInstance second, bool keep = true) {
        if (Instance() != this) {
            if (second == SecondInstance::DestroyObject) {
                engine::SceneObject::Destroy(&Owner());
            } else {
                engine::SceneObject::Destroy(this);
            }
            return false;
        }
        if (keep) {
            Owner().KeepAcrossScenes();
        }
        return true;
    }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace Zavel::Common
