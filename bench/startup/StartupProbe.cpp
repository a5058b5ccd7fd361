// Starts a program on the X display in $DISPLAY and reports, from the start:
// the mapping of its first top-level window, the first time one of its
// windows shows more than one colour (drawn content, read from the window's
// pixels, not from its mapping), the first time more than half of a window
// is near white, how many top-level windows it mapped in all, and the
// resident memory of its process tree at given times. Then it ends the
// program.
//
//   kestrova-startup-probe [--rss-at MS]... [--watch MS] -- PROGRAM [ARGUMENTS...]
//
// --watch keeps looking at the windows until MS after the start (at least
// until the last --rss-at). Prints one line:
// "mapped_ms=12.3 content_ms=20.1 white_ms=-1 windows=1 rss_kb@1000=45678 pss_kb@1000=34567 ..."
// (-1: never seen).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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

// The steady clock is not moved by changes to the system time.
double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A process number can be used again after its process ends, so only the number and the start time
// together identify a process.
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
    // The name may itself contain ")", so the last one marks its end: in "42 (a) b) S 7" the rest
    // begins at "S", two characters further on.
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
    // Field n is at index n - 3, so the parent (4) is at 1 and the start time (22) at 19, which is
    // why 20 fields are needed.
    info.parent = static_cast<pid_t>(std::stol(fields[1]));
    info.startTime = std::stoull(fields[19]);
    return true;
}

// Takes a snapshot of all processes, then collects root and its descendants from it. The result is
// empty if root no longer exists. A helper whose parent has ended is listed under another parent
// and is not found.
std::map<pid_t, ProcessInfo> processTree(pid_t root)
{
    std::map<pid_t, ProcessInfo> all;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        // Only entries made of digits are processes; the check also keeps stol below from failing
        // on other names.
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        ProcessInfo info;
        const auto pid = static_cast<pid_t>(std::stol(name));
        // A process may end between the listing and this read; it is then left out.
        if (readStat(pid, info))
            all[pid] = info;
    }
    std::map<pid_t, ProcessInfo> tree;
    if (all.count(root) != 0)
        tree[root] = all[root];
    // One pass is not enough, as the map is ordered by number and a child can have a lower number
    // than its parent. With root 100, its child 200 and grandchild 50, the first pass adds 200,
    // the second adds 50 and the third finds nothing new.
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
        // Callers include the colon in the name, so a longer field name cannot match. atoll skips
        // the blanks and stops before "kB".
        if (line.compare(0, name.size(), name) == 0)
            return std::atoll(line.c_str() + name.size());
    }
    return 0;
}

// A top-level window mapped by `pid`, or 0.
Window mappedBy(Display* display, pid_t pid, Atom pidAtom, const XEvent& event)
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

// A window that goes away between the event and the look is no failure.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

struct Look {
    bool read = false;
    bool severalColours = false;
    bool mostlyWhite = false;
};

Look lookAt(Display* display, Window window)
{
    Look look;
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 || attributes.map_state != IsViewable)
        return look;
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    if (image == nullptr)
        return look;
    look.read = true;
    const unsigned long first = XGetPixel(image, 0, 0);
    long long white = 0;
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0)
            return 0UL;
        int shift = 0;
        while (((mask >> shift) & 1UL) == 0)
            ++shift;
        return ((pixel & mask) >> shift) * 255 / (mask >> shift);
    };
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            if (pixel != first)
                look.severalColours = true;
            if (channel(pixel, image->red_mask) >= 240 && channel(pixel, image->green_mask) >= 240
                && channel(pixel, image->blue_mask) >= 240)
                ++white;
        }
    }
    look.mostlyWhite = white * 2 > static_cast<long long>(image->width) * image->height;
    XDestroyImage(image);
    return look;
}

// Asks the child to end, waits about three seconds (300 steps of 10 ms) and then kills it. If it
// was reaped already, its number may belong to another process, so it gets no signal.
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
    // `seen` holds the processes found when memory was sampled, so helpers are ended only if they
    // were in one of those samples.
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
    int watchMs = 0;
    int first = 1;
    for (; first < argc; ++first) {
        if (std::strcmp(argv[first], "--") == 0) {
            ++first;
            break;
        }
        if (std::strcmp(argv[first], "--rss-at") == 0 && first + 1 < argc)
            rssTimes.push_back(std::atoi(argv[++first]));
        else if (std::strcmp(argv[first], "--watch") == 0 && first + 1 < argc)
            watchMs = std::atoi(argv[++first]);
        else {
            std::fprintf(
                stderr, "usage: %s [--rss-at MS]... [--watch MS] -- PROGRAM [ARGUMENTS...]\n", argv[0]);
            return 2;
        }
    }
    if (first >= argc) {
        std::fprintf(stderr, "no program given\n");
        return 2;
    }
    std::sort(rssTimes.begin(), rssTimes.end());
    if (!rssTimes.empty())
        watchMs = std::max(watchMs, rssTimes.back());
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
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
    double content = -1;
    double white = -1;
    int windows = 0;
    std::vector<Window> shown;
    bool reaped = false;
    std::string memory;
    std::map<pid_t, ProcessInfo> seen;
    size_t nextRss = 0;
    Clock::time_point nextLook = start;
    const auto sampleMemory = [&](int at) {
        long long rss = 0;
        long long pss = 0;
        const auto tree = reaped ? std::map<pid_t, ProcessInfo>() : processTree(child);
        for (const auto& [pid, info] : tree) {
            seen[pid] = info;
            const std::string base = "/proc/" + std::to_string(pid);
            rss += fieldKb(base + "/status", "VmRSS:");
            pss += fieldKb(base + "/smaps_rollup", "Pss:");
        }
        memory += " rss_kb@" + std::to_string(at) + "=" + std::to_string(rss) + " pss_kb@"
            + std::to_string(at) + "=" + std::to_string(pss) + " procs@" + std::to_string(at) + "="
            + std::to_string(tree.size());
    };
    // Until a window is mapped (at most 30 s), then until the watch ends.
    for (;;) {
        const double now = millisecondsSince(start);
        if (mapped < 0 ? now >= 30000 : now >= watchMs)
            break;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (const Window window = mappedBy(display, child, pidAtom, event)) {
                if (mapped < 0)
                    mapped = millisecondsSince(start);
                ++windows;
                shown.push_back(window);
            } else if (event.type == UnmapNotify || event.type == DestroyNotify) {
                const Window gone
                    = event.type == UnmapNotify ? event.xunmap.window : event.xdestroywindow.window;
                shown.erase(std::remove(shown.begin(), shown.end(), gone), shown.end());
            }
        }
        if (!reaped && waitpid(child, nullptr, WNOHANG) == child) {
            reaped = true;
            if (mapped < 0)
                break;
        }
        while (nextRss < rssTimes.size() && millisecondsSince(start) >= rssTimes[nextRss])
            sampleMemory(rssTimes[nextRss++]);
        // Drawn content is looked for closely, a white page every 20 ms.
        if (!shown.empty() && Clock::now() >= nextLook && (content < 0 || white < 0)) {
            const double at = millisecondsSince(start);
            for (const Window window : shown) {
                const Look look = lookAt(display, window);
                if (look.severalColours && content < 0)
                    content = at;
                if (look.mostlyWhite && content >= 0 && white < 0)
                    white = at;
            }
            nextLook = Clock::now() + std::chrono::milliseconds(content < 0 ? 2 : 20);
        }
        pollfd fd { ConnectionNumber(display), POLLIN, 0 };
        poll(&fd, 1, 2);
    }
    while (mapped >= 0 && nextRss < rssTimes.size())
        sampleMemory(rssTimes[nextRss++]);
    std::printf("mapped_ms=%.1f content_ms=%.1f white_ms=%.1f windows=%d%s\n", mapped, content, white,
        windows, memory.c_str());
    std::fflush(stdout);
    XCloseDisplay(display);
    endTree(child, reaped, seen);
    return mapped >= 0 ? 0 : 1;
}
