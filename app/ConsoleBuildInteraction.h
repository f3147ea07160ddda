#pragma once

#include "BuildInteraction.h"
#include "Console.h"

// The build's questions, messages and progress on a terminal: progress and
// refusals on the error stream, the completion on the output stream.
class TConsoleBuildInteraction : public TBuildInteraction {
public:
    // assumeYes answers every question with Yes without asking.
    TConsoleBuildInteraction(TConsole& console, bool assumeYes);

    // Yes with assumeYes; else asks on the terminal ("y" or "yes" is Yes), or
    // answers No with a hint when there is no terminal to ask on.
    bool Confirm(const std::string& question) override;
    void ReportRefusal(const std::string& message) override;
    void ReportCompletion(const std::string& message) override;
    // A bar redrawn in place on a terminal; nothing when the stream is piped.
    void ShowProgress(int position, int count) override;
    void HideProgress() override;
    // Hands the page to xdg-open; a failure is not reported.
    void OpenPage(const std::string& pageFileName) override;

private:
    TConsole& console_;
    bool assumeYes_;
    bool progressShown_ = false;
};
