/*
 * Shares one poll timer, counted by Register and Unregister, among controls of one kind.
 * PointerMoved makes the previously watched control leave, then watches the new one and restarts
 * the timer. Each Tick calls the stored leave once the pointer is off the watched control.
 */
#include "HotTracker.h"

#include "FlatUtilitys.h"

#include <QApplication>
#include <QTimer>

void THotTracker::Register()
{
    if (fCount++ > 0)
        return;
    fTimer = new QTimer;
    fTimer->setInterval(IntervalMs);
    // The timer is the connection's context, so the connection ends when Unregister deletes it.
    QObject::connect(fTimer, &QTimer::timeout, fTimer, [this] { Tick(); });
}

void THotTracker::Unregister()
{
    if (--fCount > 0)
        return;
    delete fTimer;
    fTimer = nullptr;
    fHot = nullptr;
    fLeave = nullptr;
}

void THotTracker::PointerMoved(QWidget* control, const std::function<void()>& enter, std::function<void()> leave)
{
    if (control == fHot || ControlUnderCursor() != control)
        return;
    if (fHot != nullptr) {
        // The callback may call Stop and reset fLeave. The copy keeps the running callable alive.
        const std::function<void()> previousLeave = fLeave;
        previousLeave();
    }
    if (QApplication::activeWindow() == nullptr)
        return;
    // Stopping first restarts the interval, so the first check comes a full 100 ms after entering.
    fTimer->stop();
    fHot = control;
    fLeave = std::move(leave);
    fTimer->start();
    enter();
}

void THotTracker::Stop(const QWidget* control)
{
    if (fHot == nullptr || control != fHot)
        return;
    fTimer->stop();
    fHot = nullptr;
    fLeave = nullptr;
}

bool THotTracker::IsRunning() const
{
    return fTimer != nullptr && fTimer->isActive();
}

void THotTracker::Tick()
{
    if (fHot != nullptr && ControlUnderCursor() != fHot) {
        const std::function<void()> leave = fLeave;
        leave();
    }
}
