#pragma once

#include <memory>

namespace Zavel::Scenes::DeckEdit {

// The one instance of a deck edit object that lives from its first use until the scene ends
// and drops it. T befriends this to keep its constructor its own.
template <class T>
class SceneWideInstance {
public:
    static T& Get() {
        if (!Held()) {
            Held().reset(new T());
        }
        return *Held();
    }
    static void Drop() { Held().reset(); }

private:
    static std::unique_ptr<T>& Held() {
        static std::unique_ptr<T> held;
        return held;
    }
};

}  // namespace Zavel::Scenes::DeckEdit
