/*
 * Installs the server log reset during static initialisation, without a test calling it.
 */
#include "tests/common/ServerLogReset.h"

namespace {
[[maybe_unused]] const bool installed = Zavel::TestSupport::ServerLogReset::Install();
}  // namespace
