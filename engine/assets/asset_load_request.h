#pragma once

#include <memory>

#include "engine/core/task.h"

namespace engine {

class AssetBundle;

// An asynchronous load. The asset is taken out of its bundle when the load starts; the load is
// done, and its callback runs, in the next frame, never inside the call that started it, so
// callers can count it before they hear of it. A task may co_await it.
template <class T>
class AssetLoadRequest final : public WaitHandle {
public:
    explicit AssetLoadRequest(std::shared_ptr<T> asset) : asset(std::move(asset)) {}

    bool IsDone() const override { return done; }
    // Null when the bundle holds no such asset.
    const std::shared_ptr<T>& Asset() const { return asset; }

private:
    friend class AssetBundle;
    std::shared_ptr<T> asset;
    bool done = false;
};

}  // namespace engine
