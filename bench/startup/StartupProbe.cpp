// Starts a program on the X display in $DISPLAY and reports the time from the
// start to the mapping of its first top-level window, and the resident memory
// of its process tree at given times after the start. Then it ends the program.
//
//   kestrova-startup-probe [--rss-at MS]... -- PROGRAM [ARGUMENTS...]
//
// prints one line: "mapped_ms=12.3 rss_kb@1000=45678 pss_kb@1000=34567 ..."
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct ProcessInfo {
    pid_t parent = 0;
    unsigned long long startTime = 0;
};

// Parent and start time from /proc/PID/stat; the name field may hold spaces.
bool readStat(pid_t pid, ProcessInfo& info)
{
    std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(file, text))
        return false;
    const auto close = text.rfind(')');
    if (close == std::string::npos)
        return false;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    std::vector<std::string> fields;
    while (rest >> field)
        fields.push_back(field);
    // Fields after the name start at field 3 (state); ppid is 4, starttime 22.
    if (fields.size() < 20)
        return false;
    info.parent = static_cast<pid_t>(std::stol(fields[1]));
    info.startTime = std::stoull(fields[19]);
    return true;
}

std::map<pid_t, ProcessInfo> processTree(pid_t root)
{
    std::map<pid_t, ProcessInfo> all;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        ProcessInfo info;
        const auto pid = static_cast<pid_t>(std::stol(name));
        if (readStat(pid, info))
            all[pid] = info;
    }
    std::map<pid_t, ProcessInfo> tree;
    if (all.count(root) != 0)
        tree[root] = all[root];
    for (bool grew = true; grew;) {
        grew = false;
        for (const auto& [pid, info] : all) {
            if (tree.count(pid) == 0 && tree.count(info.parent) != 0) {
                tree[pid] = info;
                grew = true;
            }
        }
    }
    return tree;
}

// The value in kB of a "Name:   123 kB" line, 0 when absent.
long long fieldKb(const std::string& path, const std::string& name)
{
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        if (line.compare(0, name.size(), name) == 0)
            return std::atoll(line.c_str() + name.size());
    }
    return 0;
}

Window findMapped(Display* display, pid_t pid, Atom pidAtom, const XEvent& event)
{
    if (event.type != MapNotify || event.xmap.override_redirect)
        return 0;
    const Window window = event.xmap.window;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(
            display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data != nullptr && format == 32 && count == 1) {
        if (static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid)
            found = window;
    }
    if (data != nullptr)
        XFree(data);
    return found;
}

void endTree(pid_t child, bool reaped, const std::map<pid_t, ProcessInfo>& seen)
{
    if (!reaped)
        kill(child, SIGTERM);
    for (int i = 0; i < 300 && !reaped; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            break;
        if (i == 299) {
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Helpers that outlive the program are ended only if they are the same
    // processes (same start time) that were seen in its tree.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (const auto& [pid, info] : seen) {
        ProcessInfo now;
        if (pid != child && readStat(pid, now) && now.startTime == info.startTime)
            kill(pid, SIGKILL);
    }
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> rssTimes;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
        if (std::strcmp(argv[first], "--rss-at") == 0 && first + 1 < argc)
            rssTimes.push_back(std::atoi(argv[++first]));
        else {
            std::fprintf(stderr, "usage: %s [--rss-at MS]... -- PROGRAM [ARGUMENTS...]\n", argv[0]);
            return 2;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "no program given\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        close(ConnectionNumber(display));
        execvp(argv[first], argv + first);
        std::perror("exec");
        _exit(127);
    }

    double mapped = -1;
    bool reaped = false;
    while (mapped < 0 && millisecondsSince(start) < 30000) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (findMapped(display, child, pidAtom, event) != 0) {
                mapped = millisecondsSince(start);
                break;
            }
        }
        if (mapped >= 0)
            break;
        if (waitpid(child, nullptr, WNOHANG) == child) {
            reaped = true;
            break;
        }
        pollfd fd { ConnectionNumber(display), POLLIN, 0 };
        poll(&fd, 1, 5);
    }
    std::printf("mapped_ms=%.1f", mapped);

    std::map<pid_t, ProcessInfo> seen;
    for (int at : rssTimes) {
        const double wait = at - millisecondsSince(start);
        if (wait > 0)
            std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(wait));
        long long rss = 0;
        long long pss = 0;
        const auto tree = reaped ? std::map<pid_t, ProcessInfo>() : processTree(child);
        for (const auto& [pid, info] : tree) {
            seen[pid] = info;
            const std::string base = "/proc/" + std::to_string(pid);
            rss += fieldKb(base + "/status", "VmRSS:");
            pss += fieldKb(base + "/smaps_rollup", "Pss:");
        }
        std::printf(" rss_kb@%d=%lld pss_kb@%d=%lld procs@%d=%zu", at, rss, at, pss, at, tree.size());
    }
    std::printf("\n");
    std::fflush(stdout);
    XCloseDisplay(display);
    endTree(child, reaped, seen);
    return mapped >= 0 ? 0 : 1;
}
