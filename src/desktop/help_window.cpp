/*
 * Keeps at most one help window and runs the desktop's opener for pages that belong in a web
 * browser. showHelpWindow creates or reuses the window and loads the document; from then on the
 * window's signals drive it. A clicked link goes through followLink, which either loads it in the
 * text browser or hands it to openInBrowser. That starts a process which may outlive the window,
 * and its result arrives later through signals. The window pointer, the opener's name and the
 * opener counts are shared by the whole file and belong to the main thread.
 */
#include "desktop/help_window.h"
#include "desktop/interface_names.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

namespace mv::desktop {

namespace {

// The PATH is searched once, at the first call; the result is empty when xdg-open is not found.
// Returning a reference lets setDesktopOpener replace the value.
QString& openerSetting() {
    static QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    return program;
}

OpenerCounts theOpenerCounts;  // the main thread's own: the opener's signals arrive there

class HelpWindow final : public QWidget {
public:
    HelpWindow();
    void showDocument(const QString& path);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void followLink(const QUrl& url);
    void find(bool backwards);
    void openInBrowser(const QUrl& url);
    void listSections(QMenu* menu);

    QTextBrowser* browser_;
    QLineEdit* findField_;
    QLabel* findStatus_;
    QToolButton* browserButton_;
    QUrl home_;
};

QToolButton* toolButton(const QString& text, QWidget* parent) {
    auto* b = new QToolButton(parent);
    b->setText(text);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setAutoRaise(true);
    return b;
}

HelpWindow::HelpWindow() : QWidget(nullptr, Qt::Window) {
    setWindowTitle(QStringLiteral("Marovelin Help"));
    // Closing destroys the window, which also empties theHelpWindow; the next showHelpWindow then
    // builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* bar = new QHBoxLayout;
    layout->addLayout(bar);

    auto* back = toolButton(QStringLiteral("Back"), this);
    auto* forward = toolButton(QStringLiteral("Forward"), this);
    auto* contents = toolButton(QStringLiteral("Contents"), this);
    contents->setObjectName(QStringLiteral("contents"));
    // Contents lists the guide's sections (its headings, read from the page shown) and opens the
    // one chosen.
    auto* sections = new QMenu(contents);
    sections->setObjectName(QStringLiteral("sections"));
    contents->setMenu(sections);
    contents->setPopupMode(QToolButton::InstantPopup);
    // Filled anew at each opening, since the headings and their positions belong to the page shown
    // at that moment.
    connect(sections, &QMenu::aboutToShow, this, [this, sections] { listSections(sections); });
    back->setObjectName(QStringLiteral("back"));
    forward->setObjectName(QStringLiteral("forward"));
    back->setEnabled(false);
    forward->setEnabled(false);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addWidget(contents);
    bar->addSpacing(12);
    bar->addWidget(new QLabel(QStringLiteral("Find:"), this));
    findField_ = new QLineEdit(this);
    findField_->setObjectName(QStringLiteral("find"));
    findField_->setClearButtonEnabled(true);
    findField_->setAccessibleName(QStringLiteral("Find"));
    // The clear button is a child that the line edit makes itself, so it can be found only after
    // setClearButtonEnabled.
    for (QToolButton* clear : findField_->findChildren<QToolButton*>())
        clear->setAccessibleName(QStringLiteral("Clear"));
    bar->addWidget(findField_, 1);
    auto* previous = toolButton(QStringLiteral("Previous"), this);
    auto* next = toolButton(QStringLiteral("Next"), this);
    bar->addWidget(previous);
    bar->addWidget(next);
    findStatus_ = new QLabel(this);
    findStatus_->setObjectName(QStringLiteral("findStatus"));
    bar->addWidget(findStatus_);
    bar->addSpacing(12);
    browserButton_ = toolButton(QStringLiteral("Open in Web Browser"), this);
    browserButton_->setObjectName(QStringLiteral("openInBrowser"));
    bar->addWidget(browserButton_);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("document"));
    browser_->setAccessibleName(QStringLiteral("Guide"));
    browser_->verticalScrollBar()->setAccessibleName(QStringLiteral("Up and down in the guide"));
    browser_->horizontalScrollBar()->setAccessibleName(QStringLiteral("Left and right in the guide"));
    // Links are followed here: inside the document and to other local files in the browser
    // itself, anything else (web addresses, mail) in the desktop's browser.
    browser_->setOpenLinks(false);
    browser_->setOpenExternalLinks(false);
    layout->addWidget(browser_, 1);

    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) { followLink(url); });
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    connect(back, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(findField_, &QLineEdit::returnPressed, this, [this] { find(false); });
    // A "not found" applies to the text that was searched for, so editing the text removes it.
    connect(findField_, &QLineEdit::textChanged, findStatus_, &QLabel::clear);
    connect(next, &QToolButton::clicked, this, [this] { find(false); });
    connect(previous, &QToolButton::clicked, this, [this] { find(true); });
    connect(browserButton_, &QToolButton::clicked, this, [this] {
        // The page now shown, without the place inside it.
        openInBrowser(browser_->source().adjusted(QUrl::RemoveFragment));
    });

    // Added to the window itself, the action gives the shortcut without appearing in a menu.
    auto* findShortcut = new QAction(this);
    findShortcut->setShortcut(QKeySequence::Find);
    connect(findShortcut, &QAction::triggered, this, [this] {
        findField_->setFocus();
        findField_->selectAll();
    });
    addAction(findShortcut);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // About 60 characters of text plus 200 pixels, but at most two thirds of the screen: with 1920
    // pixels available and 8-pixel characters, min(1280, 680) gives 680.
    resize(std::min(available.width() * 2 / 3, 60 * fontMetrics().averageCharWidth() + 200),
           available.height() * 4 / 5);
}

void HelpWindow::showDocument(const QString& path) {
    home_ = QUrl::fromLocalFile(path);
    // Read each time a document is shown, so a changed opener affects the button only from the
    // next showDocument on.
    browserButton_->setEnabled(!openerSetting().isEmpty());
    browser_->setSource(home_);
    // Must follow setSource: otherwise Back could lead from the new document to one shown by an
    // earlier request.
    browser_->clearHistory();
    browser_->setFocus();
}

void HelpWindow::followLink(const QUrl& link) {
    // Relative links are resolved against the current page, so "#keys" becomes that page's URL
    // with the fragment.
    const QUrl url = browser_->source().resolved(link);
    if (url.isLocalFile() || url.scheme().isEmpty()) {
        browser_->setSource(url);
    } else {
        openInBrowser(url);
    }
}

void HelpWindow::listSections(QMenu* menu) {
    menu->clear();
    QTextDocument* doc = browser_->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        // Ordinary paragraphs have level 0. Levels 1 to 3 are listed, indented by two spaces a
        // level: level 3 gets 2 * (3 - 1) = 4 spaces.
        if (level < 1 || level > 3 || block.text().trimmed().isEmpty()) continue;
        const QString title =
            QString(static_cast<qsizetype>(2) * (level - 1), QLatin1Char(' ')) + block.text().trimmed();
        QAction* open = menu->addAction(title);
        // The position is kept as a number and looked up in the document when the entry is chosen;
        // it holds as long as the page has not changed since the menu was filled.
        const int position = block.position();
        connect(open, &QAction::triggered, this, [this, position] {
            // The section's heading at the top of the view, the cursor on it.
            QTextCursor at(browser_->document());
            at.setPosition(position);
            browser_->setTextCursor(at);
            const QRectF box = browser_->document()->documentLayout()->blockBoundingRect(at.block());
            // setTextCursor only scrolls far enough to make the cursor visible, so the bar is set
            // explicitly. Taking off the margin leaves that much space above the heading; near the
            // end of the page the bar stops at its maximum.
            browser_->verticalScrollBar()->setValue(
                static_cast<int>(box.top() - browser_->document()->documentMargin()));
            browser_->setFocus();
        });
    }
}

// Finds the text from the cursor on, once more from the start (or the end) when it is not there.
void HelpWindow::find(bool backwards) {
    const QString text = findField_->text();
    if (text.isEmpty()) return;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = browser_->find(text, flags);
    if (!found) {
        // A failed search leaves the cursor where it was, so it is moved to the far end before the
        // second try. If that fails too, the cursor stays there.
        QTextCursor restart = browser_->textCursor();
        restart.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        browser_->setTextCursor(restart);
        found = browser_->find(text, flags);
    }
    findStatus_->setText(found ? QString() : QStringLiteral("not found"));
}

// The desktop's opener is run directly and watched: it may start and then fail (no browser
// installed), which only its exit status tells.
void HelpWindow::openInBrowser(const QUrl& url) {
    const QString program = openerSetting();
    if (program.isEmpty()) return;
    // Owned by the application, not the window: destroying a QProcess kills its program, and
    // closing help must not end an opener still at work.
    auto* process = new QProcess(qApp);
    // Error output is merged in, so that readAll below also returns what the opener wrote there.
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // The window may be gone when the opener ends; the pointer is then null and the message box
    // has no parent.
    QPointer<HelpWindow> window(this);
    const QString shown = url.toDisplayString();
    auto report = [window, shown](const QString& why) {
        QMessageBox* box =
            new QMessageBox(QMessageBox::Warning, QStringLiteral("Help"),
                            QStringLiteral("%1 could not be opened in the web browser: %2").arg(shown, why),
                            QMessageBox::Ok, window.data());
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setObjectName(QStringLiteral("browserFailure"));
        // Shown without a nested event loop, so the signal handler goes on to count and release
        // the process.
        box->show();
    };
    connect(process, &QProcess::errorOccurred, process, [process, report, program](QProcess::ProcessError error) {
        // Other errors, such as a crash, are followed by finished, which handles them; acting here
        // as well would count the process twice. After FailedToStart no finished comes, so this is
        // its only end.
        if (error != QProcess::FailedToStart) return;
        report(QStringLiteral("%1 could not be started.").arg(program));
        ++theOpenerCounts.settled;
        process->deleteLater();
    });
    connect(process, &QProcess::finished, process, [process, report, program](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) {
            QString why = status == QProcess::NormalExit
                              ? QStringLiteral("%1 ended with status %2.").arg(program).arg(code)
                              : QStringLiteral("%1 crashed.").arg(program);
            const QString said = QString::fromLocal8Bit(process->readAll()).trimmed();
            if (!said.isEmpty()) why += QLatin1Char('\n') + said;
            report(why);
        }
        // Counted after the report, so that equal counts mean any failure box has already been
        // made.
        ++theOpenerCounts.settled;
        process->deleteLater();
    });
    // Counted before start, which may signal a failure at once; settled can thus never exceed
    // started.
    ++theOpenerCounts.started;
    process->start(program, {url.toString(QUrl::FullyEncoded)});
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    // Arrives here only when the focused child has not used the key itself.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

QPointer<HelpWindow> theHelpWindow;

}  // namespace

void showHelpWindow(const QString& path) {
    if (!theHelpWindow) theHelpWindow = new HelpWindow;
    HelpWindow* w = theHelpWindow;
    w->showDocument(path);
    w->show();
    // Comes after show, because the window has no native handle to attach to the dialog before it
    // is first shown.
    keepHelpWindowUsableBeside(QApplication::activeModalWidget());
    w->raise();
    w->activateWindow();
}

void closeHelpWindow() {
    if (theHelpWindow) {
        HelpWindow* w = theHelpWindow;
        w->hide();
        // Deleted at once instead of through close, whose deletion waits for the event loop; on
        // return the window is gone even if no loop runs any more.
        delete w;
    }
}

QWidget* helpWindowWidget() { return theHelpWindow; }

void keepHelpWindowUsableBeside(QWidget* modal) {
    if (!theHelpWindow || !modal || modal == theHelpWindow) return;
    // A modal dialog blocks every window but those it owns; the help window becomes one of
    // them (by transient ownership, so it outlives the dialog).
    QWindow* helpWindow = theHelpWindow->windowHandle();
    QWindow* modalWindow = modal->window()->windowHandle();
    // Both handles exist only once the windows have been created natively; until then nothing is
    // changed.
    if (helpWindow && modalWindow) helpWindow->setTransientParent(modalWindow);
}

void setDesktopOpener(const QString& program) { openerSetting() = program; }

QString desktopOpener() { return openerSetting(); }

OpenerCounts openerCounts() { return theOpenerCounts; }

}  // namespace mv::desktop
