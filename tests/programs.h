// The two programs as the tests know them, and how a table's cases are named.
#pragma once

#include "test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <tuple>

// Whether the cases judge only the programs of the folder that
// TESTED_PROGRAM_DIR names (those of PROGRAM_DIR, or the .deb's), or else
// the build's own: each executable links one definition.
extern const bool tested_program_dir_required;

struct Program {
    const char* name;

    // The program that the tests start: the one in the folder that the
    // environment's TESTED_PROGRAM_DIR names, when it names one (ctest does,
    // for installed programs and for those of the .deb), else the one this
    // build made beside the tests. The cases
    // built for such a folder judge its programs or none: without the
    // variable they fail.
    std::string path() const
    {
        const char* const dir = std::getenv("TESTED_PROGRAM_DIR");
        if (dir != nullptr && *dir != '\0') {
            return std::string(dir) + "/" + name;
        }
        if (tested_program_dir_required) {
            ADD_FAILURE() << "this case judges installed or packaged programs, and no "
                             "TESTED_PROGRAM_DIR names their folder";
            return std::string("/nonexistent/") + name;
        }
        return test_file("../" + std::string(name) + "/" + name);
    }

    // The bytes it must write, written by hand; the build copies them beside the tests.
    std::string fixture() const { return test_file("fixtures/" + std::string(name) + ".out"); }
};

// A failing case shows its parameters by the names its test is named after,
// not by their bytes.
inline void PrintTo(const Program& program, std::ostream* out)
{
    *out << program.name;
}

inline const Program scalechart{"scalechart"};
inline const Program greetline{"greetline"};
inline const auto both_programs = ::testing::Values(scalechart, greetline);

inline std::string case_name(StdoutKind kind)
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

inline void PrintTo(StdoutKind kind, std::ostream* out)
{
    *out << case_name(kind);
}

// Every table pairs a program with a case: the test is named after both.
template <typename Case>
std::string program_and_case_name(const ::testing::TestParamInfo<std::tuple<Program, Case>>& info)
{
    return std::string(std::get<0>(info.param).name) + "_" + case_name(std::get<1>(info.param));
}
