#pragma once

#include "BuildInteraction.h"

#include <QPointer>
#include <QProgressBar>
#include <QWidget>

// The build's questions, messages and progress as the window shows them:
// message boxes owned by the window, the album page's progress bar, and the
// desktop's default program for the page.
class TWindowBuildInteraction : public TBuildInteraction {
public:
    // progress may be null: the export then shows no progress.
    TWindowBuildInteraction(QWidget* owner, QProgressBar* progress);

    // A Yes/No message box captioned "Confirm"; true only for Yes.
    bool Confirm(const std::string& question) override;
    // A message box captioned with the application title.
    void ReportRefusal(const std::string& message) override;
    void ReportCompletion(const std::string& message) override;
    // Shows the bar with count as its maximum and paints it at once, as the
    // build does not return to the event loop until it ends.
    void ShowProgress(int position, int count) override;
    void HideProgress() override;
    // Hands the page to the desktop; a failure is not reported.
    void OpenPage(const std::string& pageFileName) override;

private:
    void ShowMessage(const std::string& message);

    QPointer<QWidget> owner_;
    QPointer<QProgressBar> progress_;
};
