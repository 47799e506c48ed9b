// The process on POSIX systems: descriptors and signals.
#include "process.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

void hold_closed_standard_descriptors() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number: this one, as those below it are open by now.
        const int held = open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
        if (held >= 0 && held != fd) {
            dup2(held, fd);
            close(held);
        }
    }
}

int write_standard_output(const char *data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = write(STDOUT_FILENO, data, size);
        if (n > 0) {
            data += n;
            size -= static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) { // non-blocking, full
            pollfd ready = {STDOUT_FILENO, POLLOUT, 0};
            poll(&ready, 1, -1);
        } else if (n == 0 || errno != EINTR) {
            return n < 0 ? errno : EIO;
        }
    }
    return 0;
}

int change_working_directory(const std::string &directory) {
    return chdir(directory.c_str()) == 0 ? 0 : errno;
}

std::string working_directory() {
    char *name = getcwd(nullptr, 0); // glibc, the BSDs and macOS allocate it
    if (name == nullptr)
        return "";
    std::string result = name;
    std::free(name);
    return result;
}

void settle_temporary_directory() {
    const char *directory = std::getenv("TMPDIR");
    if (directory == nullptr || directory[0] == '\0' || directory[0] == '/')
        return;
    const std::string here = working_directory();
    if (!here.empty())
        setenv("TMPDIR", (here + "/" + directory).c_str(), 1);
}

bool path_exists(const std::string &path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

namespace {

const int INTERRUPTS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
void (*interrupt_callback)() = nullptr;
thread_local int held_depth = 0;
thread_local sigset_t mask_before_hold;
// Holds in all threads, and the interrupt that is ending the process. A thread's own holds keep
// the handler off that thread; these make the last thread to let go end the run. The handler
// never waits for another thread: that one may need a lock that the interrupted code holds
// (malloc's, when threads share an arena).
std::atomic<int> holds{0};
std::atomic<int> ending{0};
std::atomic<bool> finishing{false};

// Removes the leftovers and ends the process by `ending`, once no thread holds interrupts;
// only the first caller that finds them free does.
void end_when_free() {
    const int signal_number = ending.load();
    if (signal_number == 0 || holds.load() != 0 || finishing.exchange(true))
        return;
    interrupt_callback();
    std::signal(signal_number, SIG_DFL);
    sigset_t taken;
    sigemptyset(&taken);
    sigaddset(&taken, signal_number);
    pthread_sigmask(SIG_UNBLOCK, &taken, nullptr);
    std::raise(signal_number);
}

extern "C" void on_signal(int signal_number) {
    int none = 0;
    ending.compare_exchange_strong(none, signal_number);
    // Where another thread is between creating a file and remembering it, it ends the run as
    // it lets go, and this thread goes on until then.
    end_when_free();
}

} // namespace

void install_interrupt_handlers(void (*on_interrupt)()) {
    interrupt_callback = on_interrupt;
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    for (const int signal_number : INTERRUPTS) {
        struct sigaction action, previous;
        std::memset(&action, 0, sizeof action);
        action.sa_handler = on_signal;
        action.sa_flags = SA_RESTART; // the handler may return, while another thread ends the run
        sigemptyset(&action.sa_mask);
        for (const int other : INTERRUPTS)
            sigaddset(&action.sa_mask, other);
        if (sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal_number, &action, nullptr);
    }
}

bool interrupted() {
    return false;
}

void hold_interrupts() {
    if (held_depth++ != 0)
        return;
    sigset_t held;
    sigemptyset(&held);
    for (const int signal_number : INTERRUPTS)
        sigaddset(&held, signal_number);
    pthread_sigmask(SIG_BLOCK, &held, &mask_before_hold);
    holds.fetch_add(1);
    // An interrupt is ending the process: nothing more is made.
    if (ending.load() != 0) {
        holds.fetch_sub(1);
        end_when_free();
        for (;;)
            pause();
    }
}

void release_interrupts() {
    if (--held_depth != 0)
        return;
    holds.fetch_sub(1);
    end_when_free();
    pthread_sigmask(SIG_SETMASK, &mask_before_hold, nullptr);
}

void prepare_console() {}
void restore_console() {}
