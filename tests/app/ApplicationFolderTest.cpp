/*
 * Runs the built program as a child process through a shell and checks what its about command
 * prints. One test copies the executable into a temporary folder and puts a config.ini beside it
 * and a different one in the working folder. The other test runs the program in the build folder
 * from the root folder. Only stdout is captured, so nothing the program writes to stderr reaches
 * the assertions.
 */
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Returns whatever the command wrote to stdout, or an empty string when the pipe cannot be opened.
// The exit status from pclose is dropped, so callers judge a run only by its text.
std::string RunAndCapture(const std::string& command)
{
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), read);
    ::pclose(pipe);
    return output;
}

} // namespace

// The program finds its data beside its executable, whatever the working folder.
TEST(ApplicationFolder, ResourcesResolveAgainstTheExecutableNotTheWorkingFolder)
{
    const TTempFolder folder;
    const fs::path root = folder.Path();
    fs::create_directories(root / "app");
    fs::create_directories(root / "elsewhere");
    // Only the executable is copied, so the config.ini written next to it is the one beside the
    // program.
    fs::copy_file(fs::path(PICTAVO_BUILD_DIR) / "pictavo", root / "app" / "pictavo");
    std::ofstream(root / "app" / "config.ini") << "[ApplicationInfo]\nHomepage=http://beside-the-program/\n";
    std::ofstream(root / "elsewhere" / "config.ini") << "[ApplicationInfo]\nHomepage=http://working-folder/\n";

    const std::string output =
        RunAndCapture("cd '" + (root / "elsewhere").string() + "' && ../app/pictavo about");

    EXPECT_NE(output.find("Home page: http://beside-the-program/"), std::string::npos) << output;
    // The trailing slash and newline pin the exact folder form the program prints.
    EXPECT_NE(output.find("Application folder: " + (root / "app").string() + "/\n"), std::string::npos) << output;
}

TEST(ApplicationFolder, TheBuiltProgramHasItsDataBesideIt)
{
    const std::string output = RunAndCapture("cd / && '" PICTAVO_BUILD_DIR "/pictavo' about");
    EXPECT_NE(output.find("Help: "), std::string::npos) << output;
    EXPECT_TRUE(fs::exists(fs::path(PICTAVO_BUILD_DIR) / "config.ini"));
    EXPECT_TRUE(fs::is_directory(fs::path(PICTAVO_BUILD_DIR) / "projects"));
}
