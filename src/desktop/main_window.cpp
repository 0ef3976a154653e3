#include "desktop/main_window.h"
#include "desktop/interface_names.h"
#include "desktop/program_icon.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "desktop/dialog_font.h"
#include "desktop/key_translation.h"
#include "desktop/qt_text_renderer.h"
#include "desktop/screen_presenter.h"
#include "desktop/template_dialog.h"
#include "desktop/text_encoding.h"
#include "platform/dialog_keys.h"
#include "platform/dialog_units.h"
#include "platform/layout_scale.h"
#include "platform/modal_dialog.h"
#include "platform/picture_click.h"
#include "platform/window_arrangement.h"
#include "raster/display.h"

namespace mv::desktop {

namespace {

void sendToWindowProcedure(WindowMessage message, std::uint32_t value);

bool classic = false;

// The platform's dialog font at zoom percent of its size.
QFont fontAtZoom(int zoom);

// The client area: shows the canvas, black wherever the canvas has not drawn, and holds the
// running panel. The canvas is shown from the client area's top-left corner. In the classic
// arrangement it is the whole layout (pictures and panels) at one scale; otherwise it is the
// picture alone at its own scale, the panel at the platform's size beside or below it.
class ClientWidget final : public QWidget {
public:
    explicit ClientWidget(QWidget* parent)
        : QWidget(parent), canvas(layoutExtent().cx, layoutExtent().cy, devicePixelRatioF()) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
    }

    // Resizing or restoring clears the picture to black, as the class background did, and picks
    // the picture's scale for the new size; an open panel is placed again.
    void clearToSize() {
        const double dpr = devicePixelRatioF();
        if (classic) {
            // The layout at the fitting scale, moved by the steps of Ctrl+= and Ctrl+-.
            const Size layout = layoutExtent();
            const int quarters = layoutScaleQuarters(deviceSize(), dpr, steps_);
            canvas.resizeScaled(layout.cx, layout.cy, 2 * quarters, dpr);
            setDialogLayoutScale(quarters / (4.0 * dpr));
        } else {
            arrangement_ = arrange();
            canvas.resizeScaled(arrangedPictureExtent.right, arrangedPictureExtent.bottom,
                                arrangement_.pictureScaleEighths, dpr);
            setDialogLayoutScale(1.0);
        }
        relayOutOpenDialogs();
        // The whole widget is repainted after this anyway; the next frame need not present it again.
        (void)canvas.takeDirtyRect();
        update();
        // A paused animation, or one waiting for START, draws no frame that would bring it back.
        sendToWindowProcedure(WindowMessage::pictureCleared, 0);
    }

    // direction +1 or -1: one step larger or smaller; 0: back to the fitting scale (classic) or
    // the platform's own panel size.
    void stepScale(int direction) {
        if (!classic) {
            zoom_ = steppedZoomPercent(zoom_, direction);
            clearToSize();
            return;
        }
        const double dpr = devicePixelRatioF();
        const int fitting = layoutScaleQuarters(deviceSize(), dpr, 0);
        const int wanted = direction == 0 ? fitting : canvas.scaleEighths() / 2 + direction;
        steps_ = layoutScaleQuarters(deviceSize(), dpr, wanted - fitting) - fitting;
        if (2 * layoutScaleQuarters(deviceSize(), dpr, steps_) != canvas.scaleEighths()) clearToSize();
    }

    // The panel the arrangement makes room for: the one opening now, or the last one.
    void arrangeFor(const DialogTemplate* panel) {
        if (panel == panel_) return;
        panel_ = panel;
        if (classic) return;
        // A panel that leaves the picture its scale keeps the picture as it is: the animation
        // thread may already be drawing it, and the panel, not yet shown, is placed when it opens.
        const WindowArrangement next = arrange();
        if (next.pictureScaleEighths == arrangement_.pictureScaleEighths) {
            arrangement_ = next;
            return;
        }
        clearToSize();
    }

    const WindowArrangement& arrangement() const { return arrangement_; }
    int zoomPercent() const { return zoom_; }

    // A rectangle of layout pixels in this widget's pixels, outwards.
    QRect windowRect(const Rect& layout) const {
        const Rect r = canvas.windowRect(layout);
        return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }

    Canvas canvas;

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        std::lock_guard<std::mutex> lock(canvas.mutex());
        const QImage& image = canvasImage(canvas);
        const double dpr = canvas.devicePixelRatio();
        const QRect picture(0, 0, static_cast<int>(std::ceil(image.width() / dpr)),
                            static_cast<int>(std::ceil(image.height() / dpr)));
        for (const QRect& r : event->region()) {
            const QRect shown = r & picture;
            if (!shown.isEmpty()) {
                const QRectF source(shown.x() * dpr, shown.y() * dpr, shown.width() * dpr, shown.height() * dpr);
                painter.drawImage(QRectF(shown), image, source);
            }
            // Outside the picture: the black background.
            for (const QRect& rest : QRegion(r).subtracted(QRegion(picture))) painter.fillRect(rest, Qt::black);
        }
    }

    void resizeEvent(QResizeEvent*) override { clearToSize(); }

    // A click on the picture, in layout pixels: window pixels times the device-pixel ratio over
    // the layout scale.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
        const double perLayoutPixel = canvas.scaleEighths() / (8.0 * canvas.devicePixelRatio());
        const QPointF at = event->position() / perLayoutPixel;
        const PictureClick click{static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())),
                                 (event->modifiers() & Qt::ShiftModifier) != 0,
                                 (event->modifiers() & Qt::ControlModifier) != 0};
        sendToWindowProcedure(WindowMessage::pictureClick, pictureClickMessage(click));
    }

private:
    Size deviceSize() const {
        const double dpr = devicePixelRatioF();
        return Size{static_cast<int>(std::floor(width() * dpr)), static_cast<int>(std::floor(height() * dpr))};
    }
    WindowArrangement arrange() const {
        // Dialog units of the panel's font: a quarter of its average character width, an eighth
        // of its height. Measured at the panel's size (a font's height does not grow in
        // proportion to its size), handed over as the units at the platform's size.
        const QFontMetrics metrics(fontAtZoom(zoom_));
        const double perZoom = static_cast<double>(platformZoomPercent) / zoom_;
        ArrangementRequest request;
        request.client = Size{width(), height()};
        request.devicePixelRatio = devicePixelRatioF();
        request.panel = panel_;
        // Never smaller than every text of the panel needs (a face may run wider than its
        // average character says).
        const QSizeF fitting = panel_ ? unitsFittingTexts(*panel_, fontAtZoom(zoom_)) : QSizeF();
        request.unitX = std::max(metrics.averageCharWidth() / 4.0, fitting.width()) * perZoom;
        request.unitY = std::max(metrics.height() / 8.0, fitting.height()) * perZoom;
        request.zoomPercent = zoom_;
        return arrangeWindow(request);
    }
    int steps_ = 0;
    int zoom_ = platformZoomPercent;
    const DialogTemplate* panel_ = nullptr;
    WindowArrangement arrangement_{};
};

class MainWindow final : public QMainWindow {
public:
    explicit MainWindow(WindowProcedure procedure);

    ClientWidget* client;

    void sendCommand(std::uint32_t command);
    // What the main thread drew on the canvas (Clear Screen) reaches the screen.
    void showMainThreadDrawing();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void buildMenu();
    void openMenuBar();
    WindowProcedure procedure_;
    bool altAlone_ = false;  // Alt is down and no other key came since
};

MainWindow* theWindow = nullptr;
WindowProcedure theProcedure = nullptr;
WindowResources theResources{};
bool loopRunning = false;
bool quitPosted = false;
int quitCode = 0;

// Messages beyond create, command and destroy reach the procedure while the window exists.
void sendToWindowProcedure(WindowMessage message, std::uint32_t value) {
    if (theWindow && theProcedure) (void)theProcedure(message, value);
}

}  // namespace

bool sendKeyToWindow(const KeyPress& key, bool inDialog) {
    return theWindow && theProcedure && theProcedure(WindowMessage::key, keyMessage(key, inDialog));
}

int runDialogOverMainWindow(int dialogId, DialogProcedure procedure, void*) {
    // Without the window no dialog runs.
    if (!theWindow) return 0;
    const auto found = std::find_if(theResources.dialogs.begin(), theResources.dialogs.end(),
                                    [dialogId](const DialogTemplate* d) { return d->id == dialogId; });
    if (found == theResources.dialogs.end()) return -1;
    const DialogTemplate* t = *found;
    if (!t->centred && !t->caption) theWindow->client->arrangeFor(t);
    return runTemplateDialog(*t, procedure, theWindow->client);
}

namespace {

// WM_DESTROY: the procedure releases what it created; the window goes away afterwards.
void destroyMainWindow() {
    MainWindow* w = theWindow;
    if (!w) return;
    removeScreenPresenter();
    theWindow = nullptr;
    if (theProcedure) (void)theProcedure(WindowMessage::destroy, 0);
    setMainWindowCanvas(nullptr);
    w->deleteLater();
}

MainWindow::MainWindow(WindowProcedure procedure) : procedure_(procedure) {
    setWindowTitle(QStringLiteral("Wave"));
    setWindowIcon(programIcon());
    client = new ClientWidget(this);
    client->setAccessibleName(QStringLiteral("Picture"));
    setCentralWidget(client);
    buildMenu();
}

void MainWindow::buildMenu() {
    QMenu* menu = nullptr;
    const char* popup = nullptr;
    for (const MenuItem& item : theResources.menu) {
        if (!menu || std::strcmp(popup, item.popup) != 0) {
            popup = item.popup;
            menu = menuBar()->addMenu(decodeText(popup, static_cast<int>(std::strlen(popup)), false));
        }
        if (!item.text) {
            menu->addSeparator();
            continue;
        }
        QAction* action = menu->addAction(decodeText(item.text, static_cast<int>(std::strlen(item.text)), false));
        action->setData(static_cast<uint>(item.command));
        const std::uint32_t command = item.command;
        // Queued, so that the menu has closed before the command runs (a modal panel may open).
        connect(
            action, &QAction::triggered, this, [this, command] { sendCommand(command); }, Qt::QueuedConnection);
    }
}

void MainWindow::sendCommand(std::uint32_t command) {
    if (theWindow != this) return;
    // A menu choice: the identifier in the low word, 0 in the high word.
    (void)procedure_(WindowMessage::command, command & 0xFFFFu);
    if (theWindow == this) showMainThreadDrawing();
}

void MainWindow::showMainThreadDrawing() {
    const Rect r = client->canvas.takeDirtyRect();
    if (r.left < r.right && r.top < r.bottom) client->update(client->windowRect(r));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // While a panel runs the main window's menu is disabled; its close box does nothing.
    if (runningDialog() && runningDialog() != this) {
        event->ignore();
        return;
    }
    event->accept();
    destroyMainWindow();
}

void MainWindow::changeEvent(QEvent* event) {
    // Alt held while the window lost the keyboard (a window manager's Alt-drag or Alt+Tab)
    // was not pressed alone.
    if (event->type() == QEvent::ActivationChange) altAlone_ = false;
    if (event->type() == QEvent::WindowStateChange) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        if ((change->oldState() & Qt::WindowMinimized) && !(windowState() & Qt::WindowMinimized)) {
            client->clearToSize();
        }
    }
    QMainWindow::changeEvent(event);
}

// F10, or Alt pressed and released alone, opens the menu bar at its first menu, so that the
// whole menu can be worked from the keyboard.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    altAlone_ = event->key() == Qt::Key_Alt && (mods & ~Qt::AltModifier) == Qt::NoModifier;
    if (event->key() == Qt::Key_F10 && mods == Qt::NoModifier) {
        openMenuBar();
        return;
    }
    if (applyScaleKey(*event)) return;
    KeyPress key;
    if (translateKey(*event, key) && sendKeyToWindow(key, false)) return;
    QMainWindow::keyPressEvent(event);
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Alt && altAlone_ && !event->isAutoRepeat()) {
        altAlone_ = false;
        openMenuBar();
        return;
    }
    QMainWindow::keyReleaseEvent(event);
}

void MainWindow::openMenuBar() {
    const QList<QAction*> menus = menuBar()->actions();
    if (!menus.isEmpty()) menuBar()->setActiveAction(menus.first());
}

}  // namespace

QMainWindow* createMainWindow(WindowProcedure procedure, const WindowResources& resources) {
    if (theWindow) return theWindow;
    quitPosted = false;
    theProcedure = procedure;
    theResources = resources;
    setDialogFontFamily(resources.dialogs);
    setLayoutDialogs(resources.dialogs);
    const QScreen* screen = QGuiApplication::primaryScreen();
    auto* w = new MainWindow(procedure);
    theWindow = w;
    // Until a panel opens, room is kept for the largest one.
    const DialogTemplate* largest = nullptr;
    for (const DialogTemplate* d : resources.dialogs) {
        if (d && !d->centred && !d->caption && (!largest || d->cx * d->cy > largest->cx * largest->cy)) largest = d;
    }
    w->client->arrangeFor(largest);
    setMainWindowCanvas(&w->client->canvas);
    installScreenPresenter(w->client);
    // WM_CREATE: the window exists but is not shown yet.
    (void)procedure(WindowMessage::create, 0);
    if (theWindow != w) return nullptr;
    // The restored window is smaller than the screen, its title bar on the screen, so that it
    // can be maximised, moved and closed again.
    if (screen) w->setGeometry(normalGeometry(screen->availableGeometry()));
    w->showMaximized();
    w->showMainThreadDrawing();
    // Without a window manager a maximise request is not honoured; the window then takes the
    // whole available screen itself, once it is clear that nothing else will.
    QPointer<MainWindow> guard(w);
    QTimer::singleShot(1000, w, [guard] {
        if (!guard || guard->isMaximized() == false || !guard->screen()) return;
        const QRect available = guard->screen()->availableGeometry();
        if (guard->frameGeometry().width() < available.width() &&
            guard->frameGeometry().height() < available.height()) {
            guard->setGeometry(available);
        }
    });
    return w;
}

QRect normalGeometry(const QRect& available) {
    // Three quarters of the screen each way, centred; the window frame's title bar lies inside
    // the margin above.
    const QSize size(available.width() * 3 / 4, available.height() * 3 / 4);
    return QRect(available.left() + (available.width() - size.width()) / 2,
                 available.top() + (available.height() - size.height()) / 2, size.width(), size.height());
}

bool applyScaleKey(const QKeyEvent& event) {
    if (!theWindow) return false;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::ControlModifier) return false;
    switch (event.key()) {
    case Qt::Key_Equal:
    case Qt::Key_Plus: theWindow->client->stepScale(+1); return true;
    case Qt::Key_Minus: theWindow->client->stepScale(-1); return true;
    case Qt::Key_0: theWindow->client->stepScale(0); return true;
    default: return false;
    }
}

QMainWindow* mainWindowWidget() { return theWindow; }

void setClassicArrangement(bool on) { classic = on; }
bool classicArrangement() { return classic; }

const WindowArrangement* panelArrangement() {
    return theWindow && !classic ? &theWindow->client->arrangement() : nullptr;
}

QFont platformDialogFont() { return QApplication::font(); }

QFont panelFont() { return fontAtZoom(theWindow ? theWindow->client->zoomPercent() : platformZoomPercent); }

namespace {
QFont fontAtZoom(int zoom) {
    QFont font = platformDialogFont();
    if (zoom != platformZoomPercent) {
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * zoom / 100.0))));
        else
            font.setPointSizeF(font.pointSizeF() * zoom / 100.0);
    }
    return font;
}
}  // namespace

void setMenuEnabledDuringRun(bool enabled) {
    if (theWindow) theWindow->menuBar()->setEnabled(enabled);
}

QWidget* mainClientWidget() { return theWindow ? theWindow->client : nullptr; }

void destroyMainWindowForTest() {
    if (MainWindow* w = theWindow) {
        QPointer<MainWindow> guard(w);
        w->close();
        if (theWindow == w) destroyMainWindow();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete guard.data();
    }
}

namespace {
// A demonstration and measurement aid, only when MAROVELIN_AUTOSTART is set to a menu command
// identifier (40022 is "Particle in a Box"): the command is chosen as soon as the window shows,
// and a second later its panel gets Esc, which is START where the panel has one, so that a
// Demonstration runs with nobody at the keyboard.
void scheduleAutostart(MainWindow* window) {
    const char* text = std::getenv("MAROVELIN_AUTOSTART");
    if (!text || !*text) return;
    char* end = nullptr;
    const long command = std::strtol(text, &end, 10);
    if (*end != '\0' || command <= 0 || command > 0xFFFF) return;
    // The command runs the modal panel's loop, in which the second timer fires.
    QTimer::singleShot(200, window, [window, command] { window->sendCommand(static_cast<std::uint32_t>(command)); });
    QTimer::singleShot(1200, window, [] {
        if (QWidget* panel = runningDialog()) {
            QCoreApplication::postEvent(panel, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        }
    });
}
}  // namespace

// The platform's window, on the toolkit (the desktop backend's record hands these out).
int runMainWindow(int argc, char** argv, WindowProcedure procedure, const WindowResources& resources) {
    std::unique_ptr<QApplication> app;
    if (!QCoreApplication::instance()) app = std::make_unique<QApplication>(argc, argv);
    // Only the quit message ends the loop, not the last window closing.
    QApplication::setQuitOnLastWindowClosed(false);
    if (!createMainWindow(procedure, resources)) return 0;
    scheduleAutostart(theWindow);
    int code = quitCode;
    if (!quitPosted) {
        loopRunning = true;
        code = QApplication::exec();
        loopRunning = false;
    }
    // A quit posted while the window still exists: it is destroyed like on close.
    if (theWindow) destroyMainWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

void closeMainWindow() {
    if (theWindow) theWindow->close();
}

void postQuitMessage(int exitCode) {
    quitPosted = true;
    quitCode = exitCode;
    // Outside the message loop there is nothing to end (and ending a loop that is not running
    // would make every later modal loop return at once).
    if (loopRunning) QCoreApplication::exit(exitCode);
}

}  // namespace mv::desktop
