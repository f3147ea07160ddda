#pragma once

#include "ControlTestSupport.h"

#include <QWidget>

#include <gtest/gtest.h>

// A fixture for a pair of controls of one kind: a 300 x 200 window holding
// `first` and `second` (made by MakeControl) and `other`, a focusable widget
// near the bottom-right corner that has the focus. The window is shown and
// active and the pointer is outside it when a test starts.
template <typename TControl>
class TwoControlWindow : public ::testing::Test {
protected:
    // Makes the control at `place` (0 for `first`, 1 for `second`) in the window.
    virtual TControl* MakeControl(int place) = 0;

    void SetUp() override
    {
        window.resize(300, 200);
        first = MakeControl(0);
        second = MakeControl(1);
        other = new QWidget(&window);
        other->setGeometry(200, 150, 20, 20);
        other->setFocusPolicy(Qt::StrongFocus);
        MovePointerAway();
        ASSERT_TRUE(ShowActive(window));
        other->setFocus();
    }

    QWidget window;
    TControl* first = nullptr;
    TControl* second = nullptr;
    QWidget* other = nullptr;
};
