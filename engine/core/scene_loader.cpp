/*
 * Keeps the table of scenes and swaps one for another through the runtime's root list. LoadAsync
 * only queues an operation, which ProcessPending later carries out and marks done, while LoadNow
 * does the same work at once. Both check the index first, so an unknown one throws before any
 * object is destroyed.
 */
#include "engine/core/scene_loader.h"

#include <stdexcept>

#include "engine/core/guard.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"

namespace engine {

void SceneLoader::Register(int buildIndex, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its earlier scene.
    scenes[buildIndex] = {std::move(name), std::move(builder)};
}

bool SceneLoader::IsRegistered(int buildIndex) const {
    return scenes.contains(buildIndex);
}

const std::string& SceneLoader::SceneName(int buildIndex) const {
    auto it = scenes.find(buildIndex);
    if (it == scenes.end()) {
        throw std::out_of_range("no scene with build index " + std::to_string(buildIndex));
    }
    return it->second.name;
}

std::shared_ptr<SceneLoadOperation> SceneLoader::LoadAsync(int buildIndex) {
    SceneName(buildIndex);  // refuses unknown indices now, not a frame later
    auto operation = std::make_shared<SceneLoadOperation>(buildIndex);
    pending.push_back(operation);
    return operation;
}

bool SceneLoader::Cancel(const std::shared_ptr<SceneLoadOperation>& operation) {
    // Nothing is erased if the operation was cancelled before or ProcessPending has already taken
    // it; its flags then stay as they are.
    if (!operation || std::erase(pending, operation) == 0) {
        return false;
    }
    operation->cancelled = true;
    return true;
}

void SceneLoader::LoadNow(int buildIndex) {
    SceneName(buildIndex);
    load(buildIndex);
}

void SceneLoader::ProcessPending() {
    // Taken out as a batch: loads requested by a builder or hook wait for the next call. Two
    // queued loads both run, in order, and the second replaces the first's objects.
    for (auto& operation : std::exchange(pending, {})) {
        load(operation->buildIndex);
        operation->done = true;
    }
}

void SceneLoader::load(int buildIndex) {
    Runtime& runtime = Runtime::Current();
    // Single mode: everything not kept goes now, newest first, with its hooks.
    for (std::size_t i = runtime.roots.size(); i-- > 0;) {
        // Destruction hooks can shrink the root list, so the index is checked again before use.
        if (i < runtime.roots.size() && !runtime.roots[i]->keptAcrossScenes) {
            runtime.destroyNow(*runtime.roots[i]);
        }
    }
    // Set before the builder runs, so creation hooks already see the new scene's index and load
    // time.
    activeIndex = buildIndex;
    runtime.sceneLoadScaledTime = runtime.scaledTime;
    const Scene& scene = scenes.at(buildIndex);
    Guarded("loading scene '" + scene.name + "'", scene.builder);
}

int SceneLoader::AddUnusedAssetReleaser(std::function<void()> release) {
    releasers.emplace_back(nextReleaserId, std::move(release));
    return nextReleaserId++;
}

void SceneLoader::RemoveUnusedAssetReleaser(int id) {
    std::erase_if(releasers, [id](const auto& r) { return r.first == id; });
}

void SceneLoader::ReleaseUnusedAssets() {
    for (auto& [id, release] : releasers) {
        Guarded("releasing unused assets", release);
    }
}

}  // namespace engine
