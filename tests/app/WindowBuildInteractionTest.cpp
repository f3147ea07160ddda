/*
 * Tests TWindowBuildInteraction against real Qt widgets. Each modal message box it opens is
 * answered by a zero-delay timer, which fires once the box's own event loop is running, and the
 * box's title and text are recorded for the checks. The progress test passes in a hidden
 * QProgressBar on a shown window.
 */
#include "WindowBuildInteraction.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct TSeenBox {
    QString title;
    QString text;
};

// Answers the next message box with button once it is shown, noting what it said.
void AnswerNextBox(QMessageBox::StandardButton button, TSeenBox& seen)
{
    // The lambda holds seen by reference, so the caller's TSeenBox must outlive the box. A failing
    // ASSERT_NE leaves only the lambda, not the test, and the box is then left unanswered.
    QTimer::singleShot(0, [button, &seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = {box->windowTitle(), box->text()};
        box->button(button)->click();
    });
}

} // namespace

TEST(WindowBuildInteraction, ConfirmIsYesOnlyForYes)
{
    QWidget window;
    TWindowBuildInteraction interaction(&window, nullptr);
    for (const auto& [button, answer] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
        TSeenBox seen;
        AnswerNextBox(button, seen);
        EXPECT_EQ(interaction.Confirm("The output path has existed, continue anyway ?"), answer);
        EXPECT_EQ(seen.title, "Confirm");
        EXPECT_EQ(seen.text, "The output path has existed, continue anyway ?");
    }
}

TEST(WindowBuildInteraction, MessagesAreCaptionedWithTheApplicationTitle)
{
    QWidget window;
    TWindowBuildInteraction interaction(&window, nullptr);
    TSeenBox seen;
    AnswerNextBox(QMessageBox::Ok, seen);
    interaction.ReportCompletion("Pictavo generation completed.");
    EXPECT_EQ(seen.title, "Pictavo Vovevar");
    EXPECT_EQ(seen.text, "Pictavo generation completed.");
}

TEST(WindowBuildInteraction, TheProgressBarFollowsTheExportAndHidesAtTheEnd)
{
    QWidget window;
    auto* bar = new QProgressBar(&window);
    // Hidden first, so that isVisible after ShowProgress shows the interaction revealed it; the
    // window must be shown for isVisible to be true at all.
    bar->hide();
    window.show();
    TWindowBuildInteraction interaction(&window, bar);

    interaction.ShowProgress(3, 7);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum(), 7);
    EXPECT_EQ(bar->value(), 3);

    interaction.HideProgress();
    EXPECT_FALSE(bar->isVisible());
}
