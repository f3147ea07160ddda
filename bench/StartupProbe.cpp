// One start of a window, timed from outside by StartupBench: the process
// starts, opens its window, paints it once and exits.
//
//   pictavo_startup_probe window   the program's main window, started as main() starts it
//   pictavo_startup_probe floor    an empty Qt window with one 800 x 498 picture
//
// Both run on the platform Qt is given (the benchmark sets offscreen) and lie
// next to the program, so the main window reads the shipped theme and settings.
#include "AlbumManager.h"
#include "ErrorHandler.h"
#include "Image.h"
#include "appDefine.h"
#include "mainUnit.h"

#include <QWidget>

#include <cstring>

namespace {

// Shown and painted once, as the person first sees it.
int ShowOnce(QWidget& window)
{
    window.show();
    QCoreApplication::processEvents();
    window.repaint();
    return window.isVisible() ? 0 : 1;
}

int StartMainWindow()
{
    TAlbumManager albums;
    TApplicationInfo applicationInfo;
    TMainForm mainForm(albums, applicationInfo);
    mainForm.CenterOnScreen();
    return ShowOnce(mainForm);
}

int StartFloorWindow()
{
    QWidget window;
    window.setFixedSize(800, 498);
    TImage picture(&window);
    picture.setGeometry(0, 0, 800, 498);
    picture.setPicture(QPixmap(QStringLiteral(":/skin/background.png")));
    return ShowOnce(window);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    TPictavoApplication application(argc, argv);
    if (std::strcmp(argv[1], "window") == 0)
        return StartMainWindow();
    if (std::strcmp(argv[1], "floor") == 0)
        return StartFloorWindow();
    return 2;
}
