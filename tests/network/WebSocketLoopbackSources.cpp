// The engine tests' loopback WebSocket server, built into this binary for the
// multiplayer client's tests. Included sources are not the main file, so GCC
// would warn of their anonymous types in named ones.
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#include "tests/engine/net/loopback_web_socket_server.cpp"
