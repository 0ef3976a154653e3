// Every dialog of the program built from its template: the client area and each control where
// the template puts them, group frames whose top line runs through the middle of their title
// (at the left or the right as the template says), one font per dialog in which every text
// fits, and the three-decimal time step on the baseline of its neighbours.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include <functional>

#include "desktop/dialog_font.h"
#include "desktop/group_frame.h"
#include "desktop/main_window.h"
#include "desktop/template_dialog.h"
#include "modal_driver.h"
#include "platform/dialog_units.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/templates.h"

namespace mv {
namespace {

const char* timeStepText = nullptr;  // what the procedure puts into the time-step label

bool plainProcedure(platform::DialogHost& dialog, const platform::DialogMessage& m) {
    if (m.kind == platform::MessageKind::init) {
        if (timeStepText) dialog.setItemText(resources::timeStepLabelId, timeStepText);
        return true;
    }
    if (m.kind == platform::MessageKind::command && platform::lowWord(m.command) == platform::commandOk) {
        dialog.endDialog(1);
        return true;
    }
    return false;
}

QRect templateRect(const platform::DialogTemplate& t, const platform::ControlTemplate& c, int inset) {
    return QRect(inset + platform::dialogUnitsToPixelsX(c.x, t.fontPoints),
                 inset + platform::dialogUnitsToPixelsY(c.y, t.fontPoints),
                 platform::dialogUnitsToPixelsX(c.cx, t.fontPoints),
                 platform::dialogUnitsToPixelsY(c.cy, t.fontPoints));
}

QWidget* controlAt(QWidget* dialog, int k) { return dialog->findChild<QWidget*>(QStringLiteral("control%1").arg(k)); }

// The templates as drawn in the classic arrangement, where every dialog stands at its template's
// place and size (the arranged panels: tests/desktop/screens_test.cpp).
class DialogTemplatesTest : public testing::Test {
protected:
    ClassicArrangement classic;
    static bool quiet(platform::WindowMessage, std::uint32_t) { return false; }
    void SetUp() override {
        timeStepText = nullptr;
        ASSERT_NE(desktop::createMainWindow(quiet, resources::programResources()), nullptr);
        settle(10);
    }
    void TearDown() override { desktop::destroyMainWindowForTest(); }

    // Opens dialog id over the main window, runs the checks, then closes it with Enter.
    void withDialog(int id, const std::function<void(const platform::DialogTemplate&, QWidget*)>& checks) {
        const platform::DialogTemplate* t = resources::findDialogTemplate(id);
        ASSERT_NE(t, nullptr);
        bool ran = false;
        whenModalAppears([&](QWidget* dialog) {
            ran = true;
            checks(*t, dialog);
            typeKey(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(desktop::runTemplateDialog(*t, plainProcedure, desktop::mainClientWidget()), 1);
        EXPECT_TRUE(ran);
    }
};

TEST_F(DialogTemplatesTest, TheClientAreaAndEveryControlStandWhereTheTemplateSays) {
    for (int id : resources::allDialogIds) {
        SCOPED_TRACE(testing::Message() << "dialog " << id);
        withDialog(id, [](const platform::DialogTemplate& t, QWidget* dialog) {
            const int inset = t.caption ? 0 : 1;
            const QSize client(platform::dialogUnitsToPixelsX(t.cx, t.fontPoints),
                               platform::dialogUnitsToPixelsY(t.cy, t.fontPoints));
            EXPECT_EQ(dialog->size(), client + QSize(2 * inset, 2 * inset));
            if (!t.centred) {
                // The panel's border lies outside; its client area is at the template position.
                const QPoint wanted =
                    desktop::mainClientWidget()->mapToGlobal(QPoint(platform::dialogUnitsToPixelsX(t.x, t.fontPoints),
                                                                    platform::dialogUnitsToPixelsY(t.y, t.fontPoints)));
                EXPECT_EQ(dialog->mapToGlobal(QPoint(inset, inset)), wanted);
            } else {
                const QPoint off = dialog->geometry().center() - desktop::mainWindowWidget()->geometry().center();
                EXPECT_LE(off.manhattanLength(), 1) << off.x() << ", " << off.y();
                // A dialog window: nothing to minimise or maximise, a close button, its caption.
                const Qt::WindowFlags flags = dialog->windowFlags();
                EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
                EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
                EXPECT_EQ((flags & Qt::WindowType_Mask), Qt::Dialog);
                EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(t.caption));
            }
            for (int k = 0; k < t.controlCount; ++k) {
                const platform::ControlTemplate& c = t.controls[k];
                SCOPED_TRACE(testing::Message() << "control " << k << " id " << c.id);
                QWidget* w = controlAt(dialog, k);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->geometry(), templateRect(t, c, inset));
                const bool group =
                    c.kind == platform::ControlKind::groupBox || c.kind == platform::ControlKind::groupBoxRight;
                if (group) {
                    auto* frame = dynamic_cast<desktop::GroupFrame*>(w);
                    ASSERT_NE(frame, nullptr);
                    EXPECT_EQ(frame->titleAtRight(), c.kind == platform::ControlKind::groupBoxRight);
                }
            }
        });
    }
}

bool isShadow(QRgb p, QRgb shadow) { return (p & 0xFFFFFF) == (shadow & 0xFFFFFF); }
bool isInk(QRgb p) { return qGray(p) < 100; }

TEST_F(DialogTemplatesTest, GroupFramesRunThroughTheMiddleOfTheirTitleOnTheTemplatesSide) {
    int groupsSeen = 0, rightTitles = 0;
    for (int id : resources::allDialogIds) {
        SCOPED_TRACE(testing::Message() << "dialog " << id);
        withDialog(id, [&](const platform::DialogTemplate& t, QWidget* dialog) {
            for (int k = 0; k < t.controlCount; ++k) {
                const platform::ControlTemplate& c = t.controls[k];
                if (c.kind != platform::ControlKind::groupBox && c.kind != platform::ControlKind::groupBoxRight)
                    continue;
                SCOPED_TRACE(c.text);
                ++groupsSeen;
                auto* frame = static_cast<desktop::GroupFrame*>(controlAt(dialog, k));
                // As the panel shows it, over the panel's own background.
                const QImage image = dialog->grab(frame->geometry()).toImage();
                const QRgb shadow = frame->palette().color(QPalette::Dark).rgb();
                const int w = image.width(), h = image.height();
                // The left line starts at the template's left edge; its first row is the top line.
                int top = -1;
                for (int y = 0; y < h && top < 0; ++y)
                    if (isShadow(image.pixel(0, y), shadow)) top = y;
                ASSERT_GE(top, 1);
                // The title's ink: the columns it takes and whether it lies above and below the line.
                int inkLeft = w, inkRight = -1;
                bool above = false, below = false;
                for (int y = 0; y < h / 2 + top; ++y)
                    for (int x = 0; x < w; ++x)
                        if (isInk(image.pixel(x, y)) && y < QFontMetrics(frame->font()).height()) {
                            inkLeft = std::min(inkLeft, x);
                            inkRight = std::max(inkRight, x);
                            above = above || y < top;
                            below = below || y > top;
                        }
                ASSERT_LE(inkLeft, inkRight) << "no title drawn";
                EXPECT_TRUE(above && below) << "the top line does not run through the title's line";
                const bool right = c.kind == platform::ControlKind::groupBoxRight;
                rightTitles += right;
                if (right) {
                    EXPECT_GT(inkLeft, w / 2);
                } else {
                    EXPECT_LT(inkRight, w / 2);
                }
                // The top line runs up to the title from both sides and is broken under it.
                for (int x = 1; x < inkLeft - 3; ++x) EXPECT_TRUE(isShadow(image.pixel(x, top), shadow)) << x;
                for (int x = inkRight + 4; x < w - 2; ++x) EXPECT_TRUE(isShadow(image.pixel(x, top), shadow)) << x;
                int shadowUnderTitle = 0;
                for (int x = inkLeft; x <= inkRight; ++x) shadowUnderTitle += isShadow(image.pixel(x, top), shadow);
                EXPECT_LT(shadowUnderTitle, (inkRight - inkLeft + 1) / 2);
                // The rest of the frame: right and bottom lines inside the template rectangle.
                for (int y = top; y < h - 1; ++y) EXPECT_TRUE(isShadow(image.pixel(w - 2, y), shadow)) << y;
                for (int x = 0; x < w - 1; ++x) EXPECT_TRUE(isShadow(image.pixel(x, h - 2), shadow)) << x;
            }
        });
    }
    EXPECT_GT(groupsSeen, 0);
    EXPECT_EQ(rightTitles, 6 * 2);  // both groups of each of the six bound-state panels
}

TEST_F(DialogTemplatesTest, EveryTextFitsInTheOneFontOfItsDialog) {
    for (int id : resources::allDialogIds) {
        SCOPED_TRACE(testing::Message() << "dialog " << id);
        const platform::DialogTemplate& t = *resources::findDialogTemplate(id);
        const QFont font = desktop::dialogFont(t);
        EXPECT_EQ(desktop::firstTextThatDoesNotFit(t, font).toStdString(), "");
        // The largest size that fits: one pixel more makes some template of this font overflow,
        // unless the font is already at its points.
        QFont nominal = font;
        nominal.setPointSize(t.fontPoints);
        const int nominalPixels = QFontInfo(nominal).pixelSize();
        ASSERT_LE(font.pixelSize(), nominalPixels);
        if (font.pixelSize() < nominalPixels) {
            QFont larger = font;
            larger.setPixelSize(font.pixelSize() + 1);
            bool overflows = false;
            for (int other : resources::allDialogIds) {
                const platform::DialogTemplate& o = *resources::findDialogTemplate(other);
                if (o.fontPoints == t.fontPoints)
                    overflows = overflows || !desktop::firstTextThatDoesNotFit(o, larger).isEmpty();
            }
            EXPECT_TRUE(overflows);
        }
        withDialog(id, [&](const platform::DialogTemplate&, QWidget* dialog) {
            for (QWidget* w : dialog->findChildren<QWidget*>()) {
                if (!qobject_cast<QLabel*>(w) && !qobject_cast<QPushButton*>(w) &&
                    !dynamic_cast<desktop::GroupFrame*>(w))
                    continue;
                EXPECT_EQ(QFontInfo(w->font()).pixelSize(), QFontInfo(font).pixelSize())
                    << w->objectName().toStdString();
                if (auto* label = qobject_cast<QLabel*>(w)) {
                    const QFontMetrics metrics(label->font());
                    const QStringList lines = label->text().split(QLatin1Char('\n'));
                    for (const QString& line : lines)
                        EXPECT_LE(metrics.horizontalAdvance(line), label->width()) << line.toStdString();
                    EXPECT_LE(static_cast<int>(lines.size()) * metrics.height(), label->height())
                        << label->text().toStdString();
                }
            }
        });
    }
    // The About box is set in its template's 10 points, larger than the panels' 8.
    QFont tenPoints = desktop::dialogFont(*resources::findDialogTemplate(resources::aboutDialogId));
    tenPoints.setPointSize(10);
    EXPECT_EQ(desktop::dialogFont(*resources::findDialogTemplate(resources::aboutDialogId)).pixelSize(),
              QFontInfo(tenPoints).pixelSize());
    EXPECT_GT(desktop::dialogFont(*resources::findDialogTemplate(resources::aboutDialogId)).pixelSize(),
              desktop::dialogFont(*resources::findDialogTemplate(resources::twoWavesDialogId)).pixelSize());
}

TEST_F(DialogTemplatesTest, TheThreeDecimalTimeStepSitsOnTheBaselineOfDtAndFs) {
    for (const char* text : {"0.050", "0.200", "0.005"}) {
        for (int id : {resources::harmonicDialogId, resources::sixteenWavesDialogId, resources::morseDialogId,
                       resources::morse2DialogId, resources::boxDialogId, resources::doubleBoxDialogId,
                       resources::thinWallBoxDialogId}) {
            SCOPED_TRACE(testing::Message() << "dialog " << id << " " << text);
            timeStepText = text;
            withDialog(id, [&](const platform::DialogTemplate&, QWidget* dialog) {
                auto label = [&](int controlId) {
                    for (QLabel* l : dialog->findChildren<QLabel*>()) {
                        const platform::DialogTemplate& t = *resources::findDialogTemplate(id);
                        for (int k = 0; k < t.controlCount; ++k)
                            if (t.controls[k].id == controlId && l->objectName() == QStringLiteral("control%1").arg(k))
                                return l;
                    }
                    return static_cast<QLabel*>(nullptr);
                };
                QLabel* dt = label(resources::timeStepCaptionId);
                QLabel* value = label(resources::timeStepLabelId);
                QLabel* fs = label(resources::timeStepUnitId);
                ASSERT_TRUE(dt && value && fs);
                EXPECT_EQ(value->text(), QString::fromLatin1(text));
                EXPECT_EQ(value->font(), dt->font());
                EXPECT_EQ(value->font(), fs->font());
                EXPECT_EQ(value->y(), dt->y());
                EXPECT_EQ(value->y(), fs->y());
                EXPECT_EQ(value->alignment(), dt->alignment());
                // Shown whole, and clear of "fs".
                EXPECT_GE(value->width(), QFontMetrics(value->font()).horizontalAdvance(value->text()));
                EXPECT_LE(value->geometry().right(), fs->geometry().left());
            });
        }
    }
}

}  // namespace
}  // namespace mv
