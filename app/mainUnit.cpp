#include "mainUnit.h"

#include "AppFolder.h"
#include "Settings.h"

#include <QScreen>

TMainForm::TMainForm(TAlbumManager& albums, TApplicationInfo& applicationInfo, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), albums_(albums), applicationInfo_(applicationInfo)
{
    setWindowTitle(QString::fromUtf8(ApplicationTitle));
    setFixedSize(800, 498);
    LoadSettings();
}

void TMainForm::LoadSettings()
{
    applicationInfo_ = ReadApplicationInfo(ApplicationFolder() + ResourcePath::ConfigIni);
}

void TMainForm::CenterOnScreen()
{
    if (const QScreen* screen = this->screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}
