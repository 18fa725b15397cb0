#include "Confinement.h"

#include "platform/Paths.h"

#include <csignal>
#include <cstdarg>
#include <filesystem>
#include <system_error>

#include <dlfcn.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <unistd.h>

#define EXPORTED extern "C" __attribute__((visibility("default")))

namespace orvandel {

namespace {

namespace fs = std::filesystem;

constexpr int secondsForOneStep = 20;
constexpr uid_t nobody = 65534;

// Signal handlers and the C library's functions have no other way to these.
std::vector<std::string> changeable;
std::string stepInHand;
std::string inputFile;

void say(std::string_view text)
{
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text.data(), text.size());
}

void check(int result, const char* call)
{
    if (result != 0)
        throw std::system_error(errno, std::generic_category(), call);
}

void refuseSocketsAndPrograms()
{
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_execve, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_execveat, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES),
    };
    const sock_fprog filter{std::size(rules), rules};
    check(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), "no new privileges");
    check(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter), "seccomp");
}

void becomeNobody(const std::string& sandbox)
{
    check(chown(sandbox.c_str(), nobody, nobody), "chown");
    for (const auto& entry : fs::recursive_directory_iterator(sandbox))
        check(chown(entry.path().c_str(), nobody, nobody), "chown");
    check(setgroups(0, nullptr) || setgid(nobody) || setuid(nobody), "setuid");
    // The leak checker must still be able to look into the process.
    check(prctl(PR_SET_DUMPABLE, 1), "dumpable");
}

void aboutToChange(const char* name)
{
    if (changeable.empty())
        return;
    std::error_code tooLong;
    const std::string path = fs::absolute(name, tooLong).lexically_normal();
    if (std::ranges::none_of(changeable, [&](const std::string& folder) { return liesIn(path, folder); }))
        reportFinding("a change outside the program folder: " + path);
}

/// Calls the function of the C library that the first argument hides.
template <class Function>
int passOn(Function*, const char* name, auto... arguments)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name))(arguments...);
}

} // namespace

void confineTo(const std::string& sandbox)
{
    if (geteuid() == 0)
        becomeNobody(sandbox);
    fs::current_path(sandbox);
    refuseSocketsAndPrograms();
    std::signal(SIGPROF, [](int) { reportFinding("a hang"); });
}

void forbidChangesOutside(std::vector<std::string> folders)
{
    changeable = std::move(folders);
}

void allowTimeForOneStep(std::string_view step)
{
    const itimerval allowance{.it_value = {.tv_sec = secondsForOneStep}};
    setitimer(ITIMER_PROF, &allowance, nullptr);
    stepInHand = step.substr(0, 300);
}

void noteInputFile(const std::string& path)
{
    inputFile = path;
}

void reportFinding(std::string_view finding)
{
    for (const auto text : {std::string_view("Found "), finding, std::string_view("\n")})
        say(text);
    std::abort();
}

} // namespace orvandel

using orvandel::aboutToChange;
using orvandel::passOn;

/// Without "intercept_tls_get_addr=0" the leak check at exit can crash; tests/CMakeLists.txt says why.
EXPORTED const char* __asan_default_options()
{
    return "handle_abort=1:hard_rss_limit_mb=2048:max_allocation_size_mb=1024:quarantine_size_mb=64:"
           "malloc_context_size=12:intercept_tls_get_addr=0";
}

/// Aborting brings the address sanitizer's report, with the stack and the note below.
EXPORTED const char* __ubsan_default_options()
{
    return "abort_on_error=1";
}

EXPORTED void __asan_on_error()
{
    using namespace orvandel;
    for (const std::string_view text : {"Step: ", stepInHand.c_str(), "\nInput: ", inputFile.c_str(), "\n"})
        say(text);
}

// These are the calls by which Qt and std::filesystem change files.

EXPORTED int open64(const char* name, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int mode = (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, int) : 0;
    va_end(rest);
    if ((flags & O_ACCMODE) != O_RDONLY)
        aboutToChange(name);
    return passOn(open64, "open64", name, flags, mode);
}

EXPORTED int mkdir(const char* name, mode_t mode) noexcept
{
    aboutToChange(name);
    return passOn(mkdir, "mkdir", name, mode);
}

EXPORTED int unlink(const char* name) noexcept
{
    aboutToChange(name);
    return passOn(unlink, "unlink", name);
}

EXPORTED int rename(const char* from, const char* to) noexcept
{
    aboutToChange(from);
    aboutToChange(to);
    return passOn(rename, "rename", from, to);
}

EXPORTED int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    aboutToChange(to);
    return passOn(linkat, "linkat", fromFolder, from, toFolder, to, flags);
}
