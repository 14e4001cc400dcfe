// What the two programs write, whatever surrounds them, and how they fail.
// The expected bytes are the fixture files, written by hand.
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

struct Program {
    const char* name;
    const char* path;
    const char* fixture;
};

const Program scalechart{"scalechart", SCALECHART_PATH, FIXTURE_DIR "/scalechart.out"};
const Program greetline{"greetline", GREETLINE_PATH, FIXTURE_DIR "/greetline.out"};
const auto both_programs = ::testing::Values(scalechart, greetline);

std::string case_name(StdoutKind kind)
{
    switch (kind) {
    case StdoutKind::Pipe: return "Pipe";
    case StdoutKind::File: return "File";
    case StdoutKind::Terminal: return "Terminal";
    case StdoutKind::FullDevice: return "FullDevice";
    case StdoutKind::Closed: return "Closed";
    case StdoutKind::BrokenPipe: return "BrokenPipe";
    case StdoutKind::HungUpTerminal: return "HungUpTerminal";
    case StdoutKind::FullNonBlockingPipe: return "FullNonBlockingPipe";
    }
    return "Unknown";
}

// The fixtures stand for the programs' output, so check them against what is
// known of that output independently of any run: sizes, lines, sample rows.
TEST(Fixtures, TableHasItsDescribedShape)
{
    const std::string table = read_file(scalechart.fixture);
    EXPECT_EQ(table.size(), 334U);
    EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 23);
    EXPECT_EQ(table.find('\r'), std::string::npos);
    // One empty line after the heading, then the first row: 0 degrees.
    EXPECT_EQ(table.rfind("Celsius to Fahrenheit conversion table\n\n     0  32.00\n", 0), 0U);
    for (const char* row :
         {"\n    10  50.00\n", "\n    50 122.00\n", "\n   100 212.00\n", "\n   150 302.00\n"}) {
        EXPECT_NE(table.find(row), std::string::npos) << row;
    }
    // The upper bound is inclusive, and nothing follows it.
    EXPECT_TRUE(ends_with(table, "\n   200 392.00\n"));
}

TEST(Fixtures, GreetingEndsInQWithoutLineBreak)
{
    const std::string greeting = read_file(greetline.fixture);
    EXPECT_EQ(greeting.size(), 13U);
    EXPECT_EQ(greeting.rfind("Hello world!", 0), 0U);
    EXPECT_TRUE(ends_with(greeting, "!q"));
}

// Every table below pairs a program with a case: the test is named after both.
template <typename Case>
std::string program_and_case_name(const ::testing::TestParamInfo<std::tuple<Program, Case>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + case_name(std::get<1>(info.param));
}

using ProgramAndKind = std::tuple<Program, StdoutKind>;

class SameBytes : public ::testing::TestWithParam<ProgramAndKind> {};

TEST_P(SameBytes, OnEveryKindOfStdout)
{
    const auto& [program, kind] = GetParam();
    RunOptions options;
    options.stdout_kind = kind;
    const RunResult result = run_program(program.path, options);
    EXPECT_EQ(result.out, read_file(program.fixture));
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 0);
}

INSTANTIATE_TEST_SUITE_P(, SameBytes,
                         ::testing::Combine(both_programs,
                                            ::testing::Values(StdoutKind::Pipe, StdoutKind::File,
                                                              StdoutKind::Terminal)),
                         program_and_case_name<StdoutKind>);

// A locale whose decimal mark is a comma, built for the one test that needs it
// so that the test does not depend on which locales the machine has installed.
class CommaLocale {
public:
    CommaLocale()
    {
        std::string pattern = std::string(TEST_WORK_DIR) + "/locale-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp " << pattern;
            return;
        }
        dir_ = pattern;
        command_output("localedef -i de_DE -f UTF-8 '" + dir_ + "/de_DE.UTF-8' 2>&1");
    }
    CommaLocale(const CommaLocale&) = delete;
    CommaLocale& operator=(const CommaLocale&) = delete;
    ~CommaLocale()
    {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

struct Surroundings {
    const char* name;
    std::vector<std::string> arguments;
    std::string standard_input;
    bool empty_environment;
    bool comma_locale;
    const char* working_directory;
};

std::string case_name(const Surroundings& around)
{
    return around.name;
}

const Surroundings surroundings[] = {
    {"OddArguments", {"--help", "-", "", "%s%n%d%%", "200", "-o", "/dev/null"}, "", false, false, ""},
    {"OneNumberArgument", {"100"}, "", false, false, ""},
    {"DataOnStandardInput", {}, "100\n-40\n%s%n\n", false, false, ""},
    {"EmptyEnvironment", {}, "", true, false, ""},
    {"CommaDecimalLocale", {}, "", false, true, ""},
    {"OtherWorkingDirectory", {}, "", false, false, "/"},
};

using ProgramAndSurroundings = std::tuple<Program, Surroundings>;

class Ignores : public ::testing::TestWithParam<ProgramAndSurroundings> {};

TEST_P(Ignores, WhatSurroundsIt)
{
    const auto& [program, around] = GetParam();
    RunOptions options;
    options.arguments = around.arguments;
    options.standard_input = around.standard_input;
    options.working_directory = around.working_directory;
    if (around.empty_environment) {
        options.environment = std::vector<std::string>{};
    }
    std::optional<CommaLocale> locale;
    if (around.comma_locale) {
        const std::string locpath = "LOCPATH=" + locale.emplace().dir();
        // Make sure the locale is real: otherwise this case would prove nothing.
        ASSERT_EQ(command_output(locpath + " LC_ALL=de_DE.UTF-8 locale decimal_point"), ",\n");
        options.environment = std::vector<std::string>{locpath, "LANG=de_DE.UTF-8", "LC_ALL=de_DE.UTF-8"};
    }
    const RunResult result = run_program(program.path, options);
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
};

std::string case_name(const WriteFailure& failure)
{
    return failure.name;
}

using ProgramAndFailure = std::tuple<Program, WriteFailure>;

class WriteError : public ::testing::TestWithParam<ProgramAndFailure> {};

TEST_P(WriteError, IsReportedWithFailingStatus)
{
    const auto& [program, failure] = GetParam();
    RunOptions options;
    options.stdout_kind = failure.kind;
    options.stderr_on_full_device = failure.message == nullptr;
    options.close_of_stdout_fails = failure.close_of_stdout_fails;
    const RunResult result = run_program(program.path, options);
    if (failure.message != nullptr) {
        EXPECT_EQ(result.err, std::string(program.name) + ": write error: " + failure.message + "\n");
    }
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    , WriteError,
    ::testing::Combine(
        both_programs,
        ::testing::Values(
            WriteFailure{"FullDevice", StdoutKind::FullDevice, "No space left on device", false},
            WriteFailure{"Closed", StdoutKind::Closed, "Bad file descriptor", false},
            WriteFailure{"BrokenPipe", StdoutKind::BrokenPipe, "Broken pipe", false},
            WriteFailure{"HungUpTerminal", StdoutKind::HungUpTerminal, "Input/output error", false},
            WriteFailure{"FullNonBlockingPipe", StdoutKind::FullNonBlockingPipe,
                         "Resource temporarily unavailable", false},
            // Every write succeeds; the error comes only when the pipe is closed.
            WriteFailure{"ErrorAtClose", StdoutKind::Pipe, "Input/output error", true},
            // Nowhere to say it: the status alone tells.
            WriteFailure{"StdoutAndStderrOnFullDevice", StdoutKind::FullDevice, nullptr, false})),
    program_and_case_name<WriteFailure>);

// A disk or quota that fills inside the table: what fits is written, in
// order, and the program still reports the rest as lost.
TEST(WriteErrorInsideTheTable, FileSizeLimitOf200Bytes)
{
    RunOptions options;
    options.stdout_kind = StdoutKind::File;
    options.file_size_limit = 200;
    const RunResult result = run_program(scalechart.path, options);
    EXPECT_EQ(result.out, read_file(scalechart.fixture).substr(0, 200));
    EXPECT_EQ(result.err, "scalechart: write error: File too large\n");
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
}

} // namespace
