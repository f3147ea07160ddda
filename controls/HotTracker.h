#pragma once

#include <functional>

class QTimer;
class QWidget;

// The poll timer that one kind of flat control shares: at most one control
// of that kind is "hot" (watched while under the pointer) at a time, and the
// timer, ticking every 100 ms, makes it leave once the pointer is no longer
// over it. The timer exists while at least one control is registered.
class THotTracker {
public:
    THotTracker() = default;
    THotTracker(const THotTracker&) = delete;
    THotTracker& operator=(const THotTracker&) = delete;

    // Counts a control in; the first one creates the (stopped) timer.
    void Register();
    // Counts a control out; the last one frees the timer.
    void Unregister();
    // The control the timer watches, or null.
    const QWidget* Hot() const { return fHot; }
    // On a pointer move over `control`: unless it is already the watched one
    // or is not under the pointer, the previous watched control leaves; then,
    // while the application has an active window, `control` becomes the
    // watched one (the timer restarted for it) and enters. `leave` is what the
    // timer and a later control call to make it leave.
    void PointerMoved(QWidget* control, const std::function<void()>& enter, std::function<void()> leave);
    // When `control` is the watched one: stops the timer and forgets it.
    void Stop(const QWidget* control);
    // Whether the timer is running.
    bool IsRunning() const;

    static constexpr int IntervalMs = 100;

private:
    void Tick();

    QTimer* fTimer = nullptr;
    QWidget* fHot = nullptr;
    std::function<void()> fLeave;
    int fCount = 0;
};
