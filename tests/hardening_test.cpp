// The protections that a hardened build of ours leaves in the programs, read
// back with readelf. Only what this build was asked to add is compiled in.
#include "run_program.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Built {
    const char* name;
    const char* program;
    const char* object; // the program's compiled source, before linking
};

const auto both_programs = ::testing::Values(Built{"scalechart", SCALECHART_PATH, SCALECHART_OBJECT},
                                             Built{"greetline", GREETLINE_PATH, GREETLINE_OBJECT});

std::string name_of(const ::testing::TestParamInfo<Built>& case_info)
{
    return case_info.param.name;
}

std::vector<std::string> words(const std::string& line)
{
    std::istringstream stream(line);
    std::vector<std::string> result;
    for (std::string word; stream >> word;) {
        result.push_back(word);
    }
    return result;
}

// The line of readelf's output that holds the marker, or "" when none does.
std::string line_with(const std::vector<std::string>& lines, const std::string& marker)
{
    for (const std::string& line : lines) {
        if (line.find(marker) != std::string::npos) {
            return line;
        }
    }
    return "";
}

class Hardening : public ::testing::TestWithParam<Built> {};

TEST_P(Hardening, IsPositionIndependent)
{
    EXPECT_NE(line_with(readelf_lines("-h", GetParam().program), "Type:").find("DYN"), std::string::npos);
    EXPECT_NE(line_with(readelf_lines("-d", GetParam().program), "(FLAGS_1)").find(" PIE"),
              std::string::npos);
}

TEST_P(Hardening, HasReadOnlyRelocationsBoundAtStart)
{
    EXPECT_NE(line_with(readelf_lines("-l", GetParam().program), "GNU_RELRO"), "");
    const std::vector<std::string> dynamic = readelf_lines("-d", GetParam().program);
    EXPECT_NE(line_with(dynamic, "(FLAGS)").find("BIND_NOW"), std::string::npos);
    EXPECT_NE(line_with(dynamic, "(FLAGS_1)").find(" NOW"), std::string::npos);
}

TEST_P(Hardening, HasNoExecutableStack)
{
    // GNU_STACK Offset VirtAddr PhysAddr FileSiz MemSiz Flags Align
    const std::vector<std::string> fields =
        words(line_with(readelf_lines("-l", GetParam().program), "GNU_STACK"));
    ASSERT_EQ(fields.size(), 8U) << "no GNU_STACK header";
    EXPECT_EQ(fields[6], "RW");
}

#if PROTECTS_CONTROL_FLOW
TEST_P(Hardening, IsBuiltForControlFlowProtection)
{
    // The C library's start-up files carry no such note, so the linked program
    // loses it; the program's own object shows what the compiler was told.
    EXPECT_NE(line_with(readelf_lines("-n", GetParam().object), "x86 feature:").find("IBT, SHSTK"),
              std::string::npos);
}
#endif

#if CALLS_CHECKED_PRINTF
// The names of the dynamic symbols, without their version suffixes.
std::set<std::string> dynamic_symbols(const std::string& path)
{
    std::set<std::string> names;
    for (const std::string& line : readelf_lines("--dyn-syms", path)) {
        const std::vector<std::string> fields = words(line);
        // Num: Value Size Type Bind Vis Ndx Name@Version (VersionIndex)
        if (fields.size() >= 8 && fields[0].back() == ':') {
            names.insert(fields[7].substr(0, fields[7].find('@')));
        }
    }
    return names;
}

TEST_P(Hardening, CallsTheCheckedPrintf)
{
    const std::set<std::string> symbols = dynamic_symbols(GetParam().program);
    EXPECT_EQ(symbols.count("__printf_chk"), 1U);
    EXPECT_EQ(symbols.count("__fprintf_chk"), 1U);
    EXPECT_EQ(symbols.count("printf"), 0U);
    EXPECT_EQ(symbols.count("fprintf"), 0U);
}
#endif

INSTANTIATE_TEST_SUITE_P(, Hardening, both_programs, name_of);

} // namespace
