/*
 * Runs the command-line mode first. When no command-line result is given, it starts the GUI with
 * the album model and settings and shows any error from start-up after the window is visible.
 */
#include "AlbumManager.h"
#include "CommandLine.h"
#include "ErrorHandler.h"
#include "appDefine.h"
#include "mainUnit.h"

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv)
{
    TConsole console{std::cin, std::cout, std::cerr, ::isatty(STDIN_FILENO) != 0, ::isatty(STDERR_FILENO) != 0};
    // A returned status means the command line handled the run, and the program exits with it
    // without creating the GUI.
    if (const auto status = RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), console))
        return *status;

    TAlbumManager albums;
    TApplicationInfo applicationInfo;
    TPictavoApplication application(argc, argv);
    TMainForm mainForm(albums, applicationInfo);
    mainForm.CenterOnScreen();
    mainForm.show();
    // Shown after show(), so the message box has a visible window beneath it.
    if (!mainForm.StartupError().empty())
        ShowErrorMessage(mainForm.StartupError());
    return application.exec();
}
