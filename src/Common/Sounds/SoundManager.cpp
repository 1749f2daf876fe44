/*
 * Plays music, effects and voices, and keeps count of the cue sheets loaded for them. Sheets come
 * from an ICueSheetSource, are registered with the SoundEngine and are counted in
 * loadingCueSheets; releasing the last reference removes the sheet. Downloads wait in
 * loadsInFlight until onDownloaded registers them. A sheet must be loaded before its cues are
 * played, except with the LoadAndPlay methods, which load, play and release by themselves. Looped
 * effects and stoppable voices get a source of their own and an integer handle to stop them by.
 */
#include "Common/Sounds/SoundManager.h"

#include <algorithm>
#include <utility>

#include "Common/Error/ServerLog.h"
#include "Common/Sounds/CueSheetNames.h"
#include "Common/Sounds/LoaderCueSheetSource.h"
#include "Common/Sounds/SoundVolumeService.h"
#include "engine/assets/package_folder.h"
#include "engine/core/clone_map.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/sound/sound_engine.h"
#include "engine/sound/sound_error.h"
#include "engine/sound/sound_source.h"

namespace Zavel::Common::Sounds {
namespace {

using Error::ServerLog;
using Tag = Error::ServerLog::Request::Tag;

// One slot for the whole process, empty until SetCueSheetSource fills it or cueSheetSource puts
// the default there.
std::shared_ptr<ICueSheetSource>& SourceSlot() {
    static std::shared_ptr<ICueSheetSource> source;
    return source;
}

// Each cue's own sheet's member, repeats dropped, first occurrence kept, in order.
template <class E>
auto OwnSheetItems(std::span<const E> cues) {
    // decltype does not run the call, so E{} need not be a cue with a sheet of its own.
    std::vector<decltype(CueSheetNames::OwnSheetItem(E{}))> items;
    // Loading and unloading by cue both come through here, so the list {a, a, b} takes one
    // reference on each of the two sheets and gives one back.
    for (E cue : cues) {
        const auto item = CueSheetNames::OwnSheetItem(cue);
        if (std::find(items.begin(), items.end(), item) == items.end()) {
            items.push_back(item);
        }
    }
    return items;
}

template <class E>
std::string cueNameOf(E cue) {
    return std::string(CueSheetNames::CueName(cue));
}

}  // namespace

// Sheets that stay once they are registered: the counting and unloading methods test names with
// isPermanent and pass these over. The list is built at the first call, and each cue in it must
// have a sheet of its own, or OwnSheetName throws.
const std::array<std::string, 6>& SoundManager::ExcludedDeleteItems() {
    static const std::array<std::string, 6> items{
        CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_tap_001),
        CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_tap_003),
        CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_tap_back),
        CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_popup_001),
        CueSheetNames::OwnSheetName(InBuildSoundCueName::zvl_se_common_popup_002),
        CueSheetNames::OwnSheetName(SoundCueName::zvl_se_menu_notice)};
    return items;
}

// Sheets already registered stay as they are; later loads use the new source. After a null, the
// next load goes back to the default source.
void SoundManager::SetCueSheetSource(std::shared_ptr<ICueSheetSource> source) {
    SourceSlot() = std::move(source);
}

// The reference is to the object in the shared slot, so fetch it anew for each load and do not
// keep it across SetCueSheetSource.
ICueSheetSource& SoundManager::cueSheetSource() {
    std::shared_ptr<ICueSheetSource>& source = SourceSlot();
    if (!source) {
        source = std::make_shared<LoaderCueSheetSource>();
    }
    return *source;
}

bool SoundManager::isPermanent(std::string_view sheetName) {
    const auto& items = ExcludedDeleteItems();
    return std::find(items.begin(), items.end(), sheetName) != items.end();
}

// A copy plays through the sources on its own object.
void SoundManager::OnCloned(const engine::CloneMap& map) {
    Component::OnCloned(map);
    // Without the remap the copy would go on naming the original's sources.
    seSource = map.Remap(seSource);
    bgmSource = map.Remap(bgmSource);
    charaSource = map.Remap(charaSource);
}

// The order matters: a second instance leaves before it adds anything, and the three sources must
// exist before SetSoundVolume uses them.
void SoundManager::OnCreate() {
    if (!ClaimSingleton(SecondInstance::DestroyObject)) {
        return;
    }
    // The configuration is registered together with a newly added engine; one already on the
    // object is left as it is.
    if (!Owner().GetComponent<engine::SoundEngine>()) {
        Owner().AddComponent<engine::SoundEngine>();
        try {
            engine::SoundEngine::Current()->RegisterConfiguration(
                engine::PackageFolder::Directory() / AcfFileName);
        } catch (const engine::SoundError& e) {
            // The sheets play without it; the game goes on, as for any missing sound.
            engine::Log::Error(e.what());
        }
    }
    for (engine::Ref<engine::SoundSource>* source : {&seSource, &bgmSource, &charaSource}) {
        // A source that is already set is kept.
        if (!*source) {
            *source = Owner().AddComponent<engine::SoundSource>();
        }
    }
    // This also fills loopSEVolume and voiceVolume, which the sources made later start with.
    const SoundVolumeService service;
    for (const auto& [type, data] : service.VolumeDatas()) {
        SetSoundVolume(type, data.GetVolumeValue());
    }
}

// Loading and releasing.

void SoundManager::LoadCueSheets(std::span<const InBuildSoundCueName> inBuildCueNames,
                                 std::span<const SoundCueName> assetBundleCueNames,
                                 const LoadCheckerPtr& loadChecker) {
    // Both lists are resolved before anything loads, so a cue without a sheet of its own throws
    // with no reference taken.
    LoadCueSheets(OwnSheetItems(inBuildCueNames), OwnSheetItems(assetBundleCueNames), loadChecker);
}

// In-build sheets are registered, or have failed, when this returns. Downloaded ones that are not
// yet registered arrive later, and the checker tells when; it does not cover the in-build part.
void SoundManager::LoadCueSheets(std::span<const ResourceItem> inBuildItems,
                                 std::span<const AssetBundleItem> assetBundleItems,
                                 const LoadCheckerPtr& loadChecker) {
    for (ResourceItem item : inBuildItems) {
        loadInBuild(CueSheetNames::SheetName(item));
    }
    for (AssetBundleItem item : assetBundleItems) {
        loadDownloaded(CueSheetNames::SheetName(item), loadChecker, true);
    }
}

// These names go to the downloaded path whatever their folder; LoadInBuildCueSheets is the
// counterpart for in-build names.
void SoundManager::LoadCueSheets(std::span<const std::string> sheetNames,
                                 const LoadCheckerPtr& loadChecker, bool isRequired) {
    for (const std::string& name : sheetNames) {
        loadDownloaded(name, loadChecker, isRequired);
    }
}

void SoundManager::LoadInBuildCueSheets(std::span<const std::string> sheetNames) {
    for (const std::string& name : sheetNames) {
        loadInBuild(name);
    }
}

// The cue "a" stands for the sheet "Sounds/a". The catalogue is not asked, so an unknown name does
// not throw here but shows up as a missing sheet on arrival.
void SoundManager::LoadCueSheetsByCueName(std::span<const std::string> cueNames,
                                          const LoadCheckerPtr& loadChecker, bool isRequired) {
    for (const std::string& cue : cueNames) {
        loadDownloaded(std::string(CueSheetNames::SoundFolderName) + cue, loadChecker, isRequired);
    }
}

void SoundManager::UnloadCueSheets(std::span<const InBuildSoundCueName> inBuildCueNames,
                                   std::span<const SoundCueName> assetBundleCueNames) {
    UnloadCueSheets(OwnSheetItems(inBuildCueNames), OwnSheetItems(assetBundleCueNames));
}

void SoundManager::UnloadCueSheets(std::span<const ResourceItem> inBuildItems,
                                   std::span<const AssetBundleItem> assetBundleItems) {
    for (ResourceItem item : inBuildItems) {
        decrementLoadingCueSheet(CueSheetNames::SheetName(item));
    }
    for (AssetBundleItem item : assetBundleItems) {
        decrementLoadingCueSheet(CueSheetNames::SheetName(item));
    }
}

void SoundManager::UnloadCueSheets(std::span<const std::string> sheetNames) {
    for (const std::string& name : sheetNames) {
        decrementLoadingCueSheet(name);
    }
}

// Removes sheets whatever their count, unlike UnloadCueSheets, which takes away one reference.
void SoundManager::UnloadAllCueSheets() {
    // The names are copied first, because unloadCueSheet erases from the vector being walked and
    // would invalidate both the loop and a view of an entry's name.
    std::vector<std::string> names;
    for (const LoadingCueSheet& entry : loadingCueSheets) {
        if (!isPermanent(entry.name)) {
            names.push_back(entry.name);
        }
    }
    for (const std::string& name : names) {
        unloadCueSheet(name);
    }
}

// First half of a scene change, to be called before the new scene loads its sheets. A sheet of the
// old scene that the new one loads as well goes from 1 to 2, and UnloadSceneCueSheets brings it
// back to 1, so it stays registered throughout.
void SoundManager::SaveUnloadSceneCueSheets() {
    // Noted once however often a change restarts before it ends: each change releases a
    // sheet by one reference.
    for (const LoadingCueSheet& entry : loadingCueSheets) {
        if (!isPermanent(entry.name) &&
            std::find(unloadSceneCueSheets.begin(), unloadSceneCueSheets.end(), entry.name) ==
                unloadSceneCueSheets.end()) {
            unloadSceneCueSheets.push_back(entry.name);
        }
    }
}

void SoundManager::UnloadSceneCueSheets() {
    for (const std::string& name : unloadSceneCueSheets) {
        decrementLoadingCueSheet(name);
    }
    // Emptied so that the next change does not release the same sheets again.
    unloadSceneCueSheets.clear();
    // A loop left sounding would play on into every later scene with no handle to stop it.
    stopAll(loopSESourceDictionary);
    stopAll(stoppableVoiceSourceDictionary);
    // Handles count from 1 again, so none from before this call may be used afterwards: the number
    // may belong to a new sound.
    loopSESourceIndex = 0;
    stoppableVoiceSourceIndex = 0;
}

// Gives 0 for a sheet that is not registered, even while its download is on the way, and 1 for a
// registered permanent sheet.
int SoundManager::CueSheetCounter(std::string_view sheetName) const {
    const LoadingCueSheet* entry = findEntry(sheetName);
    return entry ? entry->counter : 0;
}

void SoundManager::loadInBuild(const std::string& sheetName) {
    if (findEntry(sheetName)) {
        incrementLoadingCueSheet(sheetName);
        return;
    }
    const std::optional<ICueSheetSource::Bytes> bytes = cueSheetSource().LoadInBuild(sheetName);
    // Neither missing bytes nor a refused sheet leaves an entry behind, so the next request tries
    // again.
    if (!bytes || !loadCueSheet(sheetName, *bytes, 1)) {
        engine::Log::Warning(sheetName + " does not exist in inbuild files.");
    }
}

void SoundManager::loadDownloaded(const std::string& sheetName, const LoadCheckerPtr& loadChecker,
                                  bool isRequired) {
    // This start is paired with the finish at the end of the method, so the checker sees a
    // complete pair even when the sheet is already there. A download adds a second start, which
    // onDownloaded finishes.
    if (loadChecker) {
        loadChecker->LoadStart();
    }
    if (findEntry(sheetName)) {
        incrementLoadingCueSheet(sheetName);
    } else {
        // Joined to a load on its way, so that one arrival registers one entry holding every
        // request's reference.
        auto [it, isNew] = loadsInFlight.try_emplace(sheetName);
        LoadInFlight& load = it->second;
        // Three requests before the arrival make this 3, and the sheet is then registered with a
        // counter of 3.
        ++load.requests;
        // One required request is enough to make a missing sheet an error for the whole load.
        load.required = load.required || isRequired;
        if (loadChecker) {
            loadChecker->LoadStart();
            load.checkers.push_back(loadChecker);
        }
        if (isNew) {
            // The entry in loadsInFlight has to exist by now, since onDownloaded ignores names it
            // does not find there. The closure holds a Ref, not a bare this, so an arrival after
            // the manager is gone does nothing.
            cueSheetSource().LoadDownloaded(
                sheetName, [self = engine::Ref<SoundManager>(this),
                            sheetName](std::optional<ICueSheetSource::Bytes> bytes) {
                    if (SoundManager* manager = self.Get()) {
                        manager->onDownloaded(sheetName, std::move(bytes));
                    }
                });
        }
    }
    if (loadChecker) {
        loadChecker->LoadFinish();
    }
}

void SoundManager::onDownloaded(const std::string& sheetName,
                                std::optional<ICueSheetSource::Bytes> bytes) {
    auto it = loadsInFlight.find(sheetName);
    if (it == loadsInFlight.end()) {
        return;
    }
    // Moved out and erased before the checkers are told, so a request made from there does not
    // join a load that has ended.
    const LoadInFlight load = std::move(it->second);
    loadsInFlight.erase(it);
    bool registered = false;
    if (bytes) {
        if (findEntry(sheetName)) {
            // An in-build load of the same name registered it meanwhile.
            incrementLoadingCueSheet(sheetName, load.requests);
            registered = true;
        } else {
            registered = loadCueSheet(sheetName, *bytes, load.requests);
        }
    }
    // When every request was optional, a missing sheet passes without a report.
    if (!registered && load.required) {
        const std::string message = "sound cue sheet not found. cue sheet=[" + sheetName + "]";
        engine::Log::Error(message);
        ServerLog::SendError(Tag::SoundNotFound, message,
                             ServerLog::ExcludeType::TagAndMessageEqual);
    }
    // Finished after a failure too, or a caller waiting on the checker would never go on. It comes
    // after the registration, so that whoever waited finds the entry.
    for (const LoadCheckerPtr& checker : load.checkers) {
        checker->LoadFinish();
    }
}

// The pointer is into the vector and must not be used after an entry is added or erased.
SoundManager::LoadingCueSheet* SoundManager::findEntry(std::string_view sheetName) {
    auto it = std::find_if(loadingCueSheets.begin(), loadingCueSheets.end(),
                           [sheetName](const LoadingCueSheet& e) { return e.name == sheetName; });
    return it == loadingCueSheets.end() ? nullptr : &*it;
}

// Borrows the search of the non-const overload, which changes nothing itself.
const SoundManager::LoadingCueSheet* SoundManager::findEntry(std::string_view sheetName) const {
    return const_cast<SoundManager*>(this)->findEntry(sheetName);
}

// The entry is added after the engine has accepted the sheet, so a refused one is never counted.
// Callers check findEntry first, because nothing here looks for a duplicate.
bool SoundManager::loadCueSheet(const std::string& sheetName, const ICueSheetSource::Bytes& bytes,
                                int counter) {
    // A permanent sheet holds no count: it is never released.
    if (!engine::SoundEngine::Current()->AddCueSheet(sheetName, bytes)) {
        return false;
    }
    loadingCueSheets.push_back({sheetName, isPermanent(sheetName) ? 1 : counter});
    return true;
}

void SoundManager::incrementLoadingCueSheet(const std::string& sheetName, int by) {
    if (isPermanent(sheetName)) {
        return;
    }
    if (LoadingCueSheet* entry = findEntry(sheetName)) {
        entry->counter += by;
    } else {
        engine::Log::Warning("incrementLoadingCueSheet:" + sheetName + " nothing.");
    }
}

void SoundManager::decrementLoadingCueSheet(const std::string& sheetName) {
    if (isPermanent(sheetName)) {
        return;
    }
    LoadingCueSheet* entry = findEntry(sheetName);
    // A counter of 2 falls to 1 and the sheet stays; 1 falls to 0 and it is removed. A name
    // without an entry is ignored, as when loadAndPlay releases a sheet that never arrived.
    if (entry && --entry->counter <= 0) {
        unloadCueSheet(sheetName);
    }
}

// Looks at neither the count nor isPermanent, which is left to the callers. The entry is erased
// even when there is no engine any more.
void SoundManager::unloadCueSheet(std::string_view sheetName) {
    if (engine::SoundEngine* engine = engine::SoundEngine::Current()) {
        engine->RemoveCueSheet(sheetName);
    }
    std::erase_if(loadingCueSheets,
                  [sheetName](const LoadingCueSheet& e) { return e.name == sheetName; });
}

// Playing.

bool SoundManager::isExistsCueName(const std::string& sheetName, const std::string& cueName) const {
    // The engine is asked, not loadingCueSheets, because an entry there holds no list of cues.
    const engine::CueSheet* sheet = engine::SoundEngine::Current()->FindCueSheet(sheetName);
    if (!sheet || !sheet->HasCue(cueName)) {
        engine::Log::Warning("[SoundManager] isExistsCueName: " + sheetName + "/" + cueName);
        return false;
    }
    return true;
}

bool SoundManager::playOn(engine::SoundSource& source, const std::string& sheetName,
                          const std::string& cueName) {
    // The source keeps this sheet name even when the cue is missing and nothing starts.
    source.SetCueSheetName(sheetName);
    if (!isExistsCueName(sheetName, cueName)) {
        return false;
    }
    source.Start(cueName);
    return true;
}

// The overloads hand on step by step: a cue gives its own sheet's member, the member gives the
// sheet name, and the string form does the work. PlaySe and PlayLoopSE are built the same way. For
// a cue in a shared sheet, use the form that takes the member as well, since the lookup here would
// throw.
bool SoundManager::PlayBgm(InBuildSoundCueName cue) {
    return PlayBgm(CueSheetNames::OwnSheetItem(cue), cue);
}

bool SoundManager::PlayBgm(ResourceItem item, InBuildSoundCueName cue) {
    return PlayBgm(CueSheetNames::SheetName(item), cueNameOf(cue));
}

bool SoundManager::PlayBgm(SoundCueName cue) {
    return PlayBgm(CueSheetNames::OwnSheetItem(cue), cue);
}

bool SoundManager::PlayBgm(AssetBundleItem item, SoundCueName cue) {
    return PlayBgm(CueSheetNames::SheetName(item), cueNameOf(cue));
}

bool SoundManager::PlayBgm(const std::string& sheetName, const std::string& cueName) {
    // One BGM sounds at a time: a new one, the same cue included, replaces the last.
    bgmSource->Stop();
    // The old music has stopped by now, so a missing cue leaves silence.
    return playOn(*bgmSource, sheetName, cueName);
}

bool SoundManager::PlayBgmByCueName(const std::string& cueName) {
    return PlayBgm(std::string(CueSheetNames::SoundFolderName) + cueName, cueName);
}

void SoundManager::StopBgm() {
    bgmSource->Stop();
}

void SoundManager::PauseBgm(bool sw) {
    bgmSource->Pause(sw);
}

bool SoundManager::PlaySe(InBuildSoundCueName cue) {
    return PlaySe(CueSheetNames::OwnSheetItem(cue), cue);
}

bool SoundManager::PlaySe(ResourceItem item, InBuildSoundCueName cue) {
    return PlaySe(CueSheetNames::SheetName(item), cueNameOf(cue));
}

bool SoundManager::PlaySe(SoundCueName cue) {
    return PlaySe(CueSheetNames::OwnSheetItem(cue), cue);
}

bool SoundManager::PlaySe(AssetBundleItem item, SoundCueName cue) {
    return PlaySe(CueSheetNames::SheetName(item), cueNameOf(cue));
}

// These effects share one source, so StopSe and PauseSe act on the source as a whole, not on a
// single effect.
bool SoundManager::PlaySe(const std::string& sheetName, const std::string& cueName) {
    return playOn(*seSource, sheetName, cueName);
}

void SoundManager::StopSe() {
    seSource->Stop();
}

void SoundManager::PauseSe(bool sw) {
    seSource->Pause(sw);
}

int SoundManager::PlayLoopSE(InBuildSoundCueName cue) {
    return PlayLoopSE(CueSheetNames::OwnSheetItem(cue), cue);
}

int SoundManager::PlayLoopSE(ResourceItem item, InBuildSoundCueName cue) {
    return PlayLoopSE(CueSheetNames::SheetName(item), cueNameOf(cue));
}

int SoundManager::PlayLoopSE(SoundCueName cue) {
    return PlayLoopSE(CueSheetNames::OwnSheetItem(cue), cue);
}

int SoundManager::PlayLoopSE(AssetBundleItem item, SoundCueName cue) {
    return PlayLoopSE(CueSheetNames::SheetName(item), cueNameOf(cue));
}

// Returns the handle for StopLoopSE, or -1 when the sheet has no entry.
int SoundManager::PlayLoopSE(const std::string& sheetName, const std::string& cueName) {
    return playOwnSource(loopSESourceDictionary, loopSESourceIndex, loopSEVolume, sheetName,
                         cueName);
}

void SoundManager::StopLoopSE(int loopSEIndex) {
    stopOwnSource(loopSESourceDictionary, loopSEIndex, "StopLoopSE : loopSEIndex = ");
}

bool SoundManager::PlayVoice(const std::string& cueSheetName, const std::string& cueName) {
    // A voice whose sheet is not loaded gives false without a log; a loaded sheet that lacks the
    // cue is logged.
    if (!findEntry(cueSheetName)) {
        return false;
    }
    if (!playOn(*charaSource, cueSheetName, cueName)) {
        engine::Log::Warning("[SoundManager] cue name not found. cue name: " + cueSheetName + "/" +
                             cueName);
        return false;
    }
    return true;
}

// Voices have their own table and counter, so handle 1 here and handle 1 of a looped effect are
// different sounds. Stop this one with StopVoice.
int SoundManager::PlayStoppableVoice(const std::string& sheetName, const std::string& cueName) {
    return playOwnSource(stoppableVoiceSourceDictionary, stoppableVoiceSourceIndex, voiceVolume,
                         sheetName, cueName);
}

void SoundManager::StopVoice(int stoppableVoiceIndex) {
    stopOwnSource(stoppableVoiceSourceDictionary, stoppableVoiceIndex,
                  "StopVoice : stoppableVoiceIndex = ");
}

void SoundManager::PauseVoice(bool sw) {
    charaSource->Pause(sw);
}

// Covers the three shared sources; looped effects and stoppable voices play on sources of their
// own.
void SoundManager::PauseAll(bool sw) {
    PauseBgm(sw);
    PauseSe(sw);
    PauseVoice(sw);
}

int SoundManager::playOwnSource(HandleTable& table, int& index, float volume,
                                const std::string& sheetName, const std::string& cueName) {
    if (!findEntry(sheetName)) {
        return -1;
    }
    // Raised before use, so the first handle is 1 and a handle cannot be mistaken for the -1
    // above.
    const int handle = ++index;
    // A child object for each sound lets several play at once and lets one be stopped and
    // destroyed without touching the others.
    engine::SceneObject* object = engine::SceneObject::Create(cueName, &Owner());
    auto* source = object->AddComponent<engine::SoundSource>();
    table[handle] = source;
    source->SetCueSheetName(sheetName);
    source->SetVolume(volume);
    source->Start(cueName);
    return handle;
}

void SoundManager::stopOwnSource(HandleTable& table, int handle, std::string_view what) {
    const auto it = table.find(handle);
    if (it == table.end()) {
        engine::Log::Warning(std::string(what) + std::to_string(handle) + " not exist.");
        return;
    }
    // The object may already be gone; the table entry is dropped either way. A handle therefore
    // works once, and a second stop with it is logged.
    if (engine::SoundSource* source = it->second.Get()) {
        source->Stop();
        // Destroys the whole child object made in playOwnSource, not just its source component.
        engine::SceneObject::Destroy(&source->Owner());
    }
    table.erase(it);
}

void SoundManager::stopAll(HandleTable& table) {
    for (const auto& [handle, ref] : table) {
        if (engine::SoundSource* source = ref.Get()) {
            source->Stop();
            engine::SceneObject::Destroy(&source->Owner());
        }
    }
    table.clear();
}

// Load and play.

void SoundManager::LoadAndPlaySe(SoundCueName cue, std::function<void()> onPlayFinish) {
    // Returns at once, and the task does the rest over the following frames. The lambda tells it
    // how to load, so one coroutine serves both the cue forms and the sheet-name form.
    StartTask(loadAndPlay(
        seSource, CueSheetNames::OwnSheetName(cue), cueNameOf(cue),
        [this, cue](const LoadCheckerPtr& checker) { LoadCueSheets({}, std::array{cue}, checker); },
        std::move(onPlayFinish)));
}

void SoundManager::LoadAndPlayVoice(InBuildSoundCueName cue, std::function<void()> onPlayFinish) {
    StartTask(loadAndPlay(
        charaSource, CueSheetNames::OwnSheetName(cue), cueNameOf(cue),
        [this, cue](const LoadCheckerPtr& checker) { LoadCueSheets(std::array{cue}, {}, checker); },
        std::move(onPlayFinish)));
}

void SoundManager::LoadAndPlayVoice(SoundCueName cue, std::function<void()> onPlayFinish) {
    StartTask(loadAndPlay(
        charaSource, CueSheetNames::OwnSheetName(cue), cueNameOf(cue),
        [this, cue](const LoadCheckerPtr& checker) { LoadCueSheets({}, std::array{cue}, checker); },
        std::move(onPlayFinish)));
}

void SoundManager::LoadAndPlayVoice(const std::string& cueSheetName, const std::string& cueName,
                                    std::function<void()> onPlayFinish) {
    StartTask(loadAndPlay(
        charaSource, cueSheetName, cueName,
        [this, cueSheetName](const LoadCheckerPtr& checker) {
            // Not required: if this voice's sheet is missing, this request asks for no error
            // report, and onPlayFinish still runs.
            LoadCueSheets(std::array{cueSheetName}, checker, false);
        },
        std::move(onPlayFinish)));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// and references to the caller's strings would dangle at the first co_await.
engine::Task SoundManager::loadAndPlay(engine::Ref<engine::SoundSource> source,
                                       std::string sheetName, std::string cueName,
                                       std::function<void(const LoadCheckerPtr&)> load,
                                       std::function<void()> onPlayFinish) {
    const auto checker = std::make_shared<Utility::LoadChecker>();
    load(checker);
    co_await checker->AllLoadWait();
    // The wait ends after a failed load as well, so the entry has to be looked up before playing.
    if (findEntry(sheetName)) {
        source->SetCueSheetName(sheetName);
        if (isExistsCueName(sheetName, cueName)) {
            const engine::Playback playback = source->Start(cueName);
            // Checked once a frame; any status other than Playing ends the wait, not just a sound
            // played to its end. The reference is held meanwhile, so a counted release elsewhere
            // does not take the sheet away.
            while (playback.Status() == engine::PlaybackStatus::Playing) {
                co_await engine::NextFrame{};
            }
        } else {
            engine::Log::Warning("[SoundManager] cue name not found. cue name: " + sheetName + "/" +
                                 cueName);
        }
    }
    // Gives back the reference that load took. onPlayFinish comes after the release and is called
    // even when nothing was played, so callers can rely on it to continue.
    decrementLoadingCueSheet(sheetName);
    if (onPlayFinish) {
        onPlayFinish();
    }
}

void SoundManager::SetSoundVolume(SoundType type, float volume) {
    switch (type) {
        case SoundType::BGM:
            bgmSource->SetVolume(volume);
            break;
        case SoundType::SE:
            seSource->SetVolume(volume);
            // Kept for playOwnSource, which gives it to looped effects started from now on;
            // voiceVolume below does the same for stoppable voices.
            loopSEVolume = volume;
            break;
        case SoundType::Voice:
            charaSource->SetVolume(volume);
            voiceVolume = volume;
            break;
    }
}

}  // namespace Zavel::Common::Sounds
