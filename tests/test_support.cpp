#include "test_support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <string_view>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>
#if !RUNS_UNDER_EMULATOR
#include <seccomp.h>
#endif

extern char** environ;

namespace {

// The words that start a program built for another machine: none, or the
// emulator's.
const std::vector<std::string> emulator{PROGRAM_EMULATOR};

// The test program that runs, by its path, under an emulator too.
std::string test_program()
{
    // Under an emulator too, /proc/self/exe names the test program itself.
    static const std::string self = [] {
        std::string path(4096, '\0');
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) {
            throw std::runtime_error("cannot read /proc/self/exe");
        }
        path.resize(static_cast<std::size_t>(length));
        return path;
    }();
    return self;
}

// Starts the test program again, with the same arguments and the environment
// it now has; returns only where it cannot, with errno set.
void start_test_program_again(char** argv)
{
    // A test program built for another machine only the emulator can start.
    std::string self = test_program();
    std::vector<char*> words;
    for (const std::string& word : emulator) {
        words.push_back(const_cast<char*>(word.c_str()));
    }
    words.push_back(self.data());
    for (char** argument = argv + 1; *argument != nullptr; ++argument) {
        words.push_back(*argument);
    }
    words.push_back(nullptr);
    ::execv(words.front(), words.data());
}

// A file descriptor that is closed when it goes out of scope.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    int get() const { return fd_; }
    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset(int fd = -1)
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

void make_pipe(Fd& read_end, Fd& write_end)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("pipe2: ") + std::strerror(errno));
    }
    read_end.reset(fds[0]);
    write_end.reset(fds[1]);
}

// /dev/full, on which every write fails with ENOSPC.
void open_full_device(Fd& write_end)
{
    write_end.reset(::open("/dev/full", O_WRONLY | O_CLOEXEC));
    if (write_end.get() < 0) {
        throw std::runtime_error(std::string("/dev/full: ") + std::strerror(errno));
    }
}

// A pseudo-terminal whose slave side passes bytes through unchanged.
void make_raw_terminal(Fd& master, Fd& slave)
{
    master.reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    if (master.get() < 0 || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0) {
        throw std::runtime_error(std::string("pseudo-terminal: ") + std::strerror(errno));
    }
    const char* slave_name = ::ptsname(master.get());
    if (slave_name == nullptr) {
        throw std::runtime_error(std::string("ptsname: ") + std::strerror(errno));
    }
    slave.reset(::open(slave_name, O_RDWR | O_NOCTTY | O_CLOEXEC));
    termios settings{};
    if (slave.get() < 0 || ::tcgetattr(slave.get(), &settings) != 0) {
        throw std::runtime_error(std::string("terminal: ") + std::strerror(errno));
    }
    ::cfmakeraw(&settings);
    if (::tcsetattr(slave.get(), TCSANOW, &settings) != 0) {
        throw std::runtime_error(std::string("tcsetattr: ") + std::strerror(errno));
    }
}

// Fills a pipe whose write end does not block, until it takes no more.
void fill_pipe(int write_end)
{
    const int flags = ::fcntl(write_end, F_GETFL);
    if (flags < 0 || ::fcntl(write_end, F_SETFL, flags | O_NONBLOCK) != 0) {
        throw std::runtime_error(std::string("fcntl: ") + std::strerror(errno));
    }
    const char block[4096] = {};
    while (::write(write_end, block, sizeof block) > 0) {
    }
    const int error = errno;
    if (error != EAGAIN) {
        throw std::runtime_error(std::string("filling a pipe: ") + std::strerror(error));
    }
}

#if !RUNS_UNDER_EMULATOR
// A seccomp filter under which close(1) fails with EIO and every other call
// goes through: the error a file system may report only when the file is
// closed, made at the kernel boundary, where the C library's own internal
// calls meet it too. libseccomp knows each architecture's system-call numbers,
// audit value and byte order.
scmp_filter_ctx close_of_stdout_fails_filter()
{
    // The first argument equal to 1; written out, since SCMP_A0 is a C
    // compound literal.
    const scmp_arg_cmp stdout_only{0, SCMP_CMP_EQ, STDOUT_FILENO, 0};
    scmp_filter_ctx filter = ::seccomp_init(SCMP_ACT_ALLOW);
    if (filter == nullptr ||
        ::seccomp_rule_add_array(filter, SCMP_ACT_ERRNO(EIO), SCMP_SYS(close), 1, &stdout_only) != 0) {
        throw std::runtime_error("libseccomp could not make the filter for close(1)");
    }
    return filter;
}
#endif

using Clock = std::chrono::steady_clock;

// Reads both descriptors until each reports its end, or until the deadline;
// says whether both ended. A pseudo-terminal's master reports the end as EIO
// once the last slave descriptor is closed.
bool drain(Fd& out_fd, std::string& out, Fd& err_fd, std::string& err, Clock::time_point deadline)
{
    while (out_fd.get() >= 0 || err_fd.get() >= 0) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd fds[2] = {{out_fd.get(), POLLIN, 0}, {err_fd.get(), POLLIN, 0}};
        const int ready = ::poll(fds, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("poll: ") + std::strerror(errno));
        }
        Fd* sources[2] = {&out_fd, &err_fd};
        std::string* sinks[2] = {&out, &err};
        for (int i = 0; ready > 0 && i < 2; ++i) {
            if (fds[i].fd < 0 || fds[i].revents == 0) {
                continue;
            }
            char buffer[4096];
            const ssize_t count = ::read(fds[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                sources[i]->reset();
            }
        }
    }
    return true;
}

// Waits for the child until the deadline; says whether it ended.
bool reap(pid_t pid, int& status, Clock::time_point deadline)
{
    for (;;) {
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid) {
            return true;
        }
        if (ended < 0 && errno != EINTR) {
            throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        ::usleep(1000);
    }
}

} // namespace

RunResult run_program(const std::string& path, const RunOptions& options)
{
    // A program built for another machine runs under the emulator, after
    // whatever wraps it.
    std::vector<char*> argv;
    for (const std::string& word : options.wrapper) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    for (const std::string& word : emulator) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : options.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    std::vector<char*> envp;
    if (options.environment) {
        for (const std::string& entry : *options.environment) {
            envp.push_back(const_cast<char*>(entry.c_str()));
        }
        envp.push_back(nullptr);
    }
    char* const* environment = options.environment ? envp.data() : environ;

    const char* const executable = argv.front();
#if RUNS_UNDER_EMULATOR
    // The emulator refuses seccomp: a filter would bind the emulator itself.
    if (options.close_of_stdout_fails) {
        throw std::runtime_error("a failing close(1) cannot be made under an emulator");
    }
#else
    // Made here, loaded in the child: this process has one thread, so what
    // seccomp_load allocates there is safe.
    struct FilterOwner {
        scmp_filter_ctx filter;
        ~FilterOwner()
        {
            if (filter != nullptr) {
                ::seccomp_release(filter);
            }
        }
    } close_filter{options.close_of_stdout_fails ? close_of_stdout_fails_filter() : nullptr};
#endif

    Fd in_read, in_write, err_read, err_write, out_read, out_write;
    make_pipe(in_read, in_write);
    if (options.stderr_on_full_device) {
        open_full_device(err_write);
    } else {
        make_pipe(err_read, err_write);
    }

    std::string out_file;
    switch (options.stdout_kind) {
    case StdoutKind::Pipe: make_pipe(out_read, out_write); break;
    case StdoutKind::BrokenPipe:
        make_pipe(out_read, out_write);
        out_read.reset();
        break;
    case StdoutKind::File: {
        const char* tmpdir = std::getenv("TMPDIR");
        std::string name = std::string(tmpdir != nullptr ? tmpdir : "/tmp") + "/stdout-XXXXXX";
        out_write.reset(::mkostemp(name.data(), O_CLOEXEC));
        if (out_write.get() < 0) {
            throw std::runtime_error(std::string("mkostemp: ") + std::strerror(errno));
        }
        out_file = name;
        break;
    }
    case StdoutKind::Terminal: make_raw_terminal(out_read, out_write); break;
    case StdoutKind::HungUpTerminal:
        make_raw_terminal(out_read, out_write);
        out_read.reset();
        break;
    case StdoutKind::FullNonBlockingPipe:
        make_pipe(out_read, out_write);
        fill_pipe(out_write.get());
        break;
    case StdoutKind::FullDevice: open_full_device(out_write); break;
    case StdoutKind::Closed: break;
    }

    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        // Not every call from here to exec is async-signal-safe: setrlimit
        // is not on POSIX's list, and seccomp_load allocates. That is sound
        // because the test process runs one thread, so no other thread can
        // have held a lock of the C library's at the fork. An ignored or
        // blocked signal stays so across exec, so each case says what the
        // program gets, whatever this process got.
        ::signal(SIGPIPE, options.sigpipe == Sigpipe::Ignored ? SIG_IGN : SIG_DFL);
        sigset_t sigpipe_only;
        ::sigemptyset(&sigpipe_only);
        ::sigaddset(&sigpipe_only, SIGPIPE);
        ::sigprocmask(options.sigpipe == Sigpipe::Blocked ? SIG_BLOCK : SIG_UNBLOCK, &sigpipe_only, nullptr);
        if (options.file_size_limit) {
            const rlimit limit{*options.file_size_limit, *options.file_size_limit};
            ::signal(SIGXFSZ, SIG_IGN);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
                ::_exit(125);
            }
        }
        ::dup2(in_read.get(), STDIN_FILENO);
        ::dup2(err_write.get(), STDERR_FILENO);
        if (out_write.get() >= 0) {
            ::dup2(out_write.get(), STDOUT_FILENO);
        } else {
            ::close(STDOUT_FILENO);
        }
        if (!options.working_directory.empty() && ::chdir(options.working_directory.c_str()) != 0) {
            ::_exit(126);
        }
#if !RUNS_UNDER_EMULATOR
        // libseccomp sets no_new_privs first, so no privilege is needed.
        if (close_filter.filter != nullptr && ::seccomp_load(close_filter.filter) != 0) {
            ::_exit(125);
        }
#endif
        if (options.data_limit) {
            const rlimit limit{*options.data_limit, *options.data_limit};
            if (::setrlimit(RLIMIT_DATA, &limit) != 0) {
                ::_exit(125);
            }
        }
        ::execve(executable, argv.data(), environment);
        ::_exit(127);
    }

    // The child holds its own copies; the ends left open here are ours to read.
    in_read.reset();
    err_write.reset();
    out_write.reset();

    // What a test gives as input is small enough to fit the pipe at once. The
    // program may end before it is written, so a broken pipe here is no
    // signal for the test process, only a failed write.
    struct sigaction ignore = {};
    struct sigaction previous = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &previous);
    std::size_t written = 0;
    while (written < options.standard_input.size()) {
        const ssize_t count = ::write(in_write.get(), options.standard_input.data() + written,
                                      options.standard_input.size() - written);
        if (count < 0) {
            break; // the program closed its input without reading it; that is its right
        }
        written += static_cast<std::size_t>(count);
    }
    if (!options.standard_input_left_open) {
        in_write.reset();
    }
    ::sigaction(SIGPIPE, &previous, nullptr);

    RunResult result;
    // A full pipe is read only once the program has ended, so that it stays full.
    Fd unread;
    if (options.stdout_kind == StdoutKind::FullNonBlockingPipe) {
        unread.reset(out_read.release());
    }
    // A program still running at the time limit is killed; what it wrote
    // until then is still read.
    const Clock::time_point deadline = Clock::now() + time_limit(options);
    int status = 0;
    if (!drain(out_read, result.out, err_read, result.err, deadline) || !reap(pid, status, deadline)) {
        result.timed_out = true;
        ::kill(pid, SIGKILL);
        drain(out_read, result.out, err_read, result.err, Clock::now() + std::chrono::seconds(10));
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    unread.reset();
    in_write.reset();
    if (WIFEXITED(status)) {
        result.exit_status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        result.signal = WTERMSIG(status);
    }

    if (!out_file.empty()) {
        result.out = read_file(out_file);
        ::unlink(out_file.c_str());
    }
    return result;
}

std::string read_file(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        ADD_FAILURE() << "cannot read " << path;
        return {};
    }
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

std::string test_file(const std::string& relative)
{
    const std::string self = test_program();
    return self.substr(0, self.rfind('/')) + "/" + relative;
}

std::vector<std::string> readelf_lines(const std::string& option, const std::string& path)
{
    // The path is an argument of its own: no shell reads it.
    Fd out_read, out_write;
    make_pipe(out_read, out_write);
    const pid_t pid = ::fork();
    if (pid < 0) {
        throw std::runtime_error(std::string("fork: ") + std::strerror(errno));
    }
    if (pid == 0) {
        ::dup2(out_write.get(), STDOUT_FILENO);
        // Its words, which the cases read, in the C locale, whatever the shell's.
        ::setenv("LC_ALL", "C", 1);
        ::execlp("readelf", "readelf", "-W", option.c_str(), path.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    out_write.reset();
    // Read and reaped as a run of the programs is, and given as long.
    const auto deadline = Clock::now() + time_limit(RunOptions{});
    Fd no_stderr;
    std::string output, unread;
    int status = -1;
    if (!drain(out_read, output, no_stderr, unread, deadline) || !reap(pid, status, deadline)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "readelf -W " << option << " " << path << " failed:\n"
        << output;
    std::istringstream stream(output);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool ends_with(const std::string& text, const std::string& tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The test programs' main. GoogleTest takes settings from the environment as
// well as from its options (GTEST_FILTER, GTEST_OUTPUT, GTEST_TOTAL_SHARDS and
// the rest of GTEST_*, and the names of Bazel's test protocol), and reads them
// before main; the dynamic loader (LD_*) and qemu-user (QEMU_*) read theirs
// before that. Set in a shell for work of its own, they would change which
// cases run, where reports go, or what the programs do: where one is set, the
// test program starts again without them.
int main(int argc, char** argv)
{
    std::vector<std::string> names;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view setting(*entry);
        const std::string_view name = setting.substr(0, setting.find('='));
        bool read_before_main = name == "XML_OUTPUT_FILE" || name == "TEST_PREMATURE_EXIT_FILE" ||
                                name == "TEST_WARNINGS_OUTPUT_FILE";
        for (const std::string_view prefix : {"GTEST_", "TESTBRIDGE_", "LD_", "QEMU_"}) {
            read_before_main = read_before_main || name.substr(0, prefix.size()) == prefix;
        }
        if (read_before_main) {
            names.emplace_back(name);
        }
    }
    if (!names.empty()) {
        for (const std::string& name : names) {
            ::unsetenv(name.c_str());
        }
        start_test_program_again(argv);
        std::fprintf(stderr, "%s: cannot start again without %s: %s\n", argv[0], names.front().c_str(),
                     std::strerror(errno));
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
