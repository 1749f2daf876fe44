// Linked into every test binary: run by ctest or by hand, a test keeps its game data in the
// build tree's test home and never reads or writes the developer's own (a stored download
// there once changed what a test saw, and a test run could overwrite a player's device id).
#include <cstdlib>

namespace {

const bool kTestHomeChosen = [] {
    ::setenv("XDG_DATA_HOME", ZAVEL_TEST_HOME "/data", 1);
    ::setenv("XDG_CACHE_HOME", ZAVEL_TEST_HOME "/cache", 1);
    return true;
}();

}  // namespace
