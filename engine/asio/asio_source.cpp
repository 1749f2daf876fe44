// Asio's own code, compiled once here rather than in every unit that uses it.
#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
