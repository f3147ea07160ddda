/*
 * Carries out the build's questions, messages and progress with Qt widgets. Message boxes are
 * modal and owned by owner_, and progress goes to the optional bar.
 */
#include "WindowBuildInteraction.h"

#include "appDefine.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

// QPointer fields become null if the window or bar is destroyed, so later calls do not touch freed
// widgets.
TWindowBuildInteraction::TWindowBuildInteraction(QWidget* owner, QProgressBar* progress)
    : owner_(owner), progress_(progress)
{
}

bool TWindowBuildInteraction::Confirm(const std::string& question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), QString::fromStdString(question),
                    QMessageBox::Yes | QMessageBox::No, owner_);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void TWindowBuildInteraction::ReportRefusal(const std::string& message)
{
    ShowMessage(message);
}

void TWindowBuildInteraction::ReportCompletion(const std::string& message)
{
    ShowMessage(message);
}

void TWindowBuildInteraction::ShowProgress(int position, int count)
{
    // A null or destroyed bar makes progress reports do nothing.
    if (!progress_)
        return;
    progress_->setMaximum(count);
    progress_->setValue(position);
    progress_->show();
    // repaint paints at once rather than queuing an update, so the bar moves during a long build.
    progress_->repaint();
}

void TWindowBuildInteraction::HideProgress()
{
    if (progress_)
        progress_->hide();
}

void TWindowBuildInteraction::OpenPage(const std::string& pageFileName)
{
    // The boolean result of openUrl is ignored.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(pageFileName)));
}

void TWindowBuildInteraction::ShowMessage(const std::string& message)
{
    // Both refusals and completions use this same untitled-icon box.
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(ApplicationTitle), QString::fromStdString(message),
                    QMessageBox::Ok, owner_);
    box.exec();
}
