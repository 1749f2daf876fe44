#pragma once

#include <memory>
#include <typeinfo>

namespace Zavel::Scenes {

// The input a scene change hands to the next scene; each scene derives its own.
class SceneDataPack {
public:
    virtual ~SceneDataPack() = default;
};

// The scene's own pack, or std::bad_cast when the change carried a pack of another class.
template <class T>
std::shared_ptr<T> CastDataPack(const std::shared_ptr<SceneDataPack>& dataPack) {
    auto typed = std::dynamic_pointer_cast<T>(dataPack);
    if (!typed) {
        throw std::bad_cast();
    }
    return typed;
}

}  // namespace Zavel::Scenes
