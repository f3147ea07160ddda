/*
 * The About dialog. It builds its picture background, labels and Continue button once in the
 * constructor, and exec refreshes the home page label from the settings just before each showing.
 */
#include "aboutUnit.h"

#include "Image.h"
#include "TFlatButtonUnit.h"

#include <QLabel>

namespace {

// The grey used by the home page and support address lines.
const QColor AboutGrey(0xAA, 0xAA, 0xAA);

QFont SmallFont()
{
    QFont font(QStringLiteral("Sans Serif"), 8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QFont TitleFont()
{
    QFont font(QStringLiteral("Arial"), 16, QFont::Bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

TAboutForm::TAboutForm(const TApplicationInfo& applicationInfo, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      applicationInfo_(applicationInfo)
{
    setWindowTitle(QStringLiteral("About"));
    // The dialog is modal even if it is shown with show() rather than exec().
    setModal(true);
    setFixedSize(280, 182);

    background_ = new TImage(this);
    background_->setGeometry(0, 0, 280, 182);
    // The picture covers the whole fixed-size dialog. The labels below are created after it, so
    // they lie on top.
    background_->setPicture(QPixmap(QStringLiteral(":/skin/about_background.png")));

    Label1 = AddLabel(QString::fromUtf8(ApplicationTitle), {38, 25}, TitleFont(), Qt::white);
    Label2 = AddLabel(QStringLiteral("(Version %1)").arg(QString::fromUtf8(ApplicationVersion)), {98, 57},
                      SmallFont(), Qt::white);
    // Left empty here. exec fills it, because the settings may be read after this dialog is built.
    lblUrl = AddLabel(QString(), {36, 125}, SmallFont(), AboutGrey);
    Label4 = AddLabel(QString::fromUtf8(SupportAddress), {35, 150}, SmallFont(), AboutGrey);

    FlatButton2 = new TFlatButton(this);
    FlatButton2->setGeometry(184, 147, 71, 19);
    FlatButton2->setCaption(QStringLiteral("Continue"));
    FlatButton2->setColor(RGB(0x1E, 0x28, 0x33));
    FlatButton2->setColorFocused(RGB(0x30, 0x41, 0x52));
    FlatButton2->setColorDown(RGB(0x30, 0x41, 0x52));
    FlatButton2->setColorBorder(RGB(0x33, 0x45, 0x57));
    FlatButton2->setColorHighLight(RGB(0x33, 0x45, 0x57));
    QPalette palette = FlatButton2->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    FlatButton2->setPalette(palette);
    FlatButton2->setFont(SmallFont());
    // Continue closes the box through accept, so exec returns QDialog::Accepted.
    connect(FlatButton2, &TFlatButton::clicked, this, &QDialog::accept);
}

int TAboutForm::exec()
{
    // applicationInfo_ is a reference, so each showing reflects the settings as they are now.
    lblUrl->setText(QString::fromStdString(applicationInfo_.Homepage));
    lblUrl->adjustSize();
    return QDialog::exec();
}

QLabel* TAboutForm::AddLabel(const QString& text, QPoint position, const QFont& font, QColor colour)
{
    auto* label = new QLabel(text, this);
    label->setFont(font);
    // Translucent, so the background picture shows around the label text.
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(position);
    // Sized after the font and text are set.
    label->adjustSize();
    return label;
}
