#pragma once

#include "appDefine.h"

#include <QDialog>

class QLabel;
class TFlatButton;
class TImage;

inline constexpr const char* SupportAddress = "help@pictavo.example";

// The About box: a modal 280 x 182 dialog captioned "About" over a dark
// picture, with the program's name and version, the home page of the
// settings, the support address and a "Continue" button that closes it.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    TAboutForm(const TApplicationInfo& applicationInfo, QWidget* owner);

    // Shows the home page of the settings, then runs the box modally.
    int exec() override;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblUrl = nullptr;
    QLabel* Label4 = nullptr;
    TFlatButton* FlatButton2 = nullptr;

private:
    QLabel* AddLabel(const QString& text, QPoint position, const QFont& font, QColor colour);

    const TApplicationInfo& applicationInfo_;
    TImage* background_ = nullptr;
};
