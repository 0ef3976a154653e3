#include "desktop/template_dialog.h"
#include "desktop/interface_names.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstring>
#include <vector>

#include "desktop/dialog_font.h"
#include "desktop/group_frame.h"
#include "desktop/help_window.h"
#include "desktop/key_translation.h"
#include "desktop/main_window.h"
#include "desktop/panel_scroll_bar.h"
#include "desktop/text_encoding.h"
#include "platform/dialog_keys.h"
#include "platform/dialog_units.h"
#include "platform/window_arrangement.h"
#include "resources/bar_names.h"
#include "resources/demonstration_catalog.h"

namespace mv::desktop {

namespace {

QString controlText(const char* text) {
    if (!text) return QString();
    QString s = decodeText(text, static_cast<int>(std::strlen(text)), false);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

// A static text shows "&x" as x (the underline of a mnemonic is not drawn) and "&&" as "&".
QString staticText(const char* text) {
    const QString s = controlText(text);
    QString out;
    out.reserve(s.size());
    for (qsizetype k = 0; k < s.size(); ++k) {
        if (s[k] == QLatin1Char('&') && k + 1 < s.size()) ++k;
        out.append(s[k]);
    }
    return out;
}

// A static text is never shrunk: all of a dialog's texts share one font (dialogFont), in which
// every text of the templates fits. A text set later that is wider than its control (a value
// such as 0.050 in a narrow field) is shown whole rather than cut: the control grows to the
// right, never above the room the text needs.
void fitStaticText(QLabel* label, int templateWidth) {
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : label->text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    label->resize(std::max(templateWidth, widest), label->height());
}

// Dialog units to window pixels: to layout pixels first, then at the layout scale.
int unitsX(int units, int points) { return scaledLayoutPixels(dialogUnitsToPixelsX(units, points)); }
int unitsY(int units, int points) { return scaledLayoutPixels(dialogUnitsToPixelsY(units, points)); }

QRect controlRect(const ControlTemplate& c, int points, int inset) {
    return QRect(inset + unitsX(c.x, points), inset + unitsY(c.y, points), unitsX(c.cx, points), unitsY(c.cy, points));
}

// A dialog wholly inside the screen's available area (moved as little as it takes; a dialog
// larger than the area keeps its top-left corner on it).
QPoint keptInside(const QRect& frame, const QRect& available) {
    QPoint p = frame.topLeft();
    if (frame.right() > available.right()) p.rx() -= frame.right() - available.right();
    if (frame.bottom() > available.bottom()) p.ry() -= frame.bottom() - available.bottom();
    p.rx() = std::max(p.x(), available.left());
    p.ry() = std::max(p.y(), available.top());
    return p;
}

class TemplateDialog;
// The dialogs built from templates that are open now, innermost last.
std::vector<TemplateDialog*> openDialogs;

class TemplateDialog final : public QDialog, public DialogHost {
public:
    TemplateDialog(const DialogTemplate& t, DialogProcedure procedure, QWidget* owner);
    ~TemplateDialog() override { std::erase(openDialogs, this); }

    int run();

    void setItemText(int id, const char* text) override;
    void setScrollRange(int id, int minimum, int maximum, bool redraw) override;
    void setScrollPos(int id, int position, bool redraw) override;
    int scrollPos(int id) const override;
    void endDialog(int result) override;

    // The widget of control id, nullptr when the template has none.
    QWidget* controlWidget(int id) const;

    // Sizes, places and sets the font of the dialog and its controls: a control panel where the
    // main window's arrangement puts it (classic: at its template position at the layout
    // scale), any other dialog at the layout scale, centred on the main window.
    void layOut();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keepInsideScreen();

private:
    struct Control {
        int id;
        ControlKind kind;
        QWidget* widget;
        int templateWidth;           // in pixels
        resources::BarName barName;  // bars only: what assistive tools read
    };
    void showValueTexts(int labelId);
    // An arranged panel's text that grew past its control (a value with more digits than its
    // placeholder) moves the texts after it on its row to the right, as far as they need.
    void makeRoomBeside(const Control& label);
    const Control* control(int id) const;
    QScrollBar* scrollBar(int id) const;
    void send(const DialogMessage& message) { (void)procedure_(*this, message); }

    DialogProcedure procedure_;
    const DialogTemplate& template_;
    QWidget* owner_;
    std::vector<Control> controls_;
    bool bordered_;
    bool child_;  // a control panel inside the main window's client area
    bool ended_ = false;
    int result_ = 0;
};

TemplateDialog::TemplateDialog(const DialogTemplate& t, DialogProcedure procedure, QWidget* owner)
    : QDialog(owner && !t.centred && !t.caption ? owner : (owner ? owner->window() : nullptr)),
      procedure_(procedure),
      template_(t),
      owner_(owner),
      bordered_(t.caption == nullptr),
      child_(owner && !t.centred && !t.caption) {
    openDialogs.push_back(this);
    if (child_) {
        // A control panel: a child of the client area with a thin border, no caption and no
        // window of its own, so that it moves, resizes, maximises and restores with the window.
        setWindowFlags(Qt::Widget);
        // The platform's dialog colours, not the black of the picture around it (each role set,
        // so that none is taken from the client area).
        QPalette colours = QApplication::palette();
        for (int g = 0; g < QPalette::NColorGroups; ++g) {
            for (int r = 0; r < QPalette::NColorRoles; ++r) {
                const auto group = static_cast<QPalette::ColorGroup>(g);
                const auto role = static_cast<QPalette::ColorRole>(r);
                colours.setColor(group, role, colours.color(group, role));
            }
        }
        setPalette(colours);
        setAutoFillBackground(true);
    } else if (bordered_) {
        // A popup with a thin border and no caption.
        setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    } else {
        // A dialog window with a caption and a close button, and nothing to minimise or maximise.
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        setWindowTitle(controlText(t.caption));
    }

    std::vector<QWidget*> groups;
    for (int k = 0; k < t.controlCount; ++k) {
        const ControlTemplate& c = t.controls[k];
        QWidget* w = nullptr;
        switch (c.kind) {
        case ControlKind::defaultPushButton:
        case ControlKind::pushButton: {
            auto* button = new QPushButton(controlText(c.text), this);
            // Enter gives command 1 whichever button has the focus (a focused START must not take
            // it); that button is the one drawn as the default.
            button->setAutoDefault(false);
            button->setDefault(c.kind == ControlKind::defaultPushButton && c.id == commandOk);
            const int id = c.id;
            connect(button, &QPushButton::clicked, this,
                    [this, id] { send(commandMessage(static_cast<std::uint32_t>(id) & 0xFFFFu)); });
            w = button;
            break;
        }
        case ControlKind::staticLeft:
        case ControlKind::staticCentred: {
            auto* label = new QLabel(staticText(c.text), this);
            label->setTextFormat(Qt::PlainText);
            label->setWordWrap(false);
            label->setContentsMargins(0, 0, 0, 0);
            label->setIndent(0);
            label->setAlignment(Qt::AlignTop |
                                (c.kind == ControlKind::staticCentred ? Qt::AlignHCenter : Qt::AlignLeft));
            w = label;
            break;
        }
        case ControlKind::groupBox:
        case ControlKind::groupBoxRight:
            w = new GroupFrame(staticText(c.text), c.kind == ControlKind::groupBoxRight, this);
            groups.push_back(w);
            break;
        case ControlKind::horizontalScrollBar:
        case ControlKind::verticalScrollBar: {
            const bool horizontal = c.kind == ControlKind::horizontalScrollBar;
            auto* bar = new PanelScrollBar(horizontal ? Qt::Horizontal : Qt::Vertical, this, nullptr);
            const MessageKind kind = horizontal ? MessageKind::hScroll : MessageKind::vScroll;
            const int id = c.id;
            bar->setSink([this, kind, id](int code, int position) { send(scrollMessage(kind, id, code, position)); });
            bar->setRange(0, 0);
            w = bar;
            w->setAccessibleName(QString::fromStdString(resources::barName(t.id, c.id).name));
            break;
        }
        }
        // Tests find each control by its place in the template.
        w->setObjectName(QStringLiteral("control%1").arg(k));
        Control added{c.id, c.kind, w, 0, {}};
        if (c.kind == ControlKind::horizontalScrollBar || c.kind == ControlKind::verticalScrollBar) {
            added.barName = resources::barName(t.id, c.id);
        }
        controls_.push_back(std::move(added));
    }
    layOut();
    for (const Control& c : controls_) {
        if (c.barName.valueLabelId >= 0) showValueTexts(c.barName.valueLabelId);
    }
    // A group box only frames the controls that lie on it; it must not cover them.
    for (QWidget* g : groups) g->lower();
}

void TemplateDialog::layOut() {
    const DialogTemplate& t = template_;
    const int points = t.fontPoints;
    const int inset = bordered_ ? 1 : 0;
    const WindowArrangement* arranged = child_ ? panelArrangement() : nullptr;
    if (arranged && arranged->flow.offsets.size() != static_cast<std::size_t>(t.controlCount)) arranged = nullptr;
    QFont font;
    if (arranged) {
        // The platform's dialog font at the panel's size.
        font = panelFont();
    } else {
        // The dialog's font at the layout scale the panels follow.
        font = dialogFont(t);
        if (dialogLayoutScale() != 1.0) font.setPixelSize(std::max(1, scaledLayoutPixels(QFontInfo(font).pixelSize())));
    }
    setFont(font);
    const QSize client = arranged ? QSize(arranged->panel.right - arranged->panel.left - 2 * inset,
                                          arranged->panel.bottom - arranged->panel.top - 2 * inset)
                                  : QSize(unitsX(t.cx, points), unitsY(t.cy, points));
    setFixedSize(client + QSize(2 * inset, 2 * inset));
    for (std::size_t k = 0; k < controls_.size() && k < static_cast<std::size_t>(t.controlCount); ++k) {
        Control& c = controls_[k];
        QRect placed;
        if (arranged) {
            const Rect r = arrangedControlRect(*arranged, t.controls[k], arranged->flow.offsets[k]);
            placed = QRect(inset + r.left, inset + r.top, r.right - r.left, r.bottom - r.top);
        } else {
            placed = controlRect(t.controls[k], points, inset);
        }
        c.widget->setFont(font);
        c.widget->setGeometry(placed);
        c.templateWidth = placed.width();
        if (auto* label = qobject_cast<QLabel*>(c.widget)) fitStaticText(label, placed.width());
    }
    for (const Control& c : controls_) {
        if (c.widget->width() > c.templateWidth) makeRoomBeside(c);
    }
    if (arranged) {
        move(arranged->panel.left, arranged->panel.top);
    } else if (child_) {
        // Classic: the client area at the template's position in the owner's, its border around.
        move(QPoint(unitsX(t.x, points), unitsY(t.y, points)) - QPoint(inset, inset));
    } else if (owner_ && !t.centred) {
        move(owner_->mapToGlobal(QPoint(unitsX(t.x, points), unitsY(t.y, points))) - QPoint(inset, inset));
    } else if (owner_) {
        // Centred on the main window.
        QRect placed(QPoint(0, 0), size());
        placed.moveCenter(owner_->window()->geometry().center());
        setGeometry(placed);
    }
    keepInsideScreen();
}

int TemplateDialog::run() {
    send(initMessage());
    if (ended_) return result_;
    // A panel keeps the main window's menu from being used while it runs.
    if (child_) setMenuEnabledDuringRun(false);
    (void)exec();
    if (child_) setMenuEnabledDuringRun(true);
    return result_;
}

const TemplateDialog::Control* TemplateDialog::control(int id) const {
    for (const Control& c : controls_) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

QScrollBar* TemplateDialog::scrollBar(int id) const {
    const Control* c = control(id);
    if (!c || (c->kind != ControlKind::horizontalScrollBar && c->kind != ControlKind::verticalScrollBar))
        return nullptr;
    return static_cast<QScrollBar*>(c->widget);
}

void TemplateDialog::setItemText(int id, const char* text) {
    const Control* c = control(id);
    if (!c) return;
    switch (c->kind) {
    case ControlKind::defaultPushButton:
    case ControlKind::pushButton: static_cast<QPushButton*>(c->widget)->setText(controlText(text)); break;
    case ControlKind::staticLeft:
    case ControlKind::staticCentred:
        static_cast<QLabel*>(c->widget)->setText(staticText(text));
        fitStaticText(static_cast<QLabel*>(c->widget), c->templateWidth);
        makeRoomBeside(*c);
        showValueTexts(id);
        break;
    case ControlKind::groupBox:
    case ControlKind::groupBoxRight: static_cast<GroupFrame*>(c->widget)->setTitle(staticText(text)); break;
    default: break;
    }
}

void TemplateDialog::makeRoomBeside(const Control& label) {
    const WindowArrangement* arranged = panelArrangement();
    if (!child_ || !arranged || label.widget->width() <= label.templateWidth) return;
    if (arranged->flow.offsets.size() != controls_.size()) return;
    QRect grown = label.widget->geometry();
    // The texts to the right on the same row of the same group (the flow moved the group's
    // controls as one; another group's row at the same height stands in another column), nearest
    // first.
    const auto offsetOf = [&](const Control& c) {
        return arranged->flow.offsets[static_cast<std::size_t>(&c - controls_.data())];
    };
    std::vector<const Control*> row;
    for (const Control& c : controls_) {
        if (&c == &label || (c.kind != ControlKind::staticLeft && c.kind != ControlKind::staticCentred)) continue;
        if (offsetOf(c) != offsetOf(label)) continue;
        const QRect r = c.widget->geometry();
        if (r.top() < grown.bottom() && grown.top() < r.bottom() && r.left() > grown.left()) row.push_back(&c);
    }
    std::sort(row.begin(), row.end(),
              [](const Control* a, const Control* b) { return a->widget->x() < b->widget->x(); });
    // A space's width between the grown text and the next, as between words.
    const int gap = QFontMetrics(label.widget->font()).horizontalAdvance(QLatin1Char(' '));
    for (const Control* c : row) {
        const int overlap = grown.right() + 1 + gap - c->widget->x();
        if (overlap > 0) c->widget->move(c->widget->x() + overlap, c->widget->y());
        grown = c->widget->geometry();
    }
}

// The bars whose value the label shows read its new text.
void TemplateDialog::showValueTexts(int labelId) {
    const Control* label = control(labelId);
    if (!label) return;
    const QString shown = static_cast<QLabel*>(label->widget)->text();
    for (const Control& c : controls_) {
        if (c.barName.valueLabelId != labelId) continue;
        auto* bar = static_cast<PanelScrollBar*>(c.widget);
        bar->setValueText(QString::fromStdString(resources::barValueText(c.barName, shown.toStdString())));
        if (QAccessible::isActive()) {
            QAccessibleValueChangeEvent event(bar, bar->value());
            QAccessible::updateAccessibility(&event);
            QAccessibleEvent described(bar, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&described);
        }
    }
}

void TemplateDialog::setScrollRange(int id, int minimum, int maximum, bool) {
    // The position is kept inside the new range, as a real bar does.
    if (QScrollBar* bar = scrollBar(id)) bar->setRange(minimum, maximum);
}

void TemplateDialog::setScrollPos(int id, int position, bool) {
    if (QScrollBar* bar = scrollBar(id)) bar->setValue(position);  // clamped to the range
}

int TemplateDialog::scrollPos(int id) const {
    const QScrollBar* bar = scrollBar(id);
    return bar ? bar->value() : 0;
}

QWidget* TemplateDialog::controlWidget(int id) const {
    const Control* c = control(id);
    return c ? c->widget : nullptr;
}

void TemplateDialog::endDialog(int result) {
    ended_ = true;
    result_ = result;
    if (isVisible()) done(result);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Enter is command 1 (STOP in every panel), whatever has the focus.
            send(commandMessage(commandOk));
            return;
        case Qt::Key_Escape: send(commandMessage(commandCancel)); return;
        default: break;
        }
    }
    // Other keys the program may use in any dialog (help, and the like); the panel keeps running.
    if (applyScaleKey(*event)) return;
    KeyPress key;
    if (translateKey(*event, key) && sendKeyToWindow(key, true)) return;
    QDialog::keyPressEvent(event);
    // A panel's keys go no further: the main window around it would take them as its own.
    if (child_) event->accept();
}

// The close button asks the procedure (command 2, as Escape does); only endDialog closes.
void TemplateDialog::closeEvent(QCloseEvent* event) {
    if (ended_) {
        event->accept();
        return;
    }
    event->ignore();
    send(commandMessage(commandCancel));
}

void TemplateDialog::reject() {
    if (!ended_) send(commandMessage(commandCancel));
}

void TemplateDialog::keepInsideScreen() {
    // A panel inside the client area goes where the window's arrangement puts it.
    if (child_) return;
    const QScreen* display = screen();
    if (parentWidget() && parentWidget()->screen()) display = parentWidget()->screen();
    if (!display) return;
    const QRect frame =
        frameGeometry().isValid() && frameGeometry().size() != size() ? frameGeometry() : QRect(pos(), size());
    const QPoint inside = keptInside(frame, display->availableGeometry());
    if (inside != frame.topLeft()) move(pos() + (inside - frame.topLeft()));
}

void TemplateDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (child_) {
        // The keyboard starts at the first control that takes it (STOP), as in a dialog window.
        raise();
        for (const Control& c : controls_) {
            if (c.widget->focusPolicy() & Qt::TabFocus) {
                c.widget->setFocus(Qt::TabFocusReason);
                break;
            }
        }
        return;
    }
    // Centred over the owner or placed beside the picture: never beyond the screen's edges.
    keepInsideScreen();
    // Help opened before this dialog, or from it, can be read and scrolled while it runs.
    keepHelpWindowUsableBeside(this);
}

void TemplateDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    if (!bordered_) return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace

void relayOutOpenDialogs() {
    for (TemplateDialog* dialog : openDialogs) {
        if (dialog->isVisible()) dialog->layOut();
    }
}

QWidget* runningDialog() {
    for (auto it = openDialogs.rbegin(); it != openDialogs.rend(); ++it) {
        if ((*it)->isVisible()) return *it;
    }
    return QApplication::activeModalWidget();
}

QWidget* controlWidget(const DialogHost& dialog, int id) {
    const auto* built = dynamic_cast<const TemplateDialog*>(&dialog);
    return built ? built->controlWidget(id) : nullptr;
}

int runTemplateDialog(const DialogTemplate& dialogTemplate, DialogProcedure procedure, QWidget* owner) {
    TemplateDialog dialog(dialogTemplate, procedure, owner);
    // Assistive tools name the picture after the Demonstration whose panel this is.
    for (const resources::DemonstrationInfo& demo : resources::demonstrationCatalog) {
        if (owner && demo.dialogId == dialogTemplate.id)
            owner->setAccessibleName(QStringLiteral("Picture of %1").arg(QLatin1String(demo.menuText)));
    }
    return dialog.run();
}

}  // namespace mv::desktop
