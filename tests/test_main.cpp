// The test programs' main. GoogleTest takes settings from the environment as
// well as from its options (GTEST_FILTER, GTEST_OUTPUT, GTEST_TOTAL_SHARDS and
// the rest of GTEST_*, and the names of Bazel's test protocol), and reads them
// before main; the dynamic loader (LD_*) and qemu-user (QEMU_*) read theirs
// before that. Set in a shell for work of its own, they would change which
// cases run, where reports go, or what the programs do: where one is set, the
// test program starts again without them.
#include "run_program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

int main(int argc, char** argv)
{
    std::vector<std::string> names;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view name = std::string_view(*entry).substr(0, std::string_view(*entry).find('='));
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
