// The fixtures stand for the programs' output, so check them against what is
// known of that output independently of any run: sizes, lines, sample rows.
#include "programs.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

TEST(Fixtures, TableHasItsDescribedShape)
{
    const std::string table = read_file(scalechart.fixture());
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
    const std::string greeting = read_file(greetline.fixture());
    EXPECT_EQ(greeting.size(), 13U);
    EXPECT_EQ(greeting.rfind("Hello world!", 0), 0U);
    EXPECT_TRUE(ends_with(greeting, "!q"));
}

} // namespace
