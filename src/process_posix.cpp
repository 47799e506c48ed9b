// The process on POSIX systems: descriptors and signals.
#include "process.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include "file_system.h"

void hold_closed_standard_descriptors() {
    // open() takes the lowest free number: this one, as those below it are open by now.
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY);
}

int write_standard(int stream, const char *data, std::size_t size) {
    return write_file(stream, data, size);
}

int change_working_directory(const std::string &directory) {
    return chdir(directory.c_str()) == 0 ? 0 : errno;
}

std::string working_directory() {
    char *name = getcwd(nullptr, 0); // glibc, the BSDs and macOS allocate it
    const std::string result = name != nullptr ? name : "";
    std::free(name);
    return result;
}

bool path_exists(const std::string &path) {
    struct stat status;
    return lstat(path.c_str(), &status) == 0;
}

namespace {

const int INTERRUPTS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
sigset_t interrupt_set; // of INTERRUPTS, once the handlers are installed
void (*interrupt_callback)() = nullptr;
// Each thread holds its own, the second one all the time.
thread_local int held_depth = 0;
thread_local sigset_t mask_before_hold;

extern "C" void on_signal(int signal_number) {
    interrupt_callback();
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number); // taken once the handler returns, as it is blocked until then
}

} // namespace

void install_interrupt_handlers(void (*on_interrupt)()) {
    interrupt_callback = on_interrupt;
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    struct sigaction action = {}, previous;
    action.sa_handler = on_signal;
    sigemptyset(&interrupt_set);
    for (const int signal_number : INTERRUPTS)
        sigaddset(&interrupt_set, signal_number);
    action.sa_mask = interrupt_set;
    for (const int signal_number : INTERRUPTS)
        if (sigaction(signal_number, nullptr, &previous) == 0 && previous.sa_handler != SIG_IGN)
            sigaction(signal_number, &action, nullptr);
}

bool interrupted() {
    return false;
}

void hold_interrupts() {
    if (held_depth++ == 0)
        pthread_sigmask(SIG_BLOCK, &interrupt_set, &mask_before_hold);
}

void release_interrupts() {
    if (--held_depth == 0)
        pthread_sigmask(SIG_SETMASK, &mask_before_hold, nullptr);
}

void prepare_console() {}
void restore_console() {}
