// What the built programs load: the C library and nothing else, since every
// further library would add to the start-up that is nearly all they cost.
#include "run_program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Built {
    const char* name;
    const char* program;
};

std::string name_of(const ::testing::TestParamInfo<Built>& case_info)
{
    return case_info.param.name;
}

class LinkHygiene : public ::testing::TestWithParam<Built> {};

TEST_P(LinkHygiene, NeedsOnlyTheCLibrary)
{
    std::vector<std::string> needed;
    for (const std::string& line : readelf_lines("-d", GetParam().program)) {
        const auto marker = line.find("(NEEDED)");
        if (marker != std::string::npos) {
            const auto begin = line.find('[', marker);
            const auto end = line.find(']', begin);
            needed.push_back(line.substr(begin + 1, end - begin - 1));
        }
    }
    EXPECT_EQ(needed, std::vector<std::string>{"libc.so.6"});
}

INSTANTIATE_TEST_SUITE_P(, LinkHygiene,
                         ::testing::Values(Built{"scalechart", SCALECHART_PATH},
                                           Built{"greetline", GREETLINE_PATH}),
                         name_of);

} // namespace
