// Which requests the configurator answers: only those a page of its own sends.
// A page elsewhere could otherwise reach the server through a name that
// resolves to this machine (its Host header names that page's site) or post a
// build from another site (its Origin header names that site).
#pragma once

#include <string>

// Host must be 127.0.0.1 or localhost with the server's port; an Origin, when
// the request has one, must be http:// and one of those two.
bool ServeRequestIsLocal(const std::string& host, const std::string& origin, int port);
