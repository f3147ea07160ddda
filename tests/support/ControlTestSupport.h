#pragma once

#include "Color.h"

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>

// Shows a top-level window and makes it the active one, as a person's window would be.
inline bool ShowActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Moves the real pointer to `local` in `widget` (the platform sends enter and
// leave) and hands the widget the mouse move, as a moving mouse does.
inline void MovePointer(QWidget* widget, QPoint local)
{
    QCursor::setPos(widget->mapToGlobal(local));
    QTest::mouseMove(widget, local);
    QApplication::processEvents();
}

// Moves the pointer to a place outside every window.
inline void MovePointerAway()
{
    QCursor::setPos(QPoint(5000, 5000));
    QApplication::processEvents();
}

// The colour of a pixel as 0x00BBGGRR, comparable with TColor values.
inline TColor PixelColor(const QImage& image, int x, int y)
{
    return FromQColor(image.pixelColor(x, y));
}

// The widget as it looks now.
inline QImage Snapshot(QWidget& widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Runs the event loop until a timer of intervalMs started now has fired
// twice. Timers fire in the order they fall due, so by then every timer of
// that interval that was already running has fired at least once, however
// late a busy machine delivers them. False when that takes over a minute.
inline bool WaitForTimersOfInterval(int intervalMs)
{
    int fired = 0;
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&fired] { ++fired; });
    probe.start(intervalMs);
    return QTest::qWaitFor([&fired] { return fired >= 2; }, 60000);
}
