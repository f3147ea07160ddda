#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// Hands `widget` a key press or release as the platform does, auto-repeated
// ones included (which the test library cannot send); gives back whether the
// widget accepted it.
inline bool SendKey(QWidget* widget, QEvent::Type type, Qt::Key key, bool autoRepeat = false)
{
    const Qt::KeyboardModifiers modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

// A press and release of `key`, neither repeated.
inline void TapKey(QWidget* widget, Qt::Key key)
{
    SendKey(widget, QEvent::KeyPress, key);
    SendKey(widget, QEvent::KeyRelease, key);
}
