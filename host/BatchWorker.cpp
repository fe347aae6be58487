// The worker process of a batch row.
#include "BatchWorker.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <sstream>

#include "BuildRequest.h"
#include "InputSources.h"
#include "MessageKinds.h"
#include "OutputFile.h"
#include "Report.h"

namespace {

// Adds each pair at the same index of both arrays, in order, so names[k] and values[k] stay one
// pair.
void Sent(const std::vector<KeyValue>& pairs, CStringArray& names, CStringArray& values) {
    for (const auto& p : pairs) {
        names.Add(CString(p.key.c_str()));
        values.Add(CString(p.value.c_str()));
    }
}

// The reply is framed by lines, so a message with a line break would otherwise become several
// messages.
std::string OneLine(std::string s) {
    for (auto& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

// What the worker tells: the status, the body count, the volume, then one
// message a line.
std::string Told(const std::string& status, int bodies, double volume,
                 const std::vector<std::string>& messages) {
    char number[64];
    // 17 significant digits are enough for strtod in WorkerResult to read back the same double.
    std::snprintf(number, sizeof number, "%.17g", volume);
    std::string text = status + "\n" + std::to_string(bodies) + "\n" + number + "\n";
    for (const auto& m : messages) text += OneLine(m) + "\n";
    return text;
}

// Retries on signal interruption and keeps going after partial writes. On any other failure it
// stops quietly; a reply cut short before three lines is then read as "crashed".
void WriteAll(int fd, const std::string& text) {
    size_t at = 0;
    while (at < text.size()) {
        const ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        at += static_cast<size_t>(n);
    }
}

std::string BuildRow(const WorkerSettings& s, const BatchRow& row) {
    BuildRequest r;
    const std::string why = AddCatalogRow(row.text, r);
    if (!why.empty()) return Told("invalid", 0, 0, {why});
    bool colour = false;
    // Grey is added only when none of the three channel keys is present. If even one is given, the
    // other two stay unset.
    for (const char* key : {"ad_ColorR", "ad_ColorG", "ad_ColorB"}) colour = colour || LastValue(r.attributes, key);
    if (!colour)
        for (const char* key : {"ad_ColorR", "ad_ColorG", "ad_ColorB"})
            r.attributes.push_back({key, std::to_string(kDefaultGrey)});

    CStringArray names, values, attrNames, attrValues, outList;
    Sent(r.dimensions, names, values);
    Sent(r.attributes, attrNames, attrValues);
    asm_model* model = nullptr;
    SPAposition pos;
    try {
        s.plugin->entry(names, values, model, pos, attrNames, attrValues, outList);
    } catch (const std::bad_alloc&) {
        return Told("memory", 0, 0, {"the build ran out of memory"});
    } catch (const std::exception& e) {
        return Told("failed", 0, 0, {std::string("the plug-in refused the call: ") + e.what()});
    }
    std::vector<std::string> messages;
    bool errors = false;
    // Any message that IsNotice rejects turns "ok" into "errors". The files are still written.
    for (int i = 0; i < outList.GetSize(); ++i) {
        messages.push_back(outList.GetAt(i).utf8());
        errors = errors || !IsNotice(messages.back());
    }
    const std::vector<BodyReport> bodies = ReportBodies(model, true);
    // With no model, or a model without bodies, no file is written; a model that exists is
    // released first.
    if (!model || bodies.empty()) {
        if (model) {
            messages.push_back("the plug-in returned a model without bodies; nothing written");
            asm_model::release(model);
        }
        // The plug-in hands an allocation that failed back as a message.
        for (const auto& m : messages)
            if (m.find("bad_alloc") != std::string::npos)
                return Told("memory", 0, 0, messages);
        return Told("no-model", 0, 0, messages);
    }
    double volume = 0;
    for (const auto& b : bodies) volume += b.volume;
    // Each format goes to its temporary hidden path in turn. The first write that fails ends the
    // row as "failed", and later formats are not tried.
    for (const auto& f : s.formats) {
        std::string writeWhy;
        if (!WriteModel(model, TempPath(s, row, f), f, writeWhy)) {
            messages.push_back(writeWhy);
            asm_model::release(model);
            return Told("failed", static_cast<int>(bodies.size()), volume, messages);
        }
    }
    asm_model::release(model);
    return Told(errors ? "errors" : "ok", static_cast<int>(bodies.size()), volume, messages);
}

}  // namespace

// "unchanged" counts as written because that row's files are already in place.
bool Written(const RowResult& r) { return r.status == "ok" || r.status == "errors" || r.status == "unchanged"; }

std::string OutputPath(const WorkerSettings& s, const BatchRow& row, const std::string& format) {
    return s.outDir + "/" + row.name + "." + format;
}

std::string TempPath(const WorkerSettings& s, const BatchRow& row, const std::string& format) {
    return s.outDir + "/.kelvara-part-" + s.tempTag + "-" + std::to_string(row.line) + "." + format;
}

pid_t StartWorker(const WorkerSettings& s, const BatchRow& row, int& fd, std::string& why) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        why = std::string("cannot start a worker: ") + std::strerror(errno);
        return -1;
    }
    // Flushed before fork so that buffered output is not written twice, once by each process.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
        why = std::string("cannot start a worker: ") + std::strerror(errno);
        close(pipeFds[0]);
        close(pipeFds[1]);
        return -1;
    }
    if (pid == 0) {
        // Its own process group: an interrupt at the terminal reaches the
        // batch, which stops its workers itself.
        setpgid(0, 0);
        // A batch killed outright takes its workers with it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // If the batch died before prctl took effect, the child has already been reparented and
        // the death signal would never come, so it exits.
        if (getppid() == 1) _exit(1);
        // Restores the default handling of these signals in the worker, in place of whatever the
        // batch had set.
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) signal(sig, SIG_DFL);
        close(pipeFds[0]);
        // Plug-in output goes to /dev/null so it cannot mix with the batch's progress display.
        const int quiet = open("/dev/null", O_WRONLY);
        if (quiet >= 0) {
            dup2(quiet, 1);
            dup2(quiet, 2);
        }
        if (s.memoryLimitMb > 0) {
            // The data limit counts the memory a process can write to, not
            // the address space its threads' heaps merely reserve, which
            // grows with the number of cores.
            const rlim_t bytes = static_cast<rlim_t>(s.memoryLimitMb) * 1024 * 1024;
            const rlimit limit{bytes, bytes};
            // Soft and hard limits are equal. An allocation past the limit fails, and a resulting
            // bad_alloc is reported as "memory".
            setrlimit(RLIMIT_DATA, &limit);
        }
        std::string told;
        try {
            told = BuildRow(s, row);
        } catch (const std::bad_alloc&) {
            told = Told("memory", 0, 0, {"the build ran out of memory"});
        } catch (...) {
            told = Told("failed", 0, 0, {"the build ended with an exception"});
        }
        // The whole reply is written once, at the end. _exit skips atexit handlers and the
        // flushing of stdio state inherited from the batch.
        WriteAll(pipeFds[1], told);
        _exit(0);
    }
    close(pipeFds[1]);
    fd = pipeFds[0];
    return pid;
}

RowResult WorkerResult(const WorkerSettings& s, const std::string& told, int waitStatus, bool timedOut) {
    RowResult r;
    std::istringstream in(told);
    std::string bodies, volume, line;
    // Checked in order: a stopped worker is "timeout" whatever it wrote, then death by signal,
    // then the reply itself.
    if (timedOut) {
        r.status = "timeout";
        r.messages.push_back("no part within the time limit of " + std::to_string(static_cast<long>(s.timeLimit)) +
                             " s; the worker was stopped");
        return r;
    }
    if (WIFSIGNALED(waitStatus)) {
        const int sig = WTERMSIG(waitStatus);
        r.status = "crashed";
        r.messages.push_back("the worker ended with signal " + std::to_string(sig) + " (" + strsignal(sig) + ")");
        return r;
    }
    // The reply needs at least three lines and a non-empty status. Otherwise the row is "crashed",
    // reporting the exit code, or -1 when the worker did not exit normally.
    if (!std::getline(in, r.status) || !std::getline(in, bodies) || !std::getline(in, volume) || r.status.empty()) {
        r.status = "crashed";
        r.messages.push_back("the worker ended without an answer (exit code " +
                             std::to_string(WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1) + ")");
        return r;
    }
    // Unreadable numbers become 0, since atoi and strtod report no error here.
    r.bodies = std::atoi(bodies.c_str());
    r.volume = std::strtod(volume.c_str(), nullptr);
    while (std::getline(in, line)) r.messages.push_back(line);
    return r;
}
