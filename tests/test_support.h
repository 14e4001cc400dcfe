// The tests' support: starts a built program with a chosen standard output
// and collects what it wrote, what it said on standard error and how it
// ended; and finds the files beside the tests. Its source also holds the test
// programs' main.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <vector>

enum class StdoutKind {
    Pipe,                // a pipe the test reads
    File,                // a regular file, read back after the program ends
    Terminal,            // a pseudo-terminal in raw mode, so the bytes are the program's own
    FullDevice,          // /dev/full: every write fails with ENOSPC
    Closed,              // no file descriptor 1 at all
    BrokenPipe,          // a pipe whose reader has gone: writes raise SIGPIPE, or fail
                         // with EPIPE where the signal is ignored or blocked
    HungUpTerminal,      // a pseudo-terminal whose other end is closed: writes fail with EIO
    FullNonBlockingPipe, // a non-blocking pipe already full and read only after
                         // the program ends: writes fail with EAGAIN
};

// How the program finds SIGPIPE: an ignored or blocked signal stays so across
// exec.
enum class Sigpipe {
    Default, // as a shell leaves it for the commands it starts
    Ignored,
    Blocked,
};

struct RunOptions {
    StdoutKind stdout_kind = StdoutKind::Pipe;
    Sigpipe sigpipe = Sigpipe::Default;
    std::vector<std::string> arguments;                  // after argv[0]
    std::optional<std::vector<std::string>> environment; // unset: the test's own
    std::string standard_input;                          // written to a pipe, then closed
    bool standard_input_left_open = false;               // a pipe never written or closed while it runs
    std::string working_directory;                       // empty: the test's own
    std::vector<std::string> wrapper;                    // a command that runs the program: its path first
    bool stderr_on_full_device = false;                  // standard error on /dev/full as well
    std::optional<rlim_t> file_size_limit;               // RLIMIT_FSIZE, with SIGXFSZ ignored
    bool close_of_stdout_fails = false;                  // close(1) fails with EIO, at the kernel
    std::optional<rlim_t> data_limit;                    // RLIMIT_DATA
    std::chrono::milliseconds time_limit{10000};         // then it is killed, and timed_out is set
};

struct RunResult {
    std::string out;
    std::string err;
    int exit_status = -1;   // the status from exit(), or -1 when a signal ended it
    int signal = 0;         // the signal that ended it, or 0
    bool timed_out = false; // still running after the time limit, and killed
};

RunResult run_program(const std::string& path, const RunOptions& options = {});

// The time a run is given: its time limit, or under an emulator, where a
// busy machine runs a program many times as slowly, that many times the limit.
// A program that waits for ever is caught either way.
constexpr std::chrono::milliseconds time_limit(const RunOptions& options)
{
    return RUNS_UNDER_EMULATOR ? options.time_limit * 20 : options.time_limit;
}

// The whole contents of a file; fails the calling test when it cannot be read.
std::string read_file(const std::string& path);

// A file of the build's test folder, which holds the test programs: the
// fixtures, the locale and the probe are found beside them, and the build's
// own programs one folder up, whatever characters the build's path holds.
std::string test_file(const std::string& relative);

// Whether TEXT ends with TAIL.
bool ends_with(const std::string& text, const std::string& tail);

// The lines that `readelf -W OPTION PATH` writes: this machine's readelf,
// whatever the programs' architecture.
std::vector<std::string> readelf_lines(const std::string& option, const std::string& path);
