// Driving a modal loop from a test: the steps run once the modal widget is on the screen, and
// a modal widget that is still open long after them is closed as a failure, so that a fault
// never hangs the test. Both waits are hang guards only, a minute each: a sanitized build on a
// busy machine may take seconds to show a panel or to end a run.
#pragma once
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include "desktop/main_window.h"
#include "desktop/template_dialog.h"

#include <chrono>
#include <functional>
#include <thread>

namespace mv {

// attempts: looks 5 ms apart at the least.
inline void whenModalAppears(const std::function<void(QWidget*)>& steps, int attempts = 12000) {
    QTimer::singleShot(5, qApp, [steps, attempts] {
        QWidget* modal = desktop::runningDialog();
        if (!modal || !modal->isVisible()) {
            if (attempts > 0) {
                whenModalAppears(steps, attempts - 1);
            } else {
                ADD_FAILURE() << "no modal window appeared";
            }
            return;
        }
        QPointer<QWidget> guard(modal);
        steps(modal);
        QTimer::singleShot(60000, qApp, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "the modal window stayed open";
                if (auto* d = qobject_cast<QDialog*>(guard.data()))
                    d->done(-1);
                else
                    guard->hide();
            }
        });
    });
}

// The classic arrangement for as long as it lives (a test of what it keeps as it always was).
struct ClassicArrangement {
    ClassicArrangement() { desktop::setClassicArrangement(true); }
    ~ClassicArrangement() { desktop::setClassicArrangement(false); }
    ClassicArrangement(const ClassicArrangement&) = delete;
    ClassicArrangement& operator=(const ClassicArrangement&) = delete;
};

// A key pressed and released where the keyboard focus is, as the user would type it.
inline void typeKey(QWidget* window, int key) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Lets the event loop run for a while (about rounds times 10 ms), as a user's pause would.
inline void settle(int rounds = 5) {
    for (int k = 0; k < rounds; ++k) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

}  // namespace mv
