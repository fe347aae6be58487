#include "ServeOrigin.h"

namespace {

bool IsLocalHost(const std::string& host, int port) {
    const std::string p = ":" + std::to_string(port);
    return host == "127.0.0.1" + p || host == "localhost" + p;
}

}  // namespace

bool ServeRequestIsLocal(const std::string& host, const std::string& origin, int port) {
    if (!IsLocalHost(host, port)) return false;
    if (origin.empty()) return true;
    const std::string scheme = "http://";
    return origin.compare(0, scheme.size(), scheme) == 0 && IsLocalHost(origin.substr(scheme.size()), port);
}
