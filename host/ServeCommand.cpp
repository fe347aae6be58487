// kelvara serve: the configurator in a browser, on this machine only.
#include <signal.h>
#include <stdlib.h>

#include <filesystem>
#include <httplib.h>
#include <iostream>
#include <thread>

#include "Commands.h"
#include "ServeOrigin.h"
#include "ServeRoutes.h"

const char kServeUsage[] =
    "usage: kelvara serve [--port P] [--timeout S]\n"
    "\n"
    "Serves the configurator on http://127.0.0.1:P/ (default port 8390; 0 takes\n"
    "any free port): choose a plug-in and a class, fill in its sizes from the\n"
    "class's schema, build, look at the part and its report, download STEP, glTF\n"
    "or STL. Only this machine can connect. Each build runs in a process of its\n"
    "own, stopped after S seconds (default 60). The address is printed on\n"
    "standard output once the server listens; Ctrl+C stops it and removes the\n"
    "builds' files.\n"
    "Exit codes: 0 stopped, 2 usage error, 1 the port cannot be used.\n";

namespace {

int Usage(const std::string& why) {
    std::cerr << "kelvara serve: " << why << " (see kelvara serve --help)\n";
    return kExitUsage;
}

// At most six digits and no sign or space are allowed, so stoi cannot overflow or throw. The
// number must then lie in [low, high]: "0" passes for --port but not for --timeout.
bool ReadWhole(const std::string& text, int low, int high, int& out) {
    if (text.empty() || text.size() > 6 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(text);
    return out >= low && out <= high;
}

}  // namespace

int RunServe(const std::vector<std::string>& args) {
    int port = 8390, timeout = 60;
    // Options may come in any order and may repeat; the last value of each wins.
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") return std::cout << kServeUsage, kExitOk;
        if (a == "--port" || a == "--timeout") {
            if (i + 1 == args.size()) return Usage(a + " needs a number");
            const std::string& v = args[++i];
            if (a == "--port" && !ReadWhole(v, 0, 65535, port)) return Usage("--port needs 0 to 65535, not '" + v + "'");
            if (a == "--timeout" && !ReadWhole(v, 1, 3600, timeout))
                return Usage("--timeout needs 1 to 3600 seconds, not '" + v + "'");
        } else {
            return Usage("unknown argument '" + a + "'");
        }
    }

    ServeState state;
    state.timeoutSeconds = timeout;
    std::vector<std::string> notes;
    state.catalog = LoadServedCatalog(notes);
    for (const auto& n : notes) std::cerr << "kelvara serve: warning: " << n << "\n";
    // An empty catalog is only a warning; the server still starts.
    if (state.catalog.empty()) std::cerr << "kelvara serve: warning: no plug-ins found\n";

    std::error_code ec;
    std::string base = (std::filesystem::temp_directory_path(ec) / "kelvara-serve-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, hence the writable string, and creates the folder
    // accessible only to its owner.
    if (ec || !mkdtemp(base.data())) {
        std::cerr << "kelvara: no private temporary folder for the builds\n";
        return kExitFailure;
    }
    state.folder = base;

    // Ctrl+C and termination stop the server from a thread of their own; the
    // build processes start with these signals unblocked again.
    sigset_t stops;
    sigemptyset(&stops);
    sigaddset(&stops, SIGINT);
    sigaddset(&stops, SIGTERM);
    // The mask is set before the server and waiter threads exist, so every thread inherits it and
    // SIGINT or SIGTERM is taken only by sigwait.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);
    // Without this, a client closing its connection mid-reply would end the process with SIGPIPE.
    signal(SIGPIPE, SIG_IGN);

    httplib::Server server;
    AddServeRoutes(server, state);
    // bind_to_any_port returns the chosen port or -1, and a fixed port is kept or turned into -1.
    // bound therefore carries the port the pages must name.
    const int bound = port == 0 ? server.bind_to_any_port("127.0.0.1") : (server.bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound < 0) {
        // The temporary folder is removed before the early exit.
        std::filesystem::remove_all(state.folder, ec);
        std::cerr << "kelvara: cannot listen on 127.0.0.1:" << port << "\n";
        return kExitFailure;
    }
    // Only pages of this server reach it (not a site whose name resolves to
    // this machine, nor a form posted from elsewhere).
    server.set_pre_routing_handler([bound](const httplib::Request& req, httplib::Response& res) {
        if (ServeRequestIsLocal(req.get_header_value("Host"), req.get_header_value("Origin"), bound))
            return httplib::Server::HandlerResponse::Unhandled;
        res.status = 403;
        res.set_content("kelvara serve answers only its own pages on 127.0.0.1:" + std::to_string(bound) + "\n",
                        "text/plain");
        return httplib::Server::HandlerResponse::Handled;
    });
    // stop makes listen_after_bind return on the main thread, which then removes the builds'
    // folder before exiting.
    std::thread waiter([&server, stops]() {
        int signal = 0;
        sigwait(&stops, &signal);
        server.stop();
    });
    waiter.detach();
    // std::endl flushes, so a script reading standard output sees the address as soon as the
    // server is bound.
    std::cout << "kelvara serve: http://127.0.0.1:" << bound << "/" << std::endl;
    server.listen_after_bind();
    std::filesystem::remove_all(state.folder, ec);
    return kExitOk;
}
