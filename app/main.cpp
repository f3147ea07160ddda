#include "AlbumManager.h"
#include "CommandLine.h"
#include "ErrorHandler.h"
#include "appDefine.h"
#include "mainUnit.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (const auto status = RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr))
        return *status;

    TAlbumManager albums;
    TApplicationInfo applicationInfo;
    TPictavoApplication application(argc, argv);
    TMainForm mainForm(albums, applicationInfo);
    mainForm.CenterOnScreen();
    mainForm.show();
    return application.exec();
}
