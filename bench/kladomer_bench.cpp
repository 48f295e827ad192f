// Start-up and memory benchmark: the product against a minimal Qt window and against the limit
// window (the start screen's pixels painted by one widget: the floor), under one platform.
//
// Each program is started several times, in turn, with the frame probe preloaded. A run's
// start-up time runs from just before the process is spawned to the moment the probe sees the
// first frame painted; its CPU time is the process's user and system time until it leaves, once
// the window has settled; its memory is the peak resident set the probe reads then. Medians and
// the ratios to both references are printed. Each program is then run once under callgrind up to
// its first frame, and the instructions counted are printed: on a shared machine the stable
// figure. Then the product is started again for each start-screen choice, and the time from a
// click on the choice to the first frame of its panel (opened for the first time) is printed
// against one frame at 60 Hz. How and why: README.md.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench/press_arithmetic.h"

extern char** environ;

namespace {

// The descriptor number the probe writes to inside the benchmarked program.
constexpr int kChildReportFd = 20;

struct Options {
    int runs = 11;
    int warmups = 1;
    int settleMs = 500;
    int timeoutMs = 30000;
    std::string platform = "xcb";
    std::string screen = "1920x1080x24";
    std::string display;  // An existing X display to use instead of a private Xvfb.
    std::string windowManager = "openbox";  // Run on the private Xvfb; "none" for none.
    std::string product = KLADOMER_BENCH_PRODUCT;
    std::string reference = KLADOMER_BENCH_REFERENCE;
    std::string limit = KLADOMER_BENCH_LIMIT;
    std::string probe = KLADOMER_BENCH_PROBE;
    bool callgrind = true;
    // Against the minimal window: first frame and CPU time, and peak memory.
    double timeBudget = 1.25;
    double peakBudget = 1.20;
    // Against the limit window: first frame, and peak memory.
    double limitTimeBudget = 1.05;
    double limitPeakBudget = 1.00;
    double instructionBudgetM = 75.0;
    double openBudgetMs = 16.0;
    double openInstructionBudgetM = 20.0;
    double pressBudgetMs = 0.1;
    bool check = false;
    bool verbose = false;
    bool openingsOnly = false;
    std::string callgrindOut;  // A folder for callgrind's profiles; empty: none are kept.
};

struct Sample {
    double frameMs = 0;
    double peakMiB = 0;
    double maxRssMiB = 0;      // From wait4(); includes the driver's pages from before exec.
    double cpuMs = 0;          // User and system time of the whole run, from wait4().
    double openMs = 0;         // Click on a choice to its panel's first frame, for an opening run.
    double instructionsM = 0;  // Under callgrind: instructions to the first frame, millions.
};

// A start-screen choice and the panel it opens, by their object names.
struct Opening {
    const char* label;
    const char* choice;
    const char* panel;
};

constexpr Opening kOpenings[] = {{"mortar", "RadioButton4", "Panel1"},
                                 {"brickwork", "RadioButton1", "Panel3"},
                                 {"foundation", "RadioButton3", "Panel2"},
                                 {"lumber", "RadioButton2", "Panel4"},
                                 {"blocks", "blocksChoice", "blocksPanel"}};

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// A failure ends the benchmark through main(), so that the private X server
// and the window manager are stopped on the way out.
struct Failure {
    std::string message;
};

[[noreturn]] void fail(const std::string& message) { throw Failure{message}; }

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

// The driver's environment with `overrides` (NAME=value) replacing any same-named entries.
std::vector<std::string> environmentWith(const std::vector<std::string>& overrides) {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const std::string_view name = text.substr(0, text.find('='));
        const bool replaced = std::any_of(overrides.begin(), overrides.end(), [&](const auto& o) {
            return std::string_view(o).substr(0, o.find('=')) == name;
        });
        if (!replaced) {
            result.emplace_back(text);
        }
    }
    result.insert(result.end(), overrides.begin(), overrides.end());
    return result;
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> result;
    for (auto& s : strings) {
        result.push_back(s.data());
    }
    result.push_back(nullptr);
    return result;
}

// Reads what is available on `fd` into `buffer` until `done` says enough, end of file, or
// the deadline. Returns false on timeout.
template <typename Done>
bool readUntil(int fd, std::string& buffer, long long deadlineNs, Done done) {
    char chunk[512];
    while (!done(buffer)) {
        const long long leftMs = (deadlineNs - monotonicNs()) / 1000000;
        if (leftMs <= 0) {
            return false;
        }
        pollfd p{fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(std::min(leftMs, 1000LL)));
        if (ready < 0 && errno != EINTR) {
            fail(errnoText("poll"));
        }
        if (ready <= 0) {
            continue;
        }
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno != EINTR) {
            fail(errnoText("read"));
        }
        if (got == 0) {
            return true;
        }
        if (got > 0) {
            buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }
    return true;
}

std::optional<long long> field(const std::string& text, const char* key) {
    const std::string prefix = std::string(key) + ' ';
    std::size_t at = 0;
    while ((at = text.find(prefix, at)) != std::string::npos) {
        if (at == 0 || text[at - 1] == '\n') {
            return std::strtoll(text.c_str() + at + prefix.size(), nullptr, 10);
        }
        at += prefix.size();
    }
    return std::nullopt;
}

std::string readAllFrom(int fd) {
    std::string text;
    char chunk[4096];
    ::lseek(fd, 0, SEEK_SET);
    ssize_t got = 0;
    while ((got = ::read(fd, chunk, sizeof chunk)) > 0) {
        text.append(chunk, static_cast<std::size_t>(got));
    }
    return text;
}

// Starts `args` with its standard streams on /dev/null, after `prepare` has added its own file
// actions; -1 when it cannot start.
pid_t spawnQuietly(std::vector<std::string> args, char* const* environment,
                   const std::function<void(posix_spawn_file_actions_t*)>& prepare = {}) {
    FileActions actions;
    if (prepare) prepare(actions.get());
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(actions.get(), 2, "/dev/null", O_WRONLY, 0);
    auto argv = pointers(args);
    pid_t pid = -1;
    if (posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), environment) != 0) {
        return -1;
    }
    return pid;
}

// Ends a child started here and reaps it.
void stopChild(pid_t& pid) {
    if (pid > 0) {
        ::kill(pid, SIGTERM);
        int status = 0;
        ::waitpid(pid, &status, 0);
        pid = -1;
    }
}

// A private X server for the whole benchmark, so every run meets the same, idle display.
class PrivateXServer {
public:
    explicit PrivateXServer(const std::string& screen) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) {
            fail(errnoText("pipe2"));
        }
        const int childFd = kChildReportFd;
        pid_ = spawnQuietly({"Xvfb", "-displayfd", std::to_string(childFd), "-nopn", "-screen", "0",
                             screen, "-nolisten", "tcp", "-noreset"},
                            environ, [&](posix_spawn_file_actions_t* actions) {
                                posix_spawn_file_actions_adddup2(actions, fds[1], childFd);
                            });
        ::close(fds[1]);
        if (pid_ < 0) {
            ::close(fds[0]);
            return;
        }
        std::string text;
        const bool inTime = readUntil(fds[0], text, monotonicNs() + 15000000000LL,
                                      [](const std::string& t) { return t.find('\n') != t.npos; });
        ::close(fds[0]);
        if (!inTime || text.find('\n') == std::string::npos) {
            stop();
            fail("Xvfb did not report a display");
        }
        display_ = ":" + text.substr(0, text.find('\n'));
    }
    ~PrivateXServer() { stop(); }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    bool started() const { return pid_ > 0; }
    const std::string& display() const { return display_; }

private:
    void stop() { stopChild(pid_); }

    pid_t pid_ = -1;
    std::string display_;
};

// Runs `args` with the output discarded and waits for it; true when it exits with 0.
bool runQuietly(std::vector<std::string> args, const std::vector<std::string>& environment) {
    std::vector<std::string> env = environment;
    const pid_t pid = spawnQuietly(std::move(args), pointers(env).data());
    if (pid < 0) return false;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A window manager on the private server. Without one, X ignores the maximised state, and the
// two programs would paint windows of unrelated sizes (the bare one stays at Qt's default).
class WindowManager {
public:
    WindowManager(const std::string& name, const std::vector<std::string>& environment) {
        std::vector<std::string> env = environment;
        pid_ = spawnQuietly({name}, pointers(env).data());
        if (pid_ < 0) return;
        // Ready once it announces itself on the root window, as window managers do.
        const long long deadline = monotonicNs() + 15000000000LL;
        while (
            !runQuietly({"sh", "-c", "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'"},
                        environment)) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                pid_ = -1;
                fail(name + " ended at once");
            }
            if (monotonicNs() > deadline) {
                stop();
                fail(name + " did not become ready");
            }
            ::usleep(20000);
        }
    }
    ~WindowManager() { stop(); }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool started() const { return pid_ > 0; }

private:
    void stop() { stopChild(pid_); }

    pid_t pid_ = -1;
};

// The number valgrind's callgrind prints for process `pid` ("==pid== Collected : N").
std::optional<long long> collected(const std::string& messages, pid_t pid) {
    const std::string key = "==" + std::to_string(pid) + "== Collected : ";
    const std::size_t at = messages.find(key);
    if (at == std::string::npos) return std::nullopt;
    return std::strtoll(messages.c_str() + at + key.size(), nullptr, 10);
}

Sample runOnce(const Options& options, const std::string& program,
               const std::vector<std::string>& baseEnvironment, const Opening* opening = nullptr,
               bool underCallgrind = false) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        fail(errnoText("pipe2"));
    }
    if (fds[1] == kChildReportFd || fds[0] == kChildReportFd) {
        fail("descriptor clash with the report descriptor");
    }
    // The program's messages are kept aside and shown only if the run goes wrong.
    const int errors = ::memfd_create("kladomer_bench_stderr", MFD_CLOEXEC);
    if (errors < 0) {
        fail(errnoText("memfd_create"));
    }
    FileActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), fds[1], kChildReportFd);
    posix_spawn_file_actions_addopen(actions.get(), 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.get(), errors, 1);
    posix_spawn_file_actions_adddup2(actions.get(), errors, 2);

    std::vector<std::string> environment = baseEnvironment;
    if (opening != nullptr) {
        environment.push_back(std::string("KLADOMER_BENCH_CLICK=") + opening->choice);
        environment.push_back(std::string("KLADOMER_BENCH_SHOWS=") + opening->panel);
    }
    std::vector<std::string> args = {program};
    long long timeoutMs = options.timeoutMs;
    if (underCallgrind) {
        // Start-up is counted up to the first frame: the probe ends the program there. An
        // opening is counted from the click to its panel's first frame, after the same settling
        // pause as the timed runs: the probe switches collection on and off around it. The
        // preloaded probe passes through valgrind's own launcher, which loads it and does
        // nothing with it.
        const std::string profile = options.callgrindOut.empty()
                                        ? std::string("/dev/null")
                                        : options.callgrindOut + "/callgrind." +
                                              (opening ? opening->label : "start") + ".out";
        args = {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + profile, program};
        if (opening == nullptr) {
            std::erase_if(environment, [](const std::string& entry) {
                return entry.rfind("KLADOMER_BENCH_SETTLE_MS=", 0) == 0;
            });
            environment.push_back("KLADOMER_BENCH_SETTLE_MS=0");
        } else {
            args.insert(args.begin() + 2, "--collect-atstart=no");
        }
        timeoutMs *= 10;
    }
    auto envp = pointers(environment);
    auto argv = pointers(args);

    pid_t pid = -1;
    const long long startNs = monotonicNs();
    const int error = posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), envp.data());
    ::close(fds[1]);
    if (error != 0) {
        errno = error;
        fail(errnoText(("cannot start " + program).c_str()));
    }

    std::string text;
    const bool inTime = readUntil(fds[0], text, startNs + timeoutMs * 1000000LL,
                                  [](const std::string& t) { return field(t, "peak_kb"); });
    ::close(fds[0]);
    if (!inTime) {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    const std::string messages = readAllFrom(errors);
    ::close(errors);

    const auto frameNs = field(text, "frame_ns");
    const auto peakKb = field(text, "peak_kb");
    const auto openNs = field(text, "open_ns");
    if (!inTime || !frameNs || !peakKb || *peakKb <= 0 || (opening != nullptr && !openNs)) {
        std::fprintf(stderr, "%s", messages.c_str());
        fail(program +
             (inTime ? ": ended without showing a frame (status " + std::to_string(status) + ")"
                     : ": no frame within the time limit"));
    }
    if (options.verbose && !messages.empty()) {
        std::fprintf(stderr, "%s", messages.c_str());
    }
    Sample sample;
    sample.frameMs = static_cast<double>(*frameNs - startNs) / 1e6;
    sample.peakMiB = static_cast<double>(*peakKb) / 1024.0;
    sample.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    sample.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    if (openNs) sample.openMs = static_cast<double>(*openNs) / 1e6;
    if (underCallgrind) {
        const auto instructions = collected(messages, pid);
        if (!instructions) {
            std::fprintf(stderr, "%s", messages.c_str());
            fail(program + ": callgrind counted nothing");
        }
        sample.instructionsM = static_cast<double>(*instructions) / 1e6;
    }
    return sample;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

struct Summary {
    double median = 0;
    double min = 0;
    double max = 0;
};

Summary summarise(const std::vector<Sample>& samples, double Sample::*member) {
    std::vector<double> values;
    for (const auto& s : samples) {
        values.push_back(s.*member);
    }
    return {median(values), *std::min_element(values.begin(), values.end()),
            *std::max_element(values.begin(), values.end())};
}

void usage() {
    std::printf(
        "usage: kladomer_bench [options]\n"
        "  --runs N          measured runs of each program (default 11)\n"
        "  --warmups N       unmeasured runs of each first (default 1)\n"
        "  --platform NAME   xcb (a private Xvfb, the default) or offscreen\n"
        "  --display :N      with xcb, use this X server instead of a private Xvfb\n"
        "  --screen WxHxD    the private Xvfb's screen (default 1920x1080x24)\n"
        "  --wm NAME         window manager on the private Xvfb (default openbox; none)\n"
        "  --settle-ms N     wait after the first frame before reading the peak (default 500)\n"
        "  --product PATH    the program measured (default: the built kladomer)\n"
        "  --reference PATH  the program compared with (default: the built minimal_window)\n"
        "  --limit PATH      the floor compared with (default: the built limit_window)\n"
        "  --no-callgrind    do not count instructions to the first frame under callgrind\n"
        "  --probe PATH      the preloaded frame probe\n"
        "  --openings-only   measure only the panels' first openings\n"
        "  --callgrind-out DIR  keep callgrind's profiles there (callgrind.<opening>.out)\n"
        "  --check           exit with 1 when a ratio, an opening or a press is over its budget\n"
        "  --verbose         print every run and the programs' messages\n");
}

Options parse(int argc, char** argv) {
    Options options;
    auto value = [&](int& i) -> std::string {
        if (i + 1 >= argc) {
            fail(std::string(argv[i]) + " needs a value");
        }
        return argv[++i];
    };
    auto number = [&](int& i, int low, int high) {
        const std::string text = value(i);
        char* end = nullptr;
        const long n = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || n < low || n > high) {
            fail(std::string(argv[i - 1]) + ": not a number in " + std::to_string(low) + ".." +
                 std::to_string(high));
        }
        return static_cast<int>(n);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--runs") {
            options.runs = number(i, 1, 1000);
        } else if (arg == "--warmups") {
            options.warmups = number(i, 0, 100);
        } else if (arg == "--platform") {
            options.platform = value(i);
            if (options.platform != "xcb" && options.platform != "offscreen") {
                fail("--platform: xcb or offscreen");
            }
        } else if (arg == "--display") {
            options.display = value(i);
        } else if (arg == "--wm") {
            options.windowManager = value(i);
        } else if (arg == "--screen") {
            options.screen = value(i);
        } else if (arg == "--settle-ms") {
            options.settleMs = number(i, 0, 60000);
        } else if (arg == "--product") {
            options.product = value(i);
        } else if (arg == "--reference") {
            options.reference = value(i);
        } else if (arg == "--limit") {
            options.limit = value(i);
        } else if (arg == "--no-callgrind") {
            options.callgrind = false;
        } else if (arg == "--probe") {
            options.probe = value(i);
        } else if (arg == "--openings-only") {
            options.openingsOnly = true;
        } else if (arg == "--callgrind-out") {
            options.callgrindOut = value(i);
        } else if (arg == "--check") {
            options.check = true;
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else if (arg == "--help" || arg == "-h") {
            usage();
            std::exit(0);
        } else {
            usage();
            fail("unknown option " + std::string(arg));
        }
    }
    return options;
}

}  // namespace

int runBenchmark(int argc, char** argv) {
    Options options = parse(argc, argv);
    const bool pressOk =
        options.openingsOnly || kladomer::bench::reportPressArithmetic(options.pressBudgetMs);
    for (const auto* path :
         {&options.product, &options.reference, &options.limit, &options.probe}) {
        if (::access(path->c_str(), R_OK) != 0) {
            fail(errnoText(path->c_str()));
        }
    }

    std::optional<PrivateXServer> server;
    std::optional<WindowManager> windowManager;  // Declared after the server: it ends first.
    std::string platformText;
    std::vector<std::string> overrides = {
        "LD_PRELOAD=" + options.probe,
        "KLADOMER_BENCH_REPORT_FD=" + std::to_string(kChildReportFd),
        "KLADOMER_BENCH_SETTLE_MS=" + std::to_string(options.settleMs),
    };
    if (options.platform == "xcb" && options.display.empty()) {
        server.emplace(options.screen);
        if (!server->started()) {
            std::fprintf(stderr, "kladomer_bench: Xvfb not found, falling back to offscreen\n");
            server.reset();
            options.platform = "offscreen";
        } else {
            options.display = server->display();
            platformText = "xcb on a private Xvfb " + options.display + ", " + options.screen;
            if (options.windowManager != "none") {
                windowManager.emplace(options.windowManager,
                                      environmentWith({"DISPLAY=" + options.display}));
                if (windowManager->started()) {
                    platformText += ", window manager " + options.windowManager;
                } else {
                    std::fprintf(stderr,
                                 "kladomer_bench: %s not found; without a window manager the "
                                 "maximised state is ignored and the windows' sizes differ\n",
                                 options.windowManager.c_str());
                    windowManager.reset();
                }
            }
            if (!windowManager) {
                platformText += ", no window manager";
            }
        }
    } else if (options.platform == "xcb") {
        platformText = "xcb on the X server " + options.display;
    }
    if (options.platform == "offscreen") {
        platformText = "offscreen";
    } else {
        overrides.push_back("DISPLAY=" + options.display);
    }
    overrides.push_back("QT_QPA_PLATFORM=" + options.platform);
    // Nothing inherited should steer one program differently from the other.
    const std::vector<std::string> environment = environmentWith(overrides);

    struct Program {
        const char* label;
        const std::string& path;
        std::vector<Sample> samples;
    };
    // The two references first, then the product; the ratios are the product's to each.
    std::vector<Program> programs = {{"minimal window", options.reference, {}},
                                     {"limit window", options.limit, {}},
                                     {"kladomer", options.product, {}}};
    const std::size_t kMinimal = 0, kLimit = 1, kProduct = 2;

    const auto verdict = [](bool ok) { return ok ? "within" : "OVER"; };
    const bool counting = options.callgrind && runQuietly({"valgrind", "--version"}, environment);
    bool startupOk = true;
    if (!options.openingsOnly) {
        std::printf("Start-up to the first painted frame, CPU time and peak memory\n");
        std::printf("platform: %s; %d runs of each after %d warm-up, in turn; settle %d ms\n",
                    platformText.c_str(), options.runs, options.warmups, options.settleMs);
        std::printf("minimal:   %s\nlimit:     %s\nproduct:   %s\n\n", options.reference.c_str(),
                    options.limit.c_str(), options.product.c_str());
        std::fflush(stdout);

        for (int i = 0; i < options.warmups; ++i) {
            for (const Program& program : programs) runOnce(options, program.path, environment);
        }
        for (int i = 0; i < options.runs; ++i) {
            // Each round starts with another program, so a slow drift of the machine favours none.
            for (std::size_t k = 0; k < programs.size(); ++k) {
                Program& program = programs[(k + static_cast<std::size_t>(i)) % programs.size()];
                const Sample s = runOnce(options, program.path, environment);
                program.samples.push_back(s);
                if (options.verbose) {
                    std::printf(
                        "run %d %-14s frame %8.1f ms  CPU %7.1f ms  peak %7.1f MiB  (ru_maxrss "
                        "%7.1f MiB)\n",
                        i + 1, program.label, s.frameMs, s.cpuMs, s.peakMiB, s.maxRssMiB);
                }
            }
        }
        if (options.verbose) {
            std::printf("\n");
        }

        std::printf("%-16s %26s   %26s   %26s\n", "", "first frame, ms", "CPU time, ms",
                    "peak resident, MiB");
        std::printf("%-16s", "");
        for (int column = 0; column < 3; ++column) {
            std::printf(" %8s %8s %8s  ", "median", "min", "max");
        }
        std::printf("\n");
        std::vector<std::array<Summary, 3>> summaries;
        for (const Program& program : programs) {
            const std::array<Summary, 3> summary = {summarise(program.samples, &Sample::frameMs),
                                                    summarise(program.samples, &Sample::cpuMs),
                                                    summarise(program.samples, &Sample::peakMiB)};
            summaries.push_back(summary);
            std::printf("%-16s", program.label);
            for (const Summary& figure : summary) {
                std::printf(" %8.1f %8.1f %8.1f  ", figure.median, figure.min, figure.max);
            }
            std::printf("\n");
        }
        const auto ratio = [&](std::size_t over, int figure) {
            return summaries[kProduct][figure].median / summaries[over][figure].median;
        };
        std::printf("%-16s %8.2fx %17s  %8.2fx %17s  %8.2fx\n", "to minimal", ratio(kMinimal, 0),
                    "", ratio(kMinimal, 1), "", ratio(kMinimal, 2));
        std::printf("%-16s %8.2fx %17s  %8.2fx %17s  %8.2fx\n", "to limit", ratio(kLimit, 0), "",
                    ratio(kLimit, 1), "", ratio(kLimit, 2));
        const bool frameOk = ratio(kMinimal, 0) <= options.timeBudget;
        const bool cpuOk = ratio(kMinimal, 1) <= options.timeBudget;
        const bool peakOk = ratio(kMinimal, 2) <= options.peakBudget;
        const bool limitFrameOk = ratio(kLimit, 0) <= options.limitTimeBudget;
        const bool limitPeakOk = ratio(kLimit, 2) <= options.limitPeakBudget;
        std::printf(
            "budget to minimal %.2fx time, %.2fx memory: first frame %s, CPU %s, memory %s\n",
            options.timeBudget, options.peakBudget, verdict(frameOk), verdict(cpuOk),
            verdict(peakOk));
        std::printf("budget to limit %.2fx time, %.2fx memory: first frame %s, memory %s\n",
                    options.limitTimeBudget, options.limitPeakBudget, verdict(limitFrameOk),
                    verdict(limitPeakOk));
        std::printf(
            "(wall-clock and CPU figures move with the machine's other work; the instruction\n"
            " counts below do not)\n");

        // Instructions to the first frame: the same on a busy machine as on an idle one.
        bool instructionsOk = true;
        if (counting) {
            std::printf("\ninstructions to the first frame under callgrind, millions\n");
            std::fflush(stdout);
            std::array<double, 3> counts{};
            for (std::size_t k = 0; k < programs.size(); ++k) {
                counts[k] =
                    runOnce(options, programs[k].path, environment, nullptr, true).instructionsM;
                std::printf("%-16s %9.1f\n", programs[k].label, counts[k]);
                std::fflush(stdout);
            }
            instructionsOk = counts[kProduct] <= options.instructionBudgetM;
            std::printf("%-16s %8.2fx to minimal, %.2fx to limit\n", "kladomer",
                        counts[kProduct] / counts[kMinimal], counts[kProduct] / counts[kLimit]);
            std::printf("budget %.0f M: %s\n", options.instructionBudgetM, verdict(instructionsOk));
        } else if (options.callgrind) {
            std::printf("\nvalgrind not found: no instruction counts (apt-get install valgrind)\n");
        }
        startupOk = frameOk && cpuOk && peakOk && limitFrameOk && limitPeakOk && instructionsOk;
    }

    // Each panel opened for the first time, in a fresh process, once start-up has settled; then
    // once more under callgrind, which counts the opening's instructions alone.
    std::printf("\nclick on a choice to its panel's first frame, first opening\n");
    std::printf("%-16s %9s %8s %8s   %-7s %14s\n", "", "median ms", "min", "max", "",
                counting ? "instructions M" : "");
    std::fflush(stdout);
    bool openOk = true;
    for (const Opening& opening : kOpenings) {
        std::vector<Sample> runs;
        for (int i = 0; i < options.warmups; ++i) {
            runOnce(options, options.product, environment, &opening);
        }
        for (int i = 0; i < options.runs; ++i) {
            runs.push_back(runOnce(options, options.product, environment, &opening));
        }
        const Summary open = summarise(runs, &Sample::openMs);
        bool ok = open.median <= options.openBudgetMs;
        std::printf("%-16s %9.1f %8.1f %8.1f   %-7s", opening.label, open.median, open.min,
                    open.max, verdict(ok));
        if (counting) {
            std::fflush(stdout);
            const double instructions =
                runOnce(options, options.product, environment, &opening, true).instructionsM;
            const bool countOk = instructions <= options.openInstructionBudgetM;
            std::printf(" %14.1f   %s", instructions, verdict(countOk));
            ok = ok && countOk;
        }
        std::printf("\n");
        std::fflush(stdout);
        openOk = openOk && ok;
    }
    std::printf("budget %.0f ms (one frame at 60 Hz)", options.openBudgetMs);
    if (counting) std::printf(" and %.0f M instructions", options.openInstructionBudgetM);
    std::printf(" per opening: openings %s\n", verdict(openOk));
    return options.check && !(startupOk && openOk && pressOk) ? 1 : 0;
}

int main(int argc, char** argv) {
    try {
        return runBenchmark(argc, argv);
    } catch (const Failure& failure) {
        std::fprintf(stderr, "kladomer_bench: %s\n", failure.message.c_str());
        return 2;
    }
}
