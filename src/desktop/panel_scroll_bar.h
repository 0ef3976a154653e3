// A scroll bar that reports what the user does with it as scroll codes and moves only when its
// dialog procedure sets the position: arrows give line steps, trough clicks page steps, dragging
// the thumb gives thumb track with the dragged position, releasing it thumb position, and every
// press ends with end scroll. From the keyboard (the bar takes the focus by Tab or a click) the
// arrows along the bar give line steps, PageUp and PageDown ten of them, Home and End drag the
// thumb to an end, and releasing the key ends the scroll, so that a key changes exactly what the
// mouse would. Each notch of the wheel is one line step.
#pragma once
#include <QScrollBar>
#include "desktop/interface_names.h"

#include <functional>

namespace mv::desktop {

class PanelScrollBar final : public QScrollBar {
public:
    // code is a ScrollCode; position the thumb position for the thumb codes, else 0.
    using Sink = std::function<void(int code, int position)>;

    PanelScrollBar(Qt::Orientation orientation, QWidget* parent, Sink sink = nullptr);
    void setSink(Sink sink) { sink_ = std::move(sink); }

    // What assistive tools read as the bar's value (the panel's text beside it); empty: the number.
    void setValueText(const QString& text) { valueText_ = text; }
    const QString& valueText() const { return valueText_; }
    // The thumb dragged to position and let go there, as a user with a mouse would.
    void dragThumbTo(int position);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void onAction(int action);
    bool pressInProgress() const;
    // What key does on this bar: true when the bar takes it.
    bool scrollByKey(int key);
    bool takesKey(int key) const;

    Sink sink_;
    QString valueText_;
    bool pressed_ = false;   // a press on an arrow, the trough or the thumb is in progress
    int trackPosition_ = 0;  // where the thumb was last dragged to
    int wheelRemainder_ = 0;
};

}  // namespace mv::desktop
