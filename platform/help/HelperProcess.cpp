/*
 * Starts a program with posix_spawn, gathers its standard output through a pipe and gives it back
 * only after a clean exit. One deadline, fixed on entry, covers both the reading and the wait for
 * the exit. Cleanup rests on destructors: any return after the start leaves through Child, which
 * kills and reaps a helper not yet reaped, and the descriptors close themselves.
 */
#include "platform/help/HelperProcess.h"
#include <QFile>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace qs {
namespace {

using Clock = std::chrono::steady_clock;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Resets the number, so that the destructor does not close it again after an early close; by
    // then the number could belong to another file.
    void close()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

// A posix_spawn setting, made and destroyed with its pair of functions.
template <typename Setting, int (*make)(Setting*), int (*destroy)(Setting*)>
class SpawnSetting {
public:
    SpawnSetting() { make(&setting_); }
    ~SpawnSetting() { destroy(&setting_); }
    SpawnSetting(const SpawnSetting&) = delete;
    SpawnSetting& operator=(const SpawnSetting&) = delete;
    Setting* get() { return &setting_; }

private:
    Setting setting_;
};
using SpawnActions =
    SpawnSetting<posix_spawn_file_actions_t, posix_spawn_file_actions_init, posix_spawn_file_actions_destroy>;
using SpawnAttributes = SpawnSetting<posix_spawnattr_t, posix_spawnattr_init, posix_spawnattr_destroy>;

// A started helper, leading a process group of its own: the group is killed
// and the helper reaped on leaving, unless it ended first.
class Child {
public:
    explicit Child(pid_t pid) : pid_(pid) {}
    // The negative pid addresses the whole process group. The wait is repeated when a signal
    // interrupts it, since a helper left unreaped would stay as a zombie.
    ~Child()
    {
        if (pid_ <= 0)
            return;
        ::kill(-pid_, SIGKILL);
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Its exit code when it ended normally by the deadline.
    std::optional<int> exitCodeBy(Clock::time_point deadline)
    {
        for (;;) {
            int status = 0;
            const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
            if (ended == pid_) {
                // Once reaped, the pid may be given to another process, so the destructor must no
                // longer signal it.
                pid_ = -1;
                if (WIFEXITED(status))
                    return WEXITSTATUS(status);
                return std::nullopt;
            }
            if (ended < 0 && errno != EINTR)
                return std::nullopt;
            if (Clock::now() >= deadline)
                return std::nullopt;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

private:
    pid_t pid_;
};

// Rounds up, so that 0.4 ms left becomes 1 and poll does not give up before the deadline; a
// deadline already past gives 0, never a negative number, which poll would take as no limit.
int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(0, left.count()));
}

} // namespace

std::optional<QByteArray> runHelper(const QString& program, const QStringList& arguments,
                                    std::chrono::milliseconds timeLimit, qint64 maxOutputBytes)
{
    const Clock::time_point deadline = Clock::now() + timeLimit;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    FileDescriptor readEnd(ends[0]);
    FileDescriptor writeEnd(ends[1]);

    SpawnActions actions;
    posix_spawn_file_actions_addopen(actions.get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The pipe's own descriptors are close-on-exec, but the copy made by dup2 is not, so standard
    // output survives into the helper.
    posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDOUT_FILENO);
    posix_spawn_file_actions_addclosefrom_np(actions.get(), STDERR_FILENO + 1);
    // The helper starts with no signal blocked and with the default action
    // for those its limits raise, whatever the program does with them.
    SpawnAttributes attributes;
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXCPU);
    posix_spawnattr_setsigmask(attributes.get(), &none);
    posix_spawnattr_setsigdefault(attributes.get(), &defaults);
    posix_spawnattr_setpgroup(attributes.get(), 0);
    // The attributes set above take effect only with their flags. Process group 0 means a new
    // group numbered like the helper's pid, which is what Child's kill relies on.
    posix_spawnattr_setflags(attributes.get(), POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

    const QByteArray path = QFile::encodeName(program);
    std::vector<QByteArray> words{path};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument));
    // Holds pointers into words, which therefore has to stay unchanged until the spawn; the
    // closing null ends the list.
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    if (::posix_spawn(&pid, path.constData(), actions.get(), attributes.get(), argv.data(), environ) != 0)
        return std::nullopt;
    Child child(pid);
    // The end of output arrives only when every write end is closed. Were this one kept open, the
    // loop below would wait until the deadline even after the helper ended.
    writeEnd.close();

    QByteArray collected;
    char chunk[65536];
    for (;;) {
        pollfd ready{readEnd.get(), POLLIN, 0};
        const int polled = ::poll(&ready, 1, millisecondsUntil(deadline));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return std::nullopt;  // out of time, or poll failed
        // Also reached when poll reports only a hang-up: read then returns 0, which ends the loop.
        const ssize_t got = ::read(readEnd.get(), chunk, sizeof chunk);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        // Checked before appending, so collected never outgrows the limit: with a limit of 100 and
        // 90 bytes held, 10 more are taken but 11 end the run.
        if (got > maxOutputBytes - collected.size())
            return std::nullopt;
        collected.append(chunk, got);
    }
    // A helper may close its output and go on running, so its exit is awaited too. An empty
    // optional also compares unequal to 0, so a timeout or a crash is refused here like a failing
    // exit code.
    if (child.exitCodeBy(deadline) != 0)
        return std::nullopt;
    return collected;
}

} // namespace qs
