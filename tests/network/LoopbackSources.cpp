// The engine tests' loopback HTTPS server and test authority, built into this
// binary too: the game server stub runs on them. Included sources are not the
// main file, so GCC would warn of their anonymous types in named ones.
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#include "tests/engine/net/loopback_http_server.cpp"
#include "tests/engine/net/loopback_tls.cpp"
