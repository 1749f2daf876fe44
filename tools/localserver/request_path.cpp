/*
 * Cuts a request target down to its bare path: "//user/get?x=1" gives "user/get", and "/" gives an
 * empty string.
 */
#include "tools/localserver/request_path.h"

namespace localserver {

std::string NormalizePath(std::string_view target) {
    target = target.substr(0, target.find('?'));
    while (target.starts_with('/')) {
        target.remove_prefix(1);
    }
    return std::string(target);
}

}  // namespace localserver
