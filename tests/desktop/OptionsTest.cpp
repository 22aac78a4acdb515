/*
 * Runs the real program through the shell with various options and checks its exit code and
 * everything it printed.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "base/Files.h"
#include "support/platform/Paths.h"

namespace {

using testing::HasSubstr;

struct Outcome {
    int exitCode = 0;
    std::string output;
};

Outcome runProgram(const std::string& arguments) {
    const support::TemporaryFolder folder;
    const std::string outputPath = folder.path() + "output";
    // The data home points into the temporary folder, so a run leaves the user's own data alone.
    // The arguments stay unquoted so that the shell splits them. Errors are redirected after the
    // output, so both land in the file.
    const std::string command = "XDG_DATA_HOME='" + folder.path() + "' '" + support::programFolder() + "sorvane' " +
                                arguments + " >'" + outputPath + "' 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. An end by signal becomes -1, which no
    // test here expects.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, base::readFile(outputPath).value_or("")};
}

TEST(DesktopOptions, HelpNamesEveryOption) {
    const Outcome outcome = runProgram("--help");
    EXPECT_EQ(outcome.exitCode, 0);
    EXPECT_THAT(outcome.output,
                testing::AllOf(HasSubstr("--assets DIR"), HasSubstr("--data DIR"), HasSubstr("--size WxH")));
}

TEST(DesktopOptions, AMistakeGivesOneLineAndAFailure) {
    // In the case with two --assets the first folder exists, so the complaint must come from the
    // second. Nothing can be made below /dev/null, as it is no folder.
    const std::pair<const char*, const char*> mistakes[] = {
        {"--frobnicate", "--frobnicate"},
        {"--size", "--size"},
        {"--language zh", "--language"},
        {"--server 127.0.0.1:80", "http://"},
        {"--size 800", "WIDTHxHEIGHT"},
        {"--size 800x-600", "WIDTHxHEIGHT"},
        {"--size 800x600x2", "WIDTHxHEIGHT"},
        {"--assets / --assets /no/such/folder", "/no/such/folder does not exist"},
        {"--data /dev/null/data", "cannot be made"},
    };
    for (const auto& [arguments, complaint] : mistakes) {
        const Outcome outcome = runProgram(arguments);
        EXPECT_EQ(outcome.exitCode, 1) << arguments;
        EXPECT_THAT(outcome.output, HasSubstr(complaint));
        EXPECT_EQ(std::count(outcome.output.begin(), outcome.output.end(), '\n'), 1) << outcome.output;
    }
}

}  // namespace
