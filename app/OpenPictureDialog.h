#pragma once

#include <QFileDialog>

class TImage;
class QLabel;

// The open-picture dialog: several pictures at once, a filter for each format
// of PictureFormats() and one for them all, with a preview of the file under
// the cursor beside the file list. It is Qt's own dialog rather than the
// desktop's, so that the preview can sit in it.
class TOpenPictureDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TOpenPictureDialog(QWidget* parent = nullptr);

    // The preview picture and the picture's size below it; both empty when the
    // current entry is no picture that loads.
    TImage* Preview() const { return fPreview; }
    QLabel* PreviewSize() const { return fPreviewSize; }

private:
    void ShowPreview(const QString& fileName);

    TImage* fPreview = nullptr;
    QLabel* fPreviewSize = nullptr;
};
