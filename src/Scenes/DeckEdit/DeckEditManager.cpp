/*
 * Holds the scene's single manager, made by the first Instance call and dropped by Destroy. Visit
 * times are read from the saved record on construction, changed in memory while the scene runs and
 * written back by Destroy. A later Instance call starts over from that record.
 */
#include "Scenes/DeckEdit/DeckEditManager.h"

#include <memory>

#include "engine/core/clock.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

std::unique_ptr<DeckEditManager>& Held() {
    static std::unique_ptr<DeckEditManager> held;
    return held;
}

DeckEditManager::DateTime Now() {
    return DeckEditManager::DateTime::FromUnixMilliseconds(
        engine::Clock::Current().WallUnixMilliseconds());
}

}  // namespace

DeckEditManager& DeckEditManager::Instance() {
    if (!Held()) {
        Held().reset(new DeckEditManager());
    }
    return *Held();
}

void DeckEditManager::Destroy() {
    // Checked first so that ending a scene that never made a manager does not create one just to
    // save it.
    if (!Held()) {
        return;
    }
    DeckEditManager& manager = *Held();
    for (const SettingViewType view : AllSettingViewTypes) {
        // The constructor gave every view a time, so at() finds each one.
        manager.visitTimeSaveData.UpdateVisitTime(view, manager.visitTimes.at(view));
    }
    manager.visitTimeSaveData.Save();
    Held().reset();
}

DeckEditManager::DeckEditManager() {
    const DateTime now = Now();
    visitTimeSaveData = DeckEditVisitTimeSaveData::Load(now);
    for (const SettingViewType view : AllSettingViewTypes) {
        // A view the record lacks starts at the time of loading, as on a first run.
        const std::optional<std::int64_t> packed = visitTimeSaveData.GetVisitTime(view);
        visitTimes[view] = packed ? DeckEditVisitTimeSaveData::Unpack(*packed) : now;
    }
}

void DeckEditManager::InitWith(const DeckEditDisplayOption& option) {
    displayOption = option;
    // Rebuilding the finish data puts its deck numbers and last equipped card back to their
    // defaults. The visit times are left alone.
    finishData = DeckEditFinishData(option);
}

DeckEditManager::DateTime DeckEditManager::GetVisitTime(SettingViewType view) const {
    return visitTimes.at(view);
}

void DeckEditManager::UpdateVisitTime(SettingViewType view) {
    visitTimes[view] = Now();
}

}  // namespace Zavel::Scenes::DeckEdit
