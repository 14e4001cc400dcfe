// What strace sees of the programs' writes: one that fails in the middle of a
// terminal run while the writes after it succeed, and how many write(2) calls
// a whole run makes into a pipe or a file.
#include "programs.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>

namespace {

void expect_strace()
{
    ASSERT_EQ(::access(STRACE_PATH, X_OK), 0) << "this test needs strace: sudo apt-get install strace";
}

TEST(WriteErrorInsideTheTable, FifthTerminalWriteFails)
{
    expect_strace();
    RunOptions options;
    options.stdout_kind = StdoutKind::Terminal;
    // On a terminal each line is a write of its own: the fifth falls inside
    // the table's first rows.
    options.wrapper = {STRACE_PATH, "-qq",         "-o", "/dev/null",
                       "-e",        "trace=write", "-e", "inject=write:error=EIO:when=5"};
    const RunResult result = run_program(scalechart.path(), options);
    EXPECT_EQ(result.err, "scalechart: write error: Input/output error\n");
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
    // The rows after the failed one are still written, to the last two.
    const std::string table = read_file(scalechart.fixture());
    const std::string last_rows = table.substr(table.rfind('\n', table.rfind('\n', table.size() - 2) - 1));
    EXPECT_TRUE(ends_with(result.out, last_rows)) << result.out;
}

class OneWrite : public ::testing::TestWithParam<std::tuple<Program, StdoutKind>> {};

// The whole output in one write(2): runs that share a pipe or a file then
// never interleave their lines, since the output is far below PIPE_BUF.
TEST_P(OneWrite, IntoAPipeOrAFile)
{
    expect_strace();
    const auto& [program, kind] = GetParam();
    std::string trace = test_file("trace-XXXXXX");
    const int trace_fd = ::mkstemp(trace.data());
    ASSERT_GE(trace_fd, 0) << trace;
    ::close(trace_fd);
    RunOptions options;
    options.stdout_kind = kind;
    options.wrapper = {STRACE_PATH, "-qq", "-o", trace, "-e", "trace=write"};
    const RunResult result = run_program(program.path(), options);
    EXPECT_EQ(result.out, read_file(program.fixture()));
    EXPECT_EQ(result.exit_status, 0);
    // One line a call: write(1, "...", COUNT) = COUNT
    const std::string traced = read_file(trace);
    ::unlink(trace.c_str());
    std::istringstream calls(traced);
    int writes_to_stdout = 0;
    for (std::string line; std::getline(calls, line);) {
        writes_to_stdout += line.rfind("write(1, ", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(writes_to_stdout, 1) << "the trace that was counted:\n" << traced;
}

INSTANTIATE_TEST_SUITE_P(, OneWrite,
                         ::testing::Combine(both_programs,
                                            ::testing::Values(StdoutKind::Pipe, StdoutKind::File)),
                         program_and_case_name<StdoutKind>);

} // namespace
