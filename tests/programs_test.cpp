// What the two programs write, whatever surrounds them, and how they fail:
// the behaviour suite, run against the programs that this build makes or
// names, and against those that its install and packages hold. The expected
// bytes are the fixture files, written by hand.
#include "programs.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <ostream>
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

void PrintTo(Buffering buffering, std::ostream* out)
{
    *out << (buffering == Buffering::Usual ? "UsualBuffering" : "NoRoomForABuffer");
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
    EXPECT_EQ(result.out, read_file(program.fixture()));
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

// The environment a case gives the program.
enum class Environment {
    Own,          // the test's own
    Empty,        // no variable at all
    GermanLocale, // a German locale that the C library is sure to know
};

// A German locale, built with the tests so that they do not depend on which
// locales the machine has: its decimal mark is a comma, and the C library's
// messages for it are German (Debian's locales package brings them along).
std::vector<std::string> german_locale_environment()
{
    return {"LOCPATH=" + test_file("locale"), "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"};
}

// Makes sure the German locale is real to the C library that the programs
// run with: otherwise a case that uses it would prove nothing.
void expect_comma_and_german_messages()
{
    RunOptions options;
    options.environment = german_locale_environment();
    const RunResult probe = run_program(test_file("locale_probe"), options);
    ASSERT_EQ(probe.exit_status, 0) << "the C library cannot load the locale built in " << test_file("locale")
                                    << ": " << probe.out;
    const std::size_t end_of_mark = probe.out.find('\n');
    EXPECT_EQ(probe.out.substr(0, end_of_mark), ",");
    EXPECT_NE(probe.out.substr(end_of_mark + 1), "No space left on device\n")
        << "the C library's German messages are missing: apt-get install locales";
}

// Sets the environment that a case asks for.
void set_environment(RunOptions& options, Environment environment)
{
    switch (environment) {
    case Environment::Own: break;
    case Environment::Empty: options.environment = std::vector<std::string>{}; break;
    case Environment::GermanLocale:
        expect_comma_and_german_messages();
        options.environment = german_locale_environment();
        break;
    }
}

// What a case puts around the program; whatever a row does not name is as
// the test itself has it.
struct Surroundings {
    const char* name;
    std::vector<std::string> arguments{};
    std::string standard_input{};         // written to a pipe, then closed
    bool standard_input_left_open{false}; // a pipe never written or closed
    Environment environment{Environment::Own};
    const char* working_directory{""};
};

std::string case_name(const Surroundings& around)
{
    return around.name;
}

void PrintTo(const Surroundings& around, std::ostream* out)
{
    *out << around.name;
}

const Surroundings surroundings[] = {
    {.name = "OddArguments", .arguments = {"--help", "-", "", "%s%n%d%%", "200", "-o", "/dev/null"}},
    {.name = "OneNumberArgument", .arguments = {"100"}},
    // The options a usage or version text would answer to, each alone.
    {.name = "LoneHelp", .arguments = {"--help"}},
    {.name = "LoneVersion", .arguments = {"--version"}},
    {.name = "LoneH", .arguments = {"-h"}},
    {.name = "DataOnStandardInput", .standard_input = "100\n-40\n%s%n\n"},
    // Nothing comes and nothing ends it: a program that reads it waits for ever.
    {.name = "StandardInputOpenAndSilent", .standard_input_left_open = true},
    {.name = "EmptyEnvironment", .environment = Environment::Empty},
    {.name = "CommaDecimalLocale", .environment = Environment::GermanLocale},
    {.name = "OtherWorkingDirectory", .working_directory = "/"},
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
    set_environment(options, around.environment);
    const RunResult result = run_program(program.path(), options);
    EXPECT_FALSE(result.timed_out) << "still running after " << time_limit(options).count() << " ms";
    EXPECT_EQ(result.out, read_file(program.fixture()));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(, Ignores, ::testing::Combine(both_programs, ::testing::ValuesIn(surroundings)),
                         program_and_case_name<Surroundings>);

// A write that fails, and what the program must say of it on standard error:
// "NAME: write error: " and the system's text for the error.
struct WriteFailure {
    const char* name;
    StdoutKind kind;
    const char* message;
    Sigpipe sigpipe{Sigpipe::Default};
    bool close_of_stdout_fails{false};
    bool stderr_on_full_device{false}; // then nothing can be said, and the status alone tells
    Environment environment{Environment::Own};
};

std::string case_name(const WriteFailure& failure)
{
    return failure.name;
}

void PrintTo(const WriteFailure& failure, std::ostream* out)
{
    *out << failure.name;
}

const WriteFailure write_failures[] = {
    {.name = "FullDevice", .kind = StdoutKind::FullDevice, .message = "No space left on device"},
    {.name = "Closed", .kind = StdoutKind::Closed, .message = "Bad file descriptor"},
    // Where SIGPIPE cannot end the program, the write fails with EPIPE.
    {.name = "BrokenPipeSigpipeIgnored",
     .kind = StdoutKind::BrokenPipe,
     .message = "Broken pipe",
     .sigpipe = Sigpipe::Ignored},
    {.name = "BrokenPipeSigpipeBlocked",
     .kind = StdoutKind::BrokenPipe,
     .message = "Broken pipe",
     .sigpipe = Sigpipe::Blocked},
    {.name = "HungUpTerminal", .kind = StdoutKind::HungUpTerminal, .message = "Input/output error"},
    {.name = "FullNonBlockingPipe",
     .kind = StdoutKind::FullNonBlockingPipe,
     .message = "Resource temporarily unavailable"},
#if !RUNS_UNDER_EMULATOR
    // Every write succeeds; the error comes only when the pipe is closed.
    // The emulator refuses the seccomp filter that makes it.
    {.name = "ErrorAtClose",
     .kind = StdoutKind::Pipe,
     .message = "Input/output error",
     .close_of_stdout_fails = true},
#endif
    {.name = "StdoutAndStderrOnFullDevice",
     .kind = StdoutKind::FullDevice,
     .message = "No space left on device",
     .stderr_on_full_device = true},
    // The message is the programs' own, in English, whatever the locale.
    {.name = "FullDeviceUnderGermanLocale",
     .kind = StdoutKind::FullDevice,
     .message = "No space left on device",
     .environment = Environment::GermanLocale},
};

using ProgramFailureAndBuffering = std::tuple<Program, WriteFailure, Buffering>;

class WriteError : public ::testing::TestWithParam<ProgramFailureAndBuffering> {};

TEST_P(WriteError, IsReportedWithFailingStatus)
{
    const auto& [program, failure, buffering] = GetParam();
    RunOptions options;
    options.stdout_kind = failure.kind;
    options.sigpipe = failure.sigpipe;
    options.stderr_on_full_device = failure.stderr_on_full_device;
    options.close_of_stdout_fails = failure.close_of_stdout_fails;
    set_buffering(options, program, buffering);
    set_environment(options, failure.environment);
    const RunResult result = run_program(program.path(), options);
    if (!failure.stderr_on_full_device) {
        EXPECT_EQ(result.err, std::string(program.name) + ": write error: " + failure.message + "\n");
    }
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
}

INSTANTIATE_TEST_SUITE_P(, WriteError,
                         ::testing::Combine(both_programs, ::testing::ValuesIn(write_failures),
                                            ::testing::ValuesIn(bufferings)),
                         program_case_and_buffering_name<WriteFailure>);

// A pipe whose reader has gone, with SIGPIPE as a shell leaves it for the
// commands it starts: the signal ends the program at its first write, as it
// ends every other program of a pipeline whose reader has gone, and nothing
// is said.
class ReaderGone : public ::testing::TestWithParam<std::tuple<Program, Buffering>> {};

TEST_P(ReaderGone, SigpipeAsAShellLeavesItEndsTheProgramSilently)
{
    const auto& [program, buffering] = GetParam();
    RunOptions options;
    options.stdout_kind = StdoutKind::BrokenPipe;
    options.sigpipe = Sigpipe::Default;
    set_buffering(options, program, buffering);
    const RunResult result = run_program(program.path(), options);
    EXPECT_EQ(result.signal, SIGPIPE);
    EXPECT_EQ(result.err, "");
}

std::string
program_and_buffering_name(const ::testing::TestParamInfo<std::tuple<Program, Buffering>>& case_info)
{
    return std::string(std::get<0>(case_info.param).name) + case_name(std::get<1>(case_info.param));
}

INSTANTIATE_TEST_SUITE_P(, ReaderGone, ::testing::Combine(both_programs, ::testing::ValuesIn(bufferings)),
                         program_and_buffering_name);

// A disk or quota that fills inside the table: what fits is written, in
// order, and the program still reports the rest as lost.
TEST(WriteErrorInsideTheTable, FileSizeLimitOf200Bytes)
{
    RunOptions options;
    options.stdout_kind = StdoutKind::File;
    options.file_size_limit = 200;
    const RunResult result = run_program(scalechart.path(), options);
    EXPECT_EQ(result.out, read_file(scalechart.fixture()).substr(0, 200));
    EXPECT_EQ(result.err, "scalechart: write error: File too large\n");
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
}

} // namespace
