#pragma once

#include "AlbumManager.h"
#include "Bitmap.h"
#include "DesktopServices.h"
#include "Glass.h"
#include "Image.h"
#include "JpegCodec.h"
#include "MouseEffectImage.h"
#include "PhotoThumbPanel.h"
#include "TFlatButtonUnit.h"
#include "TFlatCheckBoxUnit.h"
#include "TFlatEditUnit.h"
#include "TFlatMemoUnit.h"
#include "TwoStatesPicButton.h"
#include "appDefine.h"
#include "AlbumsPage.h"
#include "BuildPage.h"
#include "ThemesPage.h"
#include "mainUnit.h"

#include <QCalendarWidget>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

// The desktop as a test sees it: folder, picture and project choices answered
// from fields, documents and window moves noted instead of done.
class TRecordingDesktop : public TDesktopServices {
public:
    std::string ChooseFolder(QWidget*, const std::string& title) override
    {
        folderTitles.push_back(title);
        return folderAnswer;
    }
    std::vector<std::string> ChoosePictures(QWidget*) override
    {
        ++pictureDialogs;
        return picturesAnswer;
    }
    std::string ChooseProjectToSave(QWidget*, const std::string& folder) override
    {
        projectFolders.push_back(folder);
        return projectAnswer;
    }
    std::string ChooseProjectToOpen(QWidget*, const std::string& folder) override
    {
        projectFolders.push_back(folder);
        return projectAnswer;
    }
    TSaveChangesAnswer AskToSaveChanges(QWidget*) override
    {
        ++saveQuestions;
        return saveChangesAnswer;
    }
    void OpenDocument(const std::string& fileName) override { openedDocuments.push_back(fileName); }
    void StartWindowMove(QWidget*) override { ++windowMoves; }

    std::string folderAnswer;
    std::vector<std::string> folderTitles;
    std::vector<std::string> openedDocuments;
    int windowMoves = 0;
    std::vector<std::string> picturesAnswer;
    int pictureDialogs = 0;
    std::string projectAnswer;
    std::vector<std::string> projectFolders;
    TSaveChangesAnswer saveChangesAnswer = TSaveChangesAnswer::Discard;
    int saveQuestions = 0;
};

// A main window over its own model and settings, shown on the offscreen
// screen, with the recording desktop.
class TShownMainForm {
public:
    TShownMainForm() : desktop(new TRecordingDesktop)
    {
        form.SetDesktopServices(std::unique_ptr<TDesktopServices>(desktop));
        form.show();
        (void)QTest::qWaitForWindowExposed(&form);
    }

    TAlbumManager albums;
    TApplicationInfo applicationInfo;
    TMainForm form{albums, applicationInfo};
    TRecordingDesktop* desktop;
};

// A JPEG file of one colour, written by the program's own encoder.
inline void WriteSolidJpeg(const std::string& fileName, int width, int height, uint8_t red, uint8_t green,
                           uint8_t blue)
{
    TBitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* pixel = bitmap.Row(y) + 3 * x;
            pixel[0] = red;
            pixel[1] = green;
            pixel[2] = blue;
        }
    EncodeJpegFile(bitmap, fileName);
}

// Whether `page`, a picture of the whole window, shows the skin picture
// `name` (":/skin/<name>.png") unchanged where `widget` lies.
inline bool ShowsSkinPicture(const QImage& page, const QWidget* widget, const QString& name)
{
    const QImage skin = QImage(QStringLiteral(":/skin/") + name + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    const QRect area(widget->mapTo(widget->window(), QPoint(0, 0)), skin.size());
    return !skin.isNull() && page.convertToFormat(QImage::Format_RGB32).copy(area) == skin;
}
