// A real bound-state panel driven from the keyboard alone: Tab reaches every bar after the
// buttons, in the panel's order, and each key leaves the bar and its value text exactly where
// the mouse's scroll of the same meaning does (an arrow button, ten of them, a thumb dragged
// past an end).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <vector>

#include "app/main_window_procedure.h"
#include "desktop/main_window.h"
#include "desktop/template_dialog.h"
#include "draw/palette.h"
#include "modal_driver.h"
#include "resources/control_ids.h"
#include "resources/templates.h"

namespace mv {
namespace {

using resources::alphaBarId;
using resources::alphaLabelId;
using resources::amplitudeBarIds;
using resources::amplitudeLabelIds;
using resources::timeStepBarId;
using resources::timeStepLabelId;

QRect subControl(QScrollBar* b, QStyle::SubControl which) {
    QStyleOptionSlider opt;
    opt.initFrom(b);
    opt.subControls = QStyle::SC_All;
    opt.orientation = b->orientation();
    opt.minimum = b->minimum();
    opt.maximum = b->maximum();
    opt.sliderPosition = b->sliderPosition();
    opt.sliderValue = b->value();
    opt.singleStep = b->singleStep();
    opt.pageStep = b->pageStep();
    if (b->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
    return b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, which, b);
}

struct Reading {
    int value;
    QString label;
    bool operator==(const Reading&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << r.value << " '" << r.label.toStdString() << "'";
}

struct Bar {
    int barId;
    int labelId;
};

class PanelKeyboard {
public:
    explicit PanelKeyboard(QWidget* panel) : panel_(panel), host_(dynamic_cast<platform::DialogHost*>(panel)) {}

    QScrollBar* bar(int id) const { return static_cast<QScrollBar*>(desktop::controlWidget(*host_, id)); }
    Reading read(const Bar& b) const {
        return {bar(b.barId)->value(), static_cast<QLabel*>(desktop::controlWidget(*host_, b.labelId))->text()};
    }
    void key(const Bar& b, int key) {
        bar(b.barId)->setFocus();
        typeKey(panel_, key);
    }
    void clickArrow(const Bar& b, bool towardsMaximum, int times = 1) {
        QScrollBar* s = bar(b.barId);
        const QRect arrow = subControl(s, towardsMaximum ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine);
        for (int k = 0; k < times; ++k) QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, arrow.center());
    }
    // The thumb grabbed and pulled well past one end of the bar, then let go.
    void dragThumbPast(const Bar& b, bool towardsMaximum) {
        QScrollBar* s = bar(b.barId);
        const QPoint grip = subControl(s, QStyle::SC_ScrollBarSlider).center();
        const int far = towardsMaximum ? 2000 : -2000;
        const QPoint to = s->orientation() == Qt::Horizontal ? grip + QPoint(far, 0) : grip + QPoint(0, far);
        QTest::mousePress(s, Qt::LeftButton, Qt::NoModifier, grip);
        QTest::mouseMove(s, (grip + to) / 2);
        QTest::mouseMove(s, to);
        QTest::mouseRelease(s, Qt::LeftButton, Qt::NoModifier, to);
    }

private:
    QWidget* panel_;
    platform::DialogHost* host_;
};

void driveFromTheKeyboard(QWidget* panel) {
    PanelKeyboard k(panel);
    auto* host = dynamic_cast<platform::DialogHost*>(panel);
    ASSERT_NE(host, nullptr);
    // The panel gives the first focus once the window system has made it active (a minute
    // at most, against a hang).
    panel->activateWindow();
    for (int k = 0; k < 6000 && !panel->focusWidget(); ++k) settle(1);
    // STOP first, START, then the 17 amplitudes from state 0, Alpha and the display speed.
    EXPECT_EQ(panel->focusWidget(), desktop::controlWidget(*host, resources::stopButtonId));
    std::vector<int> order{resources::startButtonId};
    for (int id : amplitudeBarIds) order.push_back(id);
    order.push_back(alphaBarId);
    order.push_back(timeStepBarId);
    order.push_back(resources::stopButtonId);
    for (int id : order) {
        typeKey(panel, Qt::Key_Tab);
        ASSERT_EQ(panel->focusWidget(), desktop::controlWidget(*host, id)) << "Tab to " << id;
    }

    // The alpha bar is vertical: Up and Down are its arrows.
    const Bar bars[] = {
        {amplitudeBarIds[3], amplitudeLabelIds[3]}, {alphaBarId, alphaLabelId}, {timeStepBarId, timeStepLabelId}};
    for (const Bar& b : bars) {
        SCOPED_TRACE(testing::Message() << "bar " << b.barId);
        const bool horizontal = k.bar(b.barId)->orientation() == Qt::Horizontal;
        const int less = horizontal ? Qt::Key_Left : Qt::Key_Up;
        const int more = horizontal ? Qt::Key_Right : Qt::Key_Down;
        // Away from the ends first, so that every step moves.
        k.dragThumbPast(b, false);
        k.clickArrow(b, true, 12);
        const Reading start = k.read(b);
        ASSERT_GT(start.value, k.bar(b.barId)->minimum());

        struct Step {
            int key;
            bool towardsMaximum;
            int lines;
        } steps[] = {{more, true, 1}, {less, false, 1}, {Qt::Key_PageDown, true, 10}, {Qt::Key_PageUp, false, 10}};
        for (const Step& s : steps) {
            SCOPED_TRACE(testing::Message() << "key " << s.key);
            const Reading before = k.read(b);
            k.key(b, s.key);
            const Reading byKey = k.read(b);
            EXPECT_NE(byKey.value, before.value);
            k.clickArrow(b, !s.towardsMaximum, s.lines);  // back by the mouse
            EXPECT_EQ(k.read(b), before);
            k.clickArrow(b, s.towardsMaximum, s.lines);  // the same by the mouse
            EXPECT_EQ(k.read(b), byKey);
        }
        k.key(b, Qt::Key_End);
        const Reading endByKey = k.read(b);
        k.key(b, Qt::Key_Home);
        const Reading homeByKey = k.read(b);
        EXPECT_EQ(homeByKey.value, k.bar(b.barId)->minimum());
        k.dragThumbPast(b, true);
        EXPECT_EQ(k.read(b), endByKey);
        k.dragThumbPast(b, false);
        EXPECT_EQ(k.read(b), homeByKey);
    }
    k.bar(bars[0].barId)->setFocus();
}

// What an assistive tool reads of the bars, and a value it sets: the thumb dragged there.
void readAsAnAssistiveTool(QWidget* panel) {
    PanelKeyboard k(panel);
    std::vector<Bar> all;
    all.reserve(resources::amplitudeRowCount + 2);
    for (int n = 0; n < resources::amplitudeRowCount; ++n) all.push_back({amplitudeBarIds[n], amplitudeLabelIds[n]});
    all.push_back({alphaBarId, alphaLabelId});
    all.push_back({timeStepBarId, timeStepLabelId});
    for (std::size_t n = 0; n < all.size(); ++n) {
        const Bar& b = all[n];
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(k.bar(b.barId));
        ASSERT_NE(a, nullptr);
        const QString name = n < 17    ? QStringLiteral("Amplitude of state %1").arg(n)
                             : n == 17 ? QStringLiteral("Alpha")
                                       : QStringLiteral("Display Speed");
        EXPECT_EQ(a->text(QAccessible::Name), name);
        EXPECT_EQ(a->role(), QAccessible::Slider);
        const QString label = k.read(b).label;
        EXPECT_EQ(a->text(QAccessible::Value),
                  b.barId == timeStepBarId ? QStringLiteral("dt = %1 fs").arg(label) : label)
            << name.toStdString();
        QAccessibleValueInterface* v = a->valueInterface();
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->currentValue().toInt(), k.bar(b.barId)->value());
        EXPECT_EQ(v->minimumValue().toInt(), k.bar(b.barId)->minimum());
        EXPECT_EQ(v->maximumValue().toInt(), k.bar(b.barId)->maximum());
    }
    // Set by the tool to the minimum: what Home gives, value text following.
    const Bar& b = all[3];
    QAccessibleValueInterface* v = QAccessible::queryAccessibleInterface(k.bar(b.barId))->valueInterface();
    v->setCurrentValue(k.bar(b.barId)->minimum());
    const Reading byTool = k.read(b);
    k.key(b, Qt::Key_End);
    k.key(b, Qt::Key_Home);
    EXPECT_EQ(k.read(b), byTool);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(k.bar(b.barId))->text(QAccessible::Value), byTool.label);
    EXPECT_EQ(desktop::mainClientWidget()->accessibleName(), QStringLiteral("Picture of Particle in a Box"));
}

TEST(PanelKeyboard, EveryBarTakesTheFocusAndItsKeysAndAssistiveToolsDoWhatTheMouseDoes) {
    ASSERT_NE(desktop::createMainWindow(app::mainWindowProcedure, resources::programResources()), nullptr);
    settle(5);
    bool checked = false;
    whenModalAppears([&](QWidget* panel) {
        checked = true;
        driveFromTheKeyboard(panel);
        readAsAnAssistiveTool(panel);
        // Enter stops whatever has the focus (here a bar).
        typeKey(panel, Qt::Key_Return);
        EXPECT_FALSE(panel->isVisible());
    });
    EXPECT_TRUE(app::mainWindowProcedure(platform::WindowMessage::command, resources::commandBox));
    EXPECT_TRUE(checked);
    desktop::destroyMainWindowForTest();
    if (draw::paletteExists()) draw::releasePalette();
}

// The whole path without a mouse: F10, the Functions menu, the Box, a bar, START and STOP.
TEST(PanelKeyboard, ADemonstrationFromTheKeyboardAlone) {
    ASSERT_NE(desktop::createMainWindow(app::mainWindowProcedure, resources::programResources()), nullptr);
    QMainWindow* window = desktop::mainWindowWidget();
    window->activateWindow();
    settle(5);
    bool ran = false;
    whenModalAppears([&](QWidget* panel) {
        ran = true;
        auto* host = dynamic_cast<platform::DialogHost*>(panel);
        ASSERT_NE(host, nullptr);
        panel->activateWindow();
        for (int k = 0; k < 6000 && !panel->focusWidget(); ++k) settle(1);
        EXPECT_EQ(panel->focusWidget(), desktop::controlWidget(*host, resources::stopButtonId));
        typeKey(panel, Qt::Key_Tab);
        typeKey(panel, Qt::Key_Tab);
        auto* bar = static_cast<QScrollBar*>(desktop::controlWidget(*host, amplitudeBarIds[0]));
        EXPECT_EQ(panel->focusWidget(), bar);
        const int before = bar->value();
        typeKey(panel, Qt::Key_Right);
        EXPECT_EQ(bar->value(), before + 1);
        typeKey(panel, Qt::Key_Escape);  // START
        typeKey(panel, Qt::Key_Return);  // STOP, the bar still focused
    });
    // The menu bar from F10; its menus take the keys where Qt puts the keyboard.
    auto keyToMenu = [](int key) {
        QWidget* target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                            : desktop::mainWindowWidget()->menuBar();
        QTest::keyClick(target, static_cast<Qt::Key>(key));
    };
    typeKey(window, Qt::Key_F10);
    ASSERT_NE(window->menuBar()->activeAction(), nullptr);
    EXPECT_EQ(window->menuBar()->activeAction()->text(), QStringLiteral("File"));
    keyToMenu(Qt::Key_Right);
    EXPECT_EQ(window->menuBar()->activeAction()->text(), QStringLiteral("Functions"));
    keyToMenu(Qt::Key_Down);
    settle(2);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    while (menu->activeAction() == nullptr || menu->activeAction()->text() != QStringLiteral("Particle in a Box")) {
        const QAction* was = menu->activeAction();
        keyToMenu(Qt::Key_Down);
        ASSERT_NE(menu->activeAction(), was) << "Down stopped moving";
    }
    keyToMenu(Qt::Key_Return);
    settle(5);
    EXPECT_TRUE(ran);
    desktop::destroyMainWindowForTest();
    if (draw::paletteExists()) draw::releasePalette();
}

}  // namespace
}  // namespace mv
