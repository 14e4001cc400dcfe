// A write that fails in the middle of a terminal run while the writes after
// it succeed, made with strace's fault injection: the stream's error flag is
// then all that remembers it.
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace {

TEST(WriteErrorInsideTheTable, FifthTerminalWriteFails)
{
    ASSERT_EQ(::access(STRACE_PATH, X_OK), 0) << "this test needs strace: sudo apt-get install strace";
    RunOptions options;
    options.stdout_kind = StdoutKind::Terminal;
    // On a terminal each line is a write of its own: the fifth falls inside
    // the table's first rows.
    options.wrapper = {STRACE_PATH, "-qq",         "-o", "/dev/null",
                       "-e",        "trace=write", "-e", "inject=write:error=EIO:when=5"};
    const RunResult result = run_program(SCALECHART_PATH, options);
    EXPECT_EQ(result.err, "scalechart: write error: Input/output error\n");
    EXPECT_EQ(result.signal, 0);
    EXPECT_EQ(result.exit_status, 1);
    // The rows after the failed one are still written, to the last.
    EXPECT_TRUE(ends_with(result.out, "\n   190 374.00\n   200 392.00\n")) << result.out;
}

} // namespace
