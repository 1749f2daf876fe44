/*
 * Packs date-times into single signed integers and keeps one per deck edit view in a record stored
 * through SavePrefs. UpdateVisitTime packs a time as local and files it under the view's name, and
 * GetVisitTime hands back that packed value, which Unpack turns into a date-time. Changes stay in
 * memory until Save is called, including the defaults Load makes when nothing is stored.
 */
#include "Scenes/DeckEdit/DeckEditVisitTimeSaveData.h"

#include "Common/Json/JsonConverter.h"
#include "Common/SavePrefs/SavePrefs.h"

namespace Zavel::Scenes::DeckEdit {
namespace {

constexpr std::int64_t kTicksPerMillisecond = 10'000;
// 0001-01-01 to 1970-01-01 in ticks.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000;
constexpr std::uint64_t kLocalFlag = std::uint64_t{1} << 63;
constexpr std::uint64_t kUtcFlag = std::uint64_t{1} << 62;
// One less than bit 62 sets bits 0 to 61, so masking strips both kind flags and leaves the ticks.
constexpr std::uint64_t kTicksMask = kUtcFlag - 1;

// Scales before shifting the epoch: 1,000 ms after 1970 becomes 10,000,000 +
// 621,355,968,000,000,000 = 621,355,968,010,000,000 ticks.
std::uint64_t Ticks(Zavel::Common::Utility::DateTime time) {
    return static_cast<std::uint64_t>(time.UnixMilliseconds() * kTicksPerMillisecond +
                                      kEpochTicks) &
           kTicksMask;
}

}  // namespace

// These strings are the keys of the saved record, so changing one makes times already stored under
// it unreachable. A value outside the enum gives an empty string.
const char* SettingViewTypeName(SettingViewType view) {
    switch (view) {
        case SettingViewType::Deck:
            return "Deck";
        case SettingViewType::CharaCard:
            return "CharaCard";
        case SettingViewType::SceneCard:
            return "SceneCard";
        case SettingViewType::Prop:
            return "Prop";
    }
    return "";
}

std::int64_t DeckEditVisitTimeSaveData::PackLocal(DateTime time) {
    return static_cast<std::int64_t>(Ticks(time) | kLocalFlag);
}

std::int64_t DeckEditVisitTimeSaveData::PackUtc(DateTime time) {
    return static_cast<std::int64_t>(Ticks(time) | kUtcFlag);
}

// Both kinds hold the instant's UTC ticks, so a local time reads back as the same instant
// whatever zone the device is in now.
DeckEditVisitTimeSaveData::DateTime DeckEditVisitTimeSaveData::Unpack(std::int64_t packed) {
    // The mask has to come off before the arithmetic, since a packed local time is negative. The
    // division drops any part below a millisecond.
    const auto ticks = static_cast<std::int64_t>(static_cast<std::uint64_t>(packed) & kTicksMask);
    return DateTime::FromUnixMilliseconds((ticks - kEpochTicks) / kTicksPerMillisecond);
}

DeckEditVisitTimeSaveData DeckEditVisitTimeSaveData::Load(DateTime now) {
    namespace Prefs = Zavel::Common::SavePrefs;
    if (auto saved =
            Prefs::SavePrefs::Get<DeckEditVisitTimeSaveData>(Prefs::SaveKey::DeckEditVisitTime)) {
        // Returned as stored: views it lacks are not filled in with `now`.
        return *saved;
    }
    DeckEditVisitTimeSaveData fresh;
    for (const SettingViewType view : AllSettingViewTypes) {
        fresh.UpdateVisitTime(view, now);
    }
    return fresh;
}

std::optional<std::int64_t> DeckEditVisitTimeSaveData::GetVisitTime(SettingViewType view) const {
    const std::int64_t* packed = visitTimes.Find(SettingViewTypeName(view));
    return packed != nullptr ? std::optional(*packed) : std::nullopt;
}

void DeckEditVisitTimeSaveData::UpdateVisitTime(SettingViewType view, DateTime time) {
    visitTimes.Set(SettingViewTypeName(view), PackLocal(time));
}

void DeckEditVisitTimeSaveData::Save() const {
    namespace Prefs = Zavel::Common::SavePrefs;
    Prefs::SavePrefs::Set(Prefs::SaveKey::DeckEditVisitTime, *this);
}

}  // namespace Zavel::Scenes::DeckEdit
