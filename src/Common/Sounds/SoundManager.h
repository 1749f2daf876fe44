#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Resource/AssetBundle/AssetBundleItem.h"
#include "Common/Resource/ResourceItem.h"
#include "Common/SingletonComponent.h"
#include "Common/Sounds/ICueSheetSource.h"
#include "Common/Sounds/InBuildSoundCueName.h"
#include "Common/Sounds/SoundCueName.h"
#include "Common/Sounds/SoundType.h"
#include "Common/Utility/LoadChecker.h"
#include "engine/core/object.h"
#include "engine/core/task.h"

namespace engine {
class SoundSource;
}

namespace Zavel::Common::Sounds {

// The one owner of sound: the registry of loaded cue sheets with a reference count each, and
// the sources that play BGM, SE and voices. A sheet is loaded by each user and released by
// each; the scene change notes the old scene's sheets before the new scene loads and releases
// them after it opens, so sheets both scenes use are never reloaded. Six permanent sheets
// stay registered for the whole run. Main thread only.
class SoundManager : public SingletonComponent<SoundManager> {
public:
    using LoadCheckerPtr = std::shared_ptr<Utility::LoadChecker>;
    using ResourceItem = Resource::ResourceItem;
    using AssetBundleItem = Resource::AssetBundle::AssetBundleItem;

    static constexpr std::string_view AcfFileName = "Sounds/Zavel.acf";
    static const std::array<std::string, 6>& ExcludedDeleteItems();

    // Where sheet files come from: the asset-bundle loader unless set. Takes effect at once.
    static void SetCueSheetSource(std::shared_ptr<ICueSheetSource> source);

    // Each cue's own sheet, repeats dropped: in-build ones loaded before the call returns,
    // downloaded ones (required) counted on the checker.
    void LoadCueSheets(std::span<const InBuildSoundCueName> inBuildCueNames,
                       std::span<const SoundCueName> assetBundleCueNames,
                       const LoadCheckerPtr& loadChecker);
    // Each member's sheet, in order: in-build ones loaded before the call returns, downloaded
    // ones (required) counted on the checker.
    void LoadCueSheets(std::span<const ResourceItem> inBuildItems,
                       std::span<const AssetBundleItem> assetBundleItems,
                       const LoadCheckerPtr& loadChecker);
    // Downloaded sheets by name. A missing sheet is reported only when required.
    void LoadCueSheets(std::span<const std::string> sheetNames, const LoadCheckerPtr& loadChecker,
                       bool isRequired);
    void LoadInBuildCueSheets(std::span<const std::string> sheetNames);
    void LoadCueSheetsByCueName(std::span<const std::string> cueNames,
                                const LoadCheckerPtr& loadChecker, bool isRequired);
    void UnloadCueSheets(std::span<const InBuildSoundCueName> inBuildCueNames,
                         std::span<const SoundCueName> assetBundleCueNames);
    void UnloadCueSheets(std::span<const ResourceItem> inBuildItems,
                         std::span<const AssetBundleItem> assetBundleItems);
    void UnloadCueSheets(std::span<const std::string> sheetNames);
    // Every sheet that is not permanent, whatever its count.
    void UnloadAllCueSheets();
    void SaveUnloadSceneCueSheets();
    // Releases the noted sheets once each, and stops the loop SEs and stoppable voices the
    // old scene left sounding.
    void UnloadSceneCueSheets();
    // The reference count of a registered sheet; 0 when it is not registered.
    int CueSheetCounter(std::string_view sheetName) const;

    // The cue-only forms play in the cue's own sheet; the member forms in the member's sheet.
    bool PlayBgm(InBuildSoundCueName cue);
    bool PlayBgm(ResourceItem item, InBuildSoundCueName cue);
    bool PlayBgm(SoundCueName cue);
    bool PlayBgm(AssetBundleItem item, SoundCueName cue);
    bool PlayBgm(const std::string& sheetName, const std::string& cueName);
    bool PlayBgmByCueName(const std::string& cueName);
    void StopBgm();
    void PauseBgm(bool sw);
    bool PlaySe(InBuildSoundCueName cue);
    bool PlaySe(ResourceItem item, InBuildSoundCueName cue);
    bool PlaySe(SoundCueName cue);
    bool PlaySe(AssetBundleItem item, SoundCueName cue);
    bool PlaySe(const std::string& sheetName, const std::string& cueName);
    void StopSe();
    void PauseSe(bool sw);
    // A handle for StopLoopSE, or -1 when the sheet is not registered.
    int PlayLoopSE(InBuildSoundCueName cue);
    int PlayLoopSE(ResourceItem item, InBuildSoundCueName cue);
    int PlayLoopSE(SoundCueName cue);
    int PlayLoopSE(AssetBundleItem item, SoundCueName cue);
    int PlayLoopSE(const std::string& sheetName, const std::string& cueName);
    void StopLoopSE(int loopSEIndex);
    bool PlayVoice(const std::string& cueSheetName, const std::string& cueName);
    int PlayStoppableVoice(const std::string& sheetName, const std::string& cueName);
    void StopVoice(int stoppableVoiceIndex);
    void PauseVoice(bool sw);
    // BGM, SE and voice; loop SEs and stoppable voices are left as they are.
    void PauseAll(bool sw);

    // Load, play to the end, release, then call back: in every outcome, across scene changes.
    void LoadAndPlaySe(SoundCueName cue, std::function<void()> onPlayFinish);
    void LoadAndPlayVoice(InBuildSoundCueName cue, std::function<void()> onPlayFinish);
    void LoadAndPlayVoice(SoundCueName cue, std::function<void()> onPlayFinish);
    void LoadAndPlayVoice(const std::string& cueSheetName, const std::string& cueName,
                          std::function<void()> onPlayFinish);

    // 0 to 1, at once; loop SEs and stoppable voices already sounding keep theirs.
    void SetSoundVolume(SoundType type, float volume);

    // Template: the shared effect, music and voice sources, on the manager's own object. A
    // manager made without its template makes its own.
    engine::Ref<engine::SoundSource> seSource;
    engine::Ref<engine::SoundSource> bgmSource;
    engine::Ref<engine::SoundSource> charaSource;

protected:
    void OnCreate() override;
    void OnCloned(const engine::CloneMap& map) override;

private:
    struct LoadingCueSheet {
        std::string name;
        int counter = 1;
    };
    // A downloaded load on its way: later loads of the same name join it.
    struct LoadInFlight {
        int requests = 0;
        bool required = false;
        std::vector<LoadCheckerPtr> checkers;
    };
    using HandleTable = std::map<int, engine::Ref<engine::SoundSource>>;

    static ICueSheetSource& cueSheetSource();
    static bool isPermanent(std::string_view sheetName);

    void loadInBuild(const std::string& sheetName);
    void loadDownloaded(const std::string& sheetName, const LoadCheckerPtr& loadChecker,
                        bool isRequired);
    void onDownloaded(const std::string& sheetName, std::optional<ICueSheetSource::Bytes> bytes);
    LoadingCueSheet* findEntry(std::string_view sheetName);
    const LoadingCueSheet* findEntry(std::string_view sheetName) const;
    bool loadCueSheet(const std::string& sheetName, const ICueSheetSource::Bytes& bytes,
                      int counter);
    void incrementLoadingCueSheet(const std::string& sheetName, int by = 1);
    void decrementLoadingCueSheet(const std::string& sheetName);
    void unloadCueSheet(std::string_view sheetName);

    bool playOn(engine::SoundSource& source, const std::string& sheetName,
                const std::string& cueName);
    bool isExistsCueName(const std::string& sheetName, const std::string& cueName) const;
    int playOwnSource(HandleTable& table, int& index, float volume, const std::string& sheetName,
                      const std::string& cueName);
    void stopOwnSource(HandleTable& table, int handle, std::string_view what);
    static void stopAll(HandleTable& table);
    engine::Task loadAndPlay(engine::Ref<engine::SoundSource> source, std::string sheetName,
                             std::string cueName, std::function<void(const LoadCheckerPtr&)> load,
                             std::function<void()> onPlayFinish);

    HandleTable loopSESourceDictionary;
    int loopSESourceIndex = 0;
    float loopSEVolume = 1;
    HandleTable stoppableVoiceSourceDictionary;
    int stoppableVoiceSourceIndex = 0;
    float voiceVolume = 1;
    std::vector<LoadingCueSheet> loadingCueSheets;
    std::vector<std::string> unloadSceneCueSheets;
    std::map<std::string, LoadInFlight, std::less<>> loadsInFlight;
};

}  // namespace Zavel::Common::Sounds
