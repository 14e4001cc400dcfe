// What the two programs write, whatever surrounds them, and how they fail:
// the behaviour suite, run against the programs that this build makes or
// names, and against those that its install and packages hold. The expected
// bytes are the fixture files, written by hand.
#include "programs.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// How much room the C library has for standard output's buffer.
enum class Buffering {
    Usual,            // as much as it asks for
    NoRoomForABuffer, // so little memory that it writes unbuffered
};

// Where the program is started with no room for a buffer: qemu-user keeps
// RLIMIT_DATA to itself, and the sanitizers' own memory does not fit under it
// (the sanitizer preset leaves these cases out by name).
const Buffering bufferings[] = {
    Buffering::Usual,
#if !RUNS_UNDER_EMULATOR
    Buffering::NoRoomForABuffer,
#endif
};

std::string case_name(Buffering buffering)
{
    return buffering == Buffering::Usual ? "" : "_NoRoomForABuffer";
}

// Some tables add a buffering to the program and the case: the test is named
// after each.
template <typename Case>
std::string
program_case_and_buffering_name(const ::testing::TestParamInfo<std::tuple<Program, Case, Buffering>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + case_name(std::get<1>(info.param)) +
           case_name(std::get<2>(info.param));
}

// Whether the program, run to a pipe under this RLIMIT_DATA, gets as far as
// ending by itself, with either status it may give.
bool runs_to_its_end(const Program& program, rlim_t data_limit)
{
    RunOptions options;
    options.data_limit = data_limit;
    const RunResult result = run_program(program.path(), options);
    return result.signal == 0 && (result.exit_status == 0 || result.exit_status == 1);
}

// The RLIMIT_DATA that leaves the program no room for standard output's
// buffer: a little above the least it needs to start at all. The C library
// then asks for at least 128 KiB more of the heap at once for the buffer, and
// gets none, so it writes without one.
rlim_t data_limit_without_room_for_a_buffer(const Program& program)
{
    const rlim_t page = 4096;
    rlim_t too_small = 0;
    rlim_t enough = 64 * 1024 * 1024;
    if (!runs_to_its_end(program, enough)) {
        ADD_FAILURE() << program.name << " does not run with an RLIMIT_DATA of " << enough << " bytes";
        return enough;
    }
    while (enough - too_small > page) {
        const rlim_t middle = too_small + (enough - too_small) / 2;
        (runs_to_its_end(program, middle) ? enough : too_small) = middle;
    }
    return enough + 2 * page;
}

void set_buffering(RunOptions& options, const Program& program, Buffering buffering)
{
    if (buffering == Buffering::NoRoomForABuffer) {
        options.data_limit = data_limit_without_room_for_a_buffer(program);
    }
}

using ProgramKindAndBuffering = std::tuple<Program, StdoutKind, Buffering>;

class SameBytes : public ::testing::TestWithParam<ProgramKindAndBuffering> {};

TEST_P(SameBytes, OnEveryKindOfStdout)
{
    const auto& [program, kind, buffering] = GetParam();
    RunOptions options;
    options.stdout_kind = kind;
    set_buffering(options, program, buffering);
    const RunResult result = run_program(program.path(), options);
    EXPECT_EQ(result.out, read_file(program.fixture));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(, SameBytes,
                         ::testing::Combine(both_programs,
                                            ::testing::Values(StdoutKind::Pipe, StdoutKind::File,
                                                              StdoutKind::Terminal),
                                            ::testing::ValuesIn(bufferings)),
                         program_case_and_buffering_name<StdoutKind>);

// A German locale, built for the tests that need one so that they do not
// depend on which locales the machine has: its decimal mark is a comma, and
// the C library's messages for it are German (Debian's locales package
// brings them along).
class GermanLocale {
public:
    GermanLocale()
    {
        std::string pattern = std::string(TEST_WORK_DIR) + "/locale-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp " << pattern;
            return;
        }
        dir_ = pattern;
        // In the byte order of the C library that is to read it, which under
        // an emulator need not be this machine's.
        const char* const byte_order =
            __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? " --big-endian" : " --little-endian";
        command_output("localedef" + std::string(byte_order) + " -i de_DE -f UTF-8 '" + dir_ +
                       "/de_DE.UTF-8' 2>&1");
    }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;
    ~GermanLocale()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    // The environment of a program that runs in this locale.
    std::vector<std::string> environment() const
    {
        return {"LOCPATH=" + dir_, "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"};
    }

    // Makes sure the locale is real to the C library that the programs run
    // with: otherwise a case that uses it would prove nothing.
    void expect_comma_and_german_messages() const
    {
        RunOptions options;
        options.environment = environment();
        const RunResult probe = run_program(LOCALE_PROBE_PATH, options);
        ASSERT_EQ(probe.exit_status, 0)
            << "the C library cannot load the locale built in " << dir_ << ": " << probe.out;
        const std::size_t end_of_mark = probe.out.find('\n');
        EXPECT_EQ(probe.out.substr(0, end_of_mark), ",");
        EXPECT_NE(probe.out.substr(end_of_mark + 1), "No space left on device\n")
            << "the C library's German messages are missing: apt-get install locales";
    }

private:
    std::string dir_;
};

struct Surroundings {
    const char* name;
    std::vector<std::string> arguments;
    std::string standard_input;
    bool standard_input_left_open;
    bool empty_environment;
    bool german_locale;
    const char* working_directory;
};

std::string case_name(const Surroundings& around)
{
    return around.name;
}

const Surroundings surroundings[] = {
    {"OddArguments", {"--help", "-", "", "%s%n%d%%", "200", "-o", "/dev/null"}, "", false, false, false, ""},
    {"OneNumberArgument", {"100"}, "", false, false, false, ""},
    // The options a usage or version text would answer to, each alone.
    {"LoneHelp", {"--help"}, "", false, false, false, ""},
    {"LoneVersion", {"--version"}, "", false, false, false, ""},
    {"LoneH", {"-h"}, "", false, false, false, ""},
    {"DataOnStandardInput", {}, "100\n-40\n%s%n\n", false, false, false, ""},
    // Nothing comes and nothing ends it: a program that reads it waits for ever.
    {"StandardInputOpenAndSilent", {}, "", true, false, false, ""},
    {"EmptyEnvironment", {}, "", false, true, false, ""},
    {"CommaDecimalLocale", {}, "", false, false, true, ""},
    {"OtherWorkingDirectory", {}, "", false, false, false, "/"},
};

using ProgramAndSurroundings = std::tuple<Program, Surroundings>;

class Ignores : public ::testing::TestWithParam<ProgramAndSurroundings> {};

TEST_P(Ignores, WhatSurroundsIt)
{
    const auto& [program, around] = GetParam();
    RunOptions options;
    options.arguments = around.arguments;
    options.standard_input = around.standard_input;
    options.standard_input_left_open = around.standard_input_left_open;
    options.working_directory = around.working_directory;
    // Far more than either program takes, even under an emulator.
    options.time_limit = std::chrono::seconds(5);
    if (around.empty_environment) {
        options.environment = std::vector<std::string>{};
    }
    std::optional<GermanLocale> locale;
    if (around.german_locale) {
        locale.emplace().expect_comma_and_german_messages();
        options.environment = locale->environment();
    }
    const RunResult result = run_program(program.path(), options);
    EXPECT_FALSE(result.timed_out) << "still running after 5 s";
    EXPECT_EQ(result.out, read_file(program.fixture));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(, Ignores, ::testing::Combine(both_programs, ::testing::ValuesIn(surroundings)),
                         program_and_case_name<Surroundings>);

struct WriteFailure {
    const char* name;
    StdoutKind kind;
    const char* message; // the system's text for the error, or nullptr where standard error fails too
    bool close_of_stdout_fails;
    bool german_locale;
};

std::string case_name(const WriteFailure& failure)
{
    return failure.name;
}

const WriteFailure write_failures[] = {
    {"FullDevice", StdoutKind::FullDevice, "No space left on device", false, false},
    {"Closed", StdoutKind::Closed, "Bad file descriptor", false, false},
    {"BrokenPipe", StdoutKind::BrokenPipe, "Broken pipe", false, false},
    {"HungUpTerminal", StdoutKind::HungUpTerminal, "Input/output error", false, false},
    {"FullNonBlockingPipe", StdoutKind::FullNonBlockingPipe, "Resource temporarily unavailable", false,
     false},
#if !RUNS_UNDER_EMULATOR
    // Every write succeeds; the error comes only when the pipe is closed.
    // The emulator refuses the seccomp filter that makes it.
    {"ErrorAtClose", StdoutKind::Pipe, "Input/output error", true, false},
#endif
    // Nowhere to say it: the status alone tells.
    {"StdoutAndStderrOnFullDevice", StdoutKind::FullDevice, nullptr, false, false},
    // The message is the programs' own, in English, whatever the locale.
    {"FullDeviceUnderGermanLocale", StdoutKind::FullDevice, "No space left on device", false, true},
};

using ProgramFailureAndBuffering = std::tuple<Program, WriteFailure, Buffering>;

class WriteError : public ::testing::TestWithParam<ProgramFailureAndBuffering> {};

TEST_P(WriteError, IsReportedWithFailingStatus)
{
    const auto& [program, failure, buffering] = GetParam();
    RunOptions options;
    options.stdout_kind = failure.kind;
    options.stderr_on_full_device = failure.message == nullptr;
    options.close_of_stdout_fails = failure.close_of_stdout_fails;
    set_buffering(options, program, buffering);
    std::optional<GermanLocale> locale;
    if (failure.german_locale) {
        locale.emplace().expect_comma_and_german_messages();
        options.environment = locale->environment();
    }
    const RunResult result = run_program(program.path(), options);
    if (failure.message != nullptr) {
        EXPECT_EQ(result.err, std::string(program.name) + ": write error: " + failure.message + "\n");
    }
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
}

INSTANTIATE_TEST_SUITE_P(, WriteError,
                         ::testing::Combine(both_programs, ::testing::ValuesIn(write_failures),
                                            ::testing::ValuesIn(bufferings)),
                         program_case_and_buffering_name<WriteFailure>);

// A disk or quota that fills inside the table: what fits is written, in
// order, and the program still reports the rest as lost.
TEST(WriteErrorInsideTheTable, FileSizeLimitOf200Bytes)
{
    RunOptions options;
    options.stdout_kind = StdoutKind::File;
    options.file_size_limit = 200;
    const RunResult result = run_program(scalechart.path(), options);
    EXPECT_EQ(result.out, read_file(scalechart.fixture).substr(0, 200));
    EXPECT_EQ(result.err, "scalechart: write error: File too large\n");
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
}

} // namespace
