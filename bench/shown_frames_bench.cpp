// Frames the real main window shows each second while a Demonstration runs behind its modal
// panel, everything as in the program: the menu command, the panel, the animation thread at its
// own priority, the presenter paced to the display. On a display (QT_QPA_PLATFORM=xcb with
// DISPLAY set; a virtual X server will do) this is what a user sees, and with busy programs
// beside it, what the animation thread's priority leaves it. MAROVELIN_SHOWN_SECONDS (3) is the
// measured time of each Demonstration, after half a second of warming up.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>

#include "app/demonstration_table.h"
#include "app/main_window_procedure.h"
#include "desktop/main_window.h"
#include "desktop/screen_presenter.h"
#include "resources/templates.h"

namespace {

using namespace mv;

// An event loop that sleeps between events, as the panel's own does.
void runEvents(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void typeKey(QWidget* window, int key) {
    QWidget* target = window->focusWidget() ? window->focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// The steps run inside the panel's own loop once it is on the screen.
void whenPanelOpen(const std::function<void(QWidget*)>& steps) {
    QTimer::singleShot(5, qApp, [steps] {
        QWidget* panel = QApplication::activeModalWidget();
        if (!panel || !panel->isVisible()) return whenPanelOpen(steps);
        steps(panel);
    });
}

void BM_ShownFrames(benchmark::State& state, const char* name) {
    const run::Demonstration* demo = app::findDemonstrationByName(name);
    if (!demo || !desktop::createMainWindow(app::mainWindowProcedure, resources::programResources())) {
        state.SkipWithError("no such Demonstration or no window");
        return;
    }
    for (int k = 0; k < 200 && !desktop::mainClientWidget()->isVisible(); ++k) runEvents(5);
    const char* text = std::getenv("MAROVELIN_SHOWN_SECONDS");
    const int measured = text && std::atoi(text) > 0 ? std::atoi(text) * 1000 : 3000;
    double seconds = 0, handedOver = 0, repaints = 0;
    for (auto _ : state) {
        whenPanelOpen([&](QWidget* panel) {
            if (demo->entry.waitsForStart) typeKey(panel, Qt::Key_Escape);  // START
            runEvents(500);
            const desktop::PresentedFrames before = desktop::presentedFrames();
            QElapsedTimer clock;
            clock.start();
            runEvents(measured);
            const desktop::PresentedFrames after = desktop::presentedFrames();
            seconds += static_cast<double>(clock.nsecsElapsed()) * 1e-9;
            handedOver += static_cast<double>(after.handedOver - before.handedOver);
            repaints += static_cast<double>(after.repaints - before.repaints);
            typeKey(panel, Qt::Key_Return);  // STOP
        });
        (void)app::mainWindowProcedure(platform::WindowMessage::command, demo->command);
    }
    desktop::destroyMainWindowForTest();
    state.counters["frames_per_s"] = handedOver / seconds;
    state.counters["repaints_per_s"] = repaints / seconds;
}

#define SHOWN_FRAMES(id, name) BENCHMARK_CAPTURE(BM_ShownFrames, id, name)->Iterations(1)->Unit(benchmark::kSecond)
SHOWN_FRAMES(two_waves, "two-waves");
SHOWN_FRAMES(five_waves, "five-waves");
SHOWN_FRAMES(sixteen_waves, "sixteen-waves");
SHOWN_FRAMES(harmonic, "harmonic");
SHOWN_FRAMES(morse, "morse");
SHOWN_FRAMES(morse2, "morse2");
SHOWN_FRAMES(box, "box");
SHOWN_FRAMES(double_box, "double-box");
SHOWN_FRAMES(thin_wall_box, "thin-wall-box");

}  // namespace
