/*
 * Provides the real desktop behind TDesktopServices through Qt file dialogs, a message box,
 * QDesktopServices and the window's system move. Every method is virtual so that tests can answer
 * without modal dialogs. Saving and opening projects share one dialog setup that differs only in
 * accept mode and default suffix.
 */
#include "DesktopServices.h"

#include "CommonFunc.h"
#include "OpenPictureDialog.h"
#include "appDefine.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <QWindow>

std::string TDesktopServices::ChooseFolder(QWidget* owner, const std::string& title)
{
    // Passing an empty root and an empty initial folder allows any folder and lets the dialog
    // choose where it opens.
    return BrowseForFolder(owner, title, {}, {});
}

namespace {

const QString ProjectFilter = QStringLiteral("Pictavo Vovevar Project (*.pvj)");

// A project file dialog opening in folder; it neither asks before overwriting
// nor insists that the chosen file exists. Empty when cancelled.
std::string ChooseProject(QWidget* owner, const std::string& folder, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner, QString(), QString::fromStdString(folder), ProjectFilter);
    dialog.setAcceptMode(mode);
    // AnyFile accepts a name that does not exist yet, even in open mode, so the caller must handle
    // a missing file.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (mode == QFileDialog::AcceptSave)
        dialog.setDefaultSuffix(QStringLiteral("pvj"));
    // A cancel and an accepted dialog with no selection both give an empty text.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front().toStdString();
}

} // namespace

std::vector<std::string> TDesktopServices::ChoosePictures(QWidget* owner)
{
    TOpenPictureDialog dialog(owner);
    std::vector<std::string> files;
    // When the dialog is not accepted, the list stays empty.
    if (dialog.exec() == QDialog::Accepted)
        for (const QString& file : dialog.selectedFiles())
            files.push_back(file.toStdString());
    return files;
}

std::string TDesktopServices::ChooseProjectToSave(QWidget* owner, const std::string& folder)
{
    return ChooseProject(owner, folder, QFileDialog::AcceptSave);
}

std::string TDesktopServices::ChooseProjectToOpen(QWidget* owner, const std::string& folder)
{
    return ChooseProject(owner, folder, QFileDialog::AcceptOpen);
}

TSaveChangesAnswer TDesktopServices::AskToSaveChanges(QWidget* owner)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(ApplicationTitle),
                    QStringLiteral("Save changes to the project?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    // Enter answers Save and Escape answers Cancel; any other result, such as closing the box,
    // falls to Cancel in the switch.
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return TSaveChangesAnswer::Save;
    case QMessageBox::Discard:
        return TSaveChangesAnswer::Discard;
    default:
        return TSaveChangesAnswer::Cancel;
    }
}

void TDesktopServices::OpenDocument(const std::string& fileName)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(fileName)));
}

void TDesktopServices::StartWindowMove(QWidget* window)
{
    // A widget with no native window yet has a null handle, and then nothing happens.
    if (QWindow* handle = window->windowHandle())
        handle->startSystemMove();
}
