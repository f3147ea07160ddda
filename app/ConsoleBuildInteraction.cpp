/*
 * Puts the build's interaction on a terminal. Questions read a line from console.In, refusals and
 * the progress bar go to console.Err, and the completion message goes to console.Out.
 * progressShown_ links ShowProgress and HideProgress so the closing line break is written only
 * after a bar was drawn.
 */
#include "ConsoleBuildInteraction.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cctype>
#include <istream>
#include <ostream>
#include <string>

namespace {

constexpr int BarWidth = 30;

std::string Lowered(std::string text)
{
    // The cast through unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

TConsoleBuildInteraction::TConsoleBuildInteraction(TConsole& console, bool assumeYes)
    : console_(console), assumeYes_(assumeYes)
{
}

bool TConsoleBuildInteraction::Confirm(const std::string& question)
{
    if (assumeYes_)
        return true;
    // Without a terminal nothing is read, so an unattended run never waits for an answer.
    if (!console_.InIsTerminal) {
        console_.Err << question << "\n"
                     << "No terminal to answer on, so the answer is No. "
                        "Add --yes to build into the existing folder.\n";
        return false;
    }
    console_.Err << question << " [y/N] " << std::flush;
    std::string answer;
    // An empty line or end of input leaves the answer empty, which is No, matching the capital N
    // shown.
    std::getline(console_.In, answer);
    // Case is ignored, so "Y" and "YES" count as Yes; spaces are not trimmed, so " y" is No.
    answer = Lowered(answer);
    return answer == "y" || answer == "yes";
}

void TConsoleBuildInteraction::ReportRefusal(const std::string& message)
{
    console_.Err << message << "\n";
}

void TConsoleBuildInteraction::ReportCompletion(const std::string& message)
{
    console_.Out << message << "\n";
}

void TConsoleBuildInteraction::ShowProgress(int position, int count)
{
    // count <= 0 would divide by zero below, so no bar is drawn.
    if (!console_.ErrIsTerminal || count <= 0)
        return;
    // For example, position 7 of 20 gives 30*7/20 = 10 '#' characters and 20 '.' characters.
    const int filled = BarWidth * position / count;
    // "\r" returns to the start of the line, so each call overwrites the previous bar instead of
    // adding a line.
    console_.Err << "\rExporting photos [" << std::string(size_t(filled), '#')
                 << std::string(size_t(BarWidth - filled), '.') << "] " << position << "/" << count << std::flush;
    progressShown_ = true;
}

void TConsoleBuildInteraction::HideProgress()
{
    if (progressShown_)
        console_.Err << "\n" << std::flush;
    progressShown_ = false;
}

void TConsoleBuildInteraction::OpenPage(const std::string& pageFileName)
{
    QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{QString::fromStdString(pageFileName)});
}
