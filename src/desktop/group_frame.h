// A group box as dialog templates draw it: an etched frame over the whole template rectangle,
// its top line through the middle of the title's text line, the title interrupting it at the
// left or at the right.
#pragma once
#include <QWidget>
#include "desktop/interface_names.h"

namespace mv::desktop {

class GroupFrame final : public QWidget {
public:
    GroupFrame(const QString& title, bool titleAtRight, QWidget* parent);

    void setTitle(const QString& title);
    const QString& title() const { return title_; }
    bool titleAtRight() const { return titleAtRight_; }

    // In the widget's own pixels: the row of the top line, and the columns the title takes
    // (the line is broken there, with a small gap either side).
    int topLineRow() const;
    int titleLeft() const;
    int titleWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString title_;
    bool titleAtRight_;
};

}  // namespace mv::desktop
