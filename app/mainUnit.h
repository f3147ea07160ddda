#pragma once

#include "AlbumManager.h"
#include "appDefine.h"

#include <QWidget>

// The program's only working window: frameless, 800 x 498, skinned.
class TMainForm : public QWidget {
    Q_OBJECT
public:
    TMainForm(TAlbumManager& albums, TApplicationInfo& applicationInfo, QWidget* parent = nullptr);

    // Reads config.ini of the application folder into the settings record.
    void LoadSettings();
    // Places the window in the middle of the screen it is on.
    void CenterOnScreen();

private:
    TAlbumManager& albums_;
    TApplicationInfo& applicationInfo_;
};
