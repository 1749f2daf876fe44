#pragma once

#include "tools/localserver/call.h"

namespace localserver {

// Pays the player's rank rewards of every closed period they played in, into the present box,
// once per period, and moves them up a class where their rank earns it: a period is settled
// when paid (or when the player, having left, stood in no place), and a settled period never
// pays again.
void PayClosedPeriodRewards(Call& call);

}  // namespace localserver
