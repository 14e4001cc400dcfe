// What the built programs load: the C library and nothing else, since every
// further library would add to the start-up that is nearly all they cost.
// C_LIBRARY is its name, as the toolchain gives it.
#include "programs.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string name_of(const ::testing::TestParamInfo<Program>& case_info)
{
    return case_info.param.name;
}

class LinkHygiene : public ::testing::TestWithParam<Program> {};

TEST_P(LinkHygiene, NeedsOnlyTheCLibrary)
{
    std::vector<std::string> needed;
    for (const std::string& line : readelf_lines("-d", GetParam().path())) {
        const auto marker = line.find("(NEEDED)");
        if (marker != std::string::npos) {
            const auto begin = line.find('[', marker);
            const auto end = line.find(']', begin);
            needed.push_back(line.substr(begin + 1, end - begin - 1));
        }
    }
    EXPECT_EQ(needed, std::vector<std::string>{C_LIBRARY});
}

INSTANTIATE_TEST_SUITE_P(, LinkHygiene, both_programs, name_of);

} // namespace
