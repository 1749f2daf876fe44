#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/task.h"

namespace engine {

// Creates a scene's root objects; their creation hooks run while it does.
using SceneBuilder = std::function<void()>;

class SceneLoadOperation final : public WaitHandle {
public:
    explicit SceneLoadOperation(int buildIndex) : buildIndex(buildIndex) {}
    // Also once cancelled, so that nothing waits on it for ever.
    bool IsDone() const override { return done || cancelled; }
    bool IsCancelled() const { return cancelled; }
    int BuildIndex() const { return buildIndex; }

private:
    friend class SceneLoader;
    int buildIndex;
    bool done = false;
    bool cancelled = false;
};

// The scenes of the build by index, and the single-mode loads between them.
class SceneLoader {
public:
    void Register(int buildIndex, std::string name, SceneBuilder builder);
    bool IsRegistered(int buildIndex) const;
    const std::string& SceneName(int buildIndex) const;

    // Replaces every loaded scene with `buildIndex`: objects not kept across scenes die
    // and the new roots are built at the start of the next frame; the operation is done
    // from then on. Throws for an unregistered index.
    std::shared_ptr<SceneLoadOperation> LoadAsync(int buildIndex);
    // Drops a load that has not happened yet: its scene is never built. Returns whether it
    // was still pending.
    bool Cancel(const std::shared_ptr<SceneLoadOperation>& operation);
    // Opens a scene at once; how the runtime opens scene 0 at start-up.
    void LoadNow(int buildIndex);
    int ActiveSceneIndex() const { return activeIndex; }

    // Releases assets that nothing holds any more: asset systems register a purge here.
    int AddUnusedAssetReleaser(std::function<void()> release);
    void RemoveUnusedAssetReleaser(int id);
    void ReleaseUnusedAssets();

    // Called by the runtime in the scene-load phase.
    void ProcessPending();

private:
    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    void load(int buildIndex);

    std::map<int, Scene> scenes;
    std::vector<std::shared_ptr<SceneLoadOperation>> pending;
    std::vector<std::pair<int, std::function<void()>>> releasers;
    int nextReleaserId = 1;
    int activeIndex = -1;
};

}  // namespace engine
