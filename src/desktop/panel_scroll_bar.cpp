#include "desktop/panel_scroll_bar.h"
#include "desktop/interface_names.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QWheelEvent>

#include <algorithm>

#include "platform/dialog.h"

namespace mv::desktop {

namespace {
// A click in the trough pages towards the pointer, as on the system the panels were made for,
// whatever the desktop style would do (some styles jump there).
class PagingTroughStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ScrollBar_LeftClickAbsolutePosition) return 0;
        if (hint == SH_ScrollBar_ContextMenu) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// A bar as assistive tools see it: a slider with its row's name, the panel's text of its value,
// and a value that, when a tool sets it, is the thumb dragged there (the panel decides, as ever).
class PanelBarAccessible final : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit PanelBarAccessible(PanelScrollBar* bar) : QAccessibleWidget(bar, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return bar()->valueText().isEmpty() ? QString::number(bar()->value()) : bar()->valueText();
        // The desktop's accessibility bus has no value text for a slider: the description carries it.
        if (t == QAccessible::Description && !bar()->valueText().isEmpty()) return bar()->valueText();
        return QAccessibleWidget::text(t);
    }
    QVariant currentValue() const override { return bar()->value(); }
    void setCurrentValue(const QVariant& value) override { bar()->dragThumbTo(value.toInt()); }
    QVariant maximumValue() const override { return bar()->maximum(); }
    QVariant minimumValue() const override { return bar()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }

private:
    PanelScrollBar* bar() const { return static_cast<PanelScrollBar*>(widget()); }
};

QAccessibleInterface* panelBarAccessible(const QString&, QObject* object) {
    if (auto* bar = dynamic_cast<PanelScrollBar*>(object)) return new PanelBarAccessible(bar);
    return nullptr;
}

QStyle* pagingTroughStyle() {
    static QStyle* style = [] {
        QStyle* s = new PagingTroughStyle;
        s->setParent(qApp);
        return s;
    }();
    return style;
}

// PageUp and PageDown move this many lines: the trough's page step means nothing to most bars.
constexpr int linesPerPageKey = 10;

bool plainKey(const QKeyEvent& event) { return (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier; }
}  // namespace

PanelScrollBar::PanelScrollBar(Qt::Orientation orientation, QWidget* parent, Sink sink)
    : QScrollBar(orientation, parent), sink_(std::move(sink)) {
    setStyle(pagingTroughStyle());
    static const bool accessibleBars = [] {
        QAccessible::installFactory(panelBarAccessible);
        return true;
    }();
    (void)accessibleBars;
    // Without a page size the thumb keeps its smallest length, as a bar given only a range does.
    setPageStep(0);
    setSingleStep(1);
    setTracking(true);
    // A context menu could move the bar without asking the procedure.
    setContextMenuPolicy(Qt::NoContextMenu);
    // Tab reaches every bar after the buttons, in the panel's order; a click gives it the focus too.
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { onAction(action); });
}

void PanelScrollBar::onAction(int action) {
    int code = 0;
    int position = 0;
    switch (action) {
    case SliderSingleStepSub: code = scrollLineUp; break;
    case SliderSingleStepAdd: code = scrollLineDown; break;
    case SliderPageStepSub: code = scrollPageUp; break;
    case SliderPageStepAdd: code = scrollPageDown; break;
    case SliderToMinimum: code = scrollTop; break;
    case SliderToMaximum: code = scrollBottom; break;
    case SliderMove:
        code = scrollThumbTrack;
        position = sliderPosition();
        trackPosition_ = position;
        break;
    default: return;
    }
    // Qt has already moved the slider for the action but not yet taken over the value; the
    // procedure sets the value it wants (or none), and the slider is put back onto the value.
    if (sink_) sink_(code, position);
    setSliderPosition(value());
}

bool PanelScrollBar::pressInProgress() const { return isSliderDown() || repeatAction() != SliderNoAction; }

void PanelScrollBar::mousePressEvent(QMouseEvent* event) {
    trackPosition_ = value();
    QScrollBar::mousePressEvent(event);
    if (pressInProgress()) pressed_ = true;
}

void PanelScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    const bool dragging = isSliderDown();
    QScrollBar::mouseReleaseEvent(event);
    if (!pressed_ || pressInProgress()) return;  // another button still holds the press
    pressed_ = false;
    if (!sink_) return;
    if (dragging) sink_(scrollThumbPosition, trackPosition_);
    sink_(scrollEnd, 0);
}

void PanelScrollBar::dragThumbTo(int position) {
    position = std::clamp(position, minimum(), maximum());
    if (sink_) {
        sink_(scrollThumbTrack, position);
        sink_(scrollThumbPosition, position);
        sink_(scrollEnd, 0);
    }
    setSliderPosition(value());
}

bool PanelScrollBar::takesKey(int key) const {
    const bool horizontal = orientation() == Qt::Horizontal;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right: return horizontal;
    case Qt::Key_Up:
    case Qt::Key_Down: return !horizontal;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return true;
    default: return false;
    }
}

bool PanelScrollBar::scrollByKey(int key) {
    if (!takesKey(key)) return false;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up: triggerAction(SliderSingleStepSub); break;
    case Qt::Key_Right:
    case Qt::Key_Down: triggerAction(SliderSingleStepAdd); break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        for (int k = 0; k < linesPerPageKey; ++k)
            triggerAction(key == Qt::Key_PageUp ? SliderSingleStepSub : SliderSingleStepAdd);
        break;
    default: {
        // The thumb dragged to the end and let go there; the key's release ends the scroll.
        const int end = key == Qt::Key_Home ? minimum() : maximum();
        if (sink_) {
            sink_(scrollThumbTrack, end);
            sink_(scrollThumbPosition, end);
        }
        setSliderPosition(value());
        break;
    }
    }
    return true;
}

void PanelScrollBar::keyPressEvent(QKeyEvent* event) {
    // Other keys (Enter, Esc, the lecture keys) go on to the panel.
    if (plainKey(*event) && scrollByKey(event->key())) {
        event->accept();
        return;
    }
    event->ignore();
}

void PanelScrollBar::keyReleaseEvent(QKeyEvent* event) {
    if (plainKey(*event) && takesKey(event->key())) {
        if (!event->isAutoRepeat() && sink_) sink_(scrollEnd, 0);
        event->accept();
        return;
    }
    QScrollBar::keyReleaseEvent(event);
}

void PanelScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    // The bar with the focus is framed, so that a keyboard user sees which one the keys move.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PanelScrollBar::wheelEvent(QWheelEvent* event) {
    // Each notch of the wheel is one line step towards the end it turns to.
    const QPoint delta = event->angleDelta();
    const int steps = (delta.y() != 0 ? delta.y() : delta.x()) + wheelRemainder_;
    const int notches = steps / 120;
    wheelRemainder_ = steps - notches * 120;
    for (int k = 0; k < (notches > 0 ? notches : -notches); ++k) {
        triggerAction(notches > 0 ? SliderSingleStepSub : SliderSingleStepAdd);
    }
    if (notches != 0 && sink_) sink_(scrollEnd, 0);
    event->accept();
}

}  // namespace mv::desktop
