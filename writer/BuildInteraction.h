#pragma once

#include <string>

// What a build needs from a person: an answer, the messages, the progress of
// the photo export and opening the result. The window shows message boxes
// and its progress bar; the headless command uses the terminal.
class TBuildInteraction {
public:
    virtual ~TBuildInteraction() = default;

    // Asks a Yes/No question captioned "Confirm"; true only for Yes.
    virtual bool Confirm(const std::string& question) = 0;
    // The build does not start, for a reason the person can correct.
    virtual void ReportRefusal(const std::string& message) = 0;
    // The build has written the whole gallery.
    virtual void ReportCompletion(const std::string& message) = 0;
    // The photo at position (1-based) of count is about to be exported.
    virtual void ShowProgress(int position, int count) = 0;
    // The export has ended, finished or stopped by an error.
    virtual void HideProgress() = 0;
    // Opens the built page with the desktop's default program; a failure is not reported.
    virtual void OpenPage(const std::string& pageFileName) = 0;
};
