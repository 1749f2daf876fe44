// Beast's own code, compiled once here rather than in every unit that uses it.
#include <boost/beast/src.hpp>
