#pragma once

#include <cstdint>

// The card fixtures' piece that says when equipping opens and starts a new player's props, and
// the same with equipping open from the first level and a bell first among the props, for
// LocalServerFixture::PatchedFixtures. The bell starts a play with five combos and a second
// more; the starter props follow it.
namespace Zavel::TestSupport {

inline constexpr const char* kStarterProps = R"("equip": 2,
  "enhance": 2
 },
 "starterPropIds": [)";
inline constexpr const char* kStarterPropsWithABell = R"("equip": 1,
  "enhance": 2
 },
 "starterPropIds": [
  "prop_bell_01",)";
// The seqs a new player's props get with the bell.
inline constexpr std::int64_t kBellSeq = 1, kHatSeq = 2, kRibbonSeq = 4;

}  // namespace Zavel::TestSupport
