// A kelvara serve process for the configurator tests: started on a free port
// of 127.0.0.1 with the test box plug-in and ostrave, stopped with SIGTERM.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

class ServeProcess {
public:
    // Starts the server and reads the address it prints. False when it does not come up.
    bool Start(const std::string& pluginPath, int timeoutSeconds) {
        int out[2];
        if (pipe(out) != 0) return false;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], 1);
            close(out[0]);
            setenv("KELVARA_PLUGIN_PATH", pluginPath.c_str(), 1);
            const std::string timeout = std::to_string(timeoutSeconds);
            execl(KELVARA_BIN, "kelvara", "serve", "--port", "0", "--timeout", timeout.c_str(), (char*)nullptr);
            _exit(127);
        }
        close(out[1]);
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        const std::string head = "http://127.0.0.1:";
        const size_t at = line.find(head);
        if (at == std::string::npos) return false;
        port_ = std::atoi(line.c_str() + at + head.size());
        return port_ > 0;
    }
    // Stops the server; its exit status (-1 when it had to be killed).
    int Stop() {
        if (pid_ <= 0) return -1;
        kill(pid_, SIGTERM);
        int status = 0;
        for (int i = 0; i < 100; ++i) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = 0;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            usleep(50000);
        }
        kill(pid_, SIGKILL);
        waitpid(pid_, &status, 0);
        pid_ = 0;
        return -1;
    }
    ~ServeProcess() { Stop(); }
    int port() const { return port_; }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    pid_t pid_ = 0;
    int port_ = 0;
};
