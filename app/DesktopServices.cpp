#include "DesktopServices.h"

#include "CommonFunc.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <QWindow>

std::string TDesktopServices::ChooseFolder(QWidget* owner, const std::string& title)
{
    return BrowseForFolder(owner, title, {}, {});
}

void TDesktopServices::OpenDocument(const std::string& fileName)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(fileName)));
}

void TDesktopServices::StartWindowMove(QWidget* window)
{
    if (QWindow* handle = window->windowHandle())
        handle->startSystemMove();
}
