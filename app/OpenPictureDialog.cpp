#include "OpenPictureDialog.h"

#include "Image.h"
#include "PictureFormat.h"
#include "PictureLoader.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <exception>

namespace {

const QSize PreviewBox(160, 120);

// "Picture Files (JPEG) (*.jpeg *.jpg)" for each format the loader reads, then
// "All Picture Files (...)" with every extension, in the table's order.
QStringList PictureNameFilters()
{
    QStringList filters;
    QStringList allPatterns;
    for (const TPictureFormatInfo& format : PictureFormats()) {
        QStringList patterns;
        for (const std::string& extension : format.Extensions)
            patterns << QStringLiteral("*.") + QString::fromStdString(extension);
        filters << QStringLiteral("Picture Files (%1) (%2)").arg(QString::fromStdString(format.Name), patterns.join(' '));
        allPatterns << patterns;
    }
    filters << QStringLiteral("All Picture Files (%1)").arg(allPatterns.join(' '));
    return filters;
}

} // namespace

TOpenPictureDialog::TOpenPictureDialog(QWidget* parent) : QFileDialog(parent)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setOption(QFileDialog::ReadOnly);
    setOption(QFileDialog::HideNameFilterDetails);
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFiles);
    setSizeGripEnabled(true);
    setNameFilters(PictureNameFilters());

    auto* previewColumn = new QWidget(this);
    auto* column = new QVBoxLayout(previewColumn);
    fPreview = new TImage(previewColumn);
    fPreview->setFixedSize(PreviewBox);
    fPreviewSize = new QLabel(previewColumn);
    fPreviewSize->setAlignment(Qt::AlignCenter);
    column->addWidget(fPreview);
    column->addWidget(fPreviewSize);
    column->addStretch();
    // Qt's own dialog lays its parts out on a grid; the preview takes a column to the right.
    if (auto* grid = qobject_cast<QGridLayout*>(layout()))
        grid->addWidget(previewColumn, 0, grid->columnCount(), grid->rowCount(), 1);

    connect(this, &QFileDialog::currentChanged, this, &TOpenPictureDialog::ShowPreview);
}

// A picture that does not load shows an empty preview: the dialog is no place
// for error messages, and choosing the file reports its fault.
void TOpenPictureDialog::ShowPreview(const QString& fileName)
{
    fPreview->setPicture(QImage());
    fPreviewSize->clear();
    if (!QFileInfo(fileName).isFile())
        return;
    const std::string name = fileName.toStdString();
    try {
        const QImage picture = LoadPicture(name, PreviewBox);
        const QSize size = PictureSize(name);
        const QSize shown = size.isValid() ? size.scaled(PreviewBox, Qt::KeepAspectRatio) : picture.size();
        fPreview->setPicture(picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        if (size.isValid())
            fPreviewSize->setText(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height()));
    } catch (const std::exception&) {
        fPreview->setPicture(QImage());
    }
}
