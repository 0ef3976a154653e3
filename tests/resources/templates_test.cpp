// The resource tables hold together: every dialog is found, its controls lie inside it with
// distinct identifiers, Enter has a default button with identifier 1, and the menu's popups
// and commands are well formed.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "resources/bar_names.h"
#include "resources/control_ids.h"
#include "resources/dialog_ids.h"
#include "resources/templates.h"

namespace mv {
namespace {

// The identifiers are the program's own numbers; the names must never move them.
TEST(DialogTemplates, TheNamedIdentifiersKeepTheProgramsNumbers) {
    // The expected numbers are written out as literals, so renumbering a constant fails here
    // instead of passing unnoticed. The rows stand in the order of allDialogIds, because the loop
    // below compares the two position by position as well.
    const struct {
        const char* name;
        int id, number;
    } dialogs[] = {
        {"about", resources::aboutDialogId, 105},
        {"two waves", resources::twoWavesDialogId, 106},
        {"five waves", resources::fiveWavesDialogId, 107},
        {"harmonic", resources::harmonicDialogId, 108},
        {"sixteen waves", resources::sixteenWavesDialogId, 109},
        {"morse", resources::morseDialogId, 110},
        {"morse2", resources::morse2DialogId, 111},
        {"box", resources::boxDialogId, 112},
        {"double box", resources::doubleBoxDialogId, 113},
        {"thin-wall box", resources::thinWallBoxDialogId, 114},
    };
    for (const auto& d : dialogs) EXPECT_EQ(d.id, d.number) << d.name;
    // Fatal on purpose: the next loop indexes allDialogIds by the size of this table, and a
    // shorter list would be read past its end.
    ASSERT_EQ(std::size(resources::allDialogIds), std::size(dialogs));
    for (std::size_t k = 0; k < std::size(dialogs); ++k) EXPECT_EQ(resources::allDialogIds[k], dialogs[k].id);

    // One number may stand for controls of different dialogs: OK and STOP are both 1, and 1008 is
    // both the potential bar and the mean momentum bar. So this table checks values only;
    // distinctness is checked within one dialog further down.
    const struct {
        const char* name;
        int id, number;
    } controls[] = {
        {"OK", resources::okButtonId, 1},
        {"STOP", resources::stopButtonId, 1},
        {"START", resources::startButtonId, 2},
        {"potential bar", resources::potentialBarId, 1008},
        {"potential label", resources::potentialLabelId, 1009},
        {"mean momentum bar", resources::meanMomentumBarId, 1008},
        {"mean momentum label", resources::meanMomentumLabelId, 1009},
        {"time-step bar", resources::timeStepBarId, 1049},
        {"time-step label", resources::timeStepLabelId, 1050},
        {"dt =", resources::timeStepCaptionId, 1051},
        {"fs", resources::timeStepUnitId, 1052},
        {"horizontal scale bar", resources::horizontalScaleBarId, 1055},
        {"alpha bar", resources::alphaBarId, 1005},
        {"alpha label", resources::alphaLabelId, 1006},
    };
    for (const auto& c : controls) EXPECT_EQ(c.id, c.number) << c.name;
    // The numbers follow no formula (the bars run 1010, 1012, 1014, 1015, 1016), so bar and label
    // belong together only by their index: wave 3 is index 2, with bar 1014 and label 1018.
    const int kineticBars[] = {1010, 1012, 1014, 1015, 1016}, kineticLabels[] = {1011, 1013, 1018, 1023, 1024};
    for (int j = 0; j < resources::kineticWaveCount; ++j) {
        EXPECT_EQ(resources::kineticBarIds[j], kineticBars[j]) << "wave " << j + 1;
        EXPECT_EQ(resources::kineticLabelIds[j], kineticLabels[j]) << "wave " << j + 1;
    }
    // These three tables are parallel, indexed by row: row 5 has bar 1040, value label 1043 and
    // number label 1068. Inserting or reordering an entry in one of them shifts its rows against
    // the other two.
    const int rowBars[] = {1003, 1033, 1035, 1038, 1039, 1040, 1056, 1058, 1059,
                           1060, 1069, 1070, 1075, 1078, 1081, 1082, 1087};
    const int rowLabels[] = {1004, 1034, 1036, 1041, 1042, 1043, 1057, 1061, 1062,
                             1063, 1071, 1072, 1076, 1079, 1083, 1084, 1088};
    const int rowNumbers[] = {1048, 1047, 1046, 1045, 1044, 1068, 1067, 1066, 1065,
                              1064, 1074, 1073, 1077, 1080, 1086, 1085, 1089};
    // Each literal table above holds 17 entries, so a larger row count has to stop the test before
    // the loop reads beyond them.
    ASSERT_EQ(resources::amplitudeRowCount, 17);
    for (int n = 0; n < resources::amplitudeRowCount; ++n) {
        EXPECT_EQ(resources::amplitudeBarIds[n], rowBars[n]) << "row " << n;
        EXPECT_EQ(resources::amplitudeLabelIds[n], rowLabels[n]) << "row " << n;
        EXPECT_EQ(resources::amplitudeNumberLabelIds[n], rowNumbers[n]) << "row " << n;
    }
}

TEST(DialogTemplates, EveryDialogIsFoundUnderItsIdentifier) {
    for (int id : resources::allDialogIds) {
        const platform::DialogTemplate* t = resources::findDialogTemplate(id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->id, id);
        EXPECT_GT(t->cx, 0);
        EXPECT_GT(t->cy, 0);
        // A template without controls may leave the array null. One that counts controls must have
        // it, since the tests below index it up to controlCount.
        EXPECT_TRUE(t->controlCount == 0 || t->controls != nullptr) << id;
    }
    // 104 and 115 lie directly outside the range 105 to 114, so the lookup has to match exactly
    // and answer null for an unknown number.
    EXPECT_EQ(resources::findDialogTemplate(104), nullptr);
    EXPECT_EQ(resources::findDialogTemplate(115), nullptr);
}

TEST(DialogTemplates, TheAboutBoxIsCentredWithACaptionAndThePanelsArePopups) {
    const platform::DialogTemplate* about = resources::findDialogTemplate(resources::aboutDialogId);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->centred);
    EXPECT_STREQ(about->caption, "About Marovelin");
    for (int id : resources::allDialogIds) {
        if (id == resources::aboutDialogId) continue;
        const platform::DialogTemplate* t = resources::findDialogTemplate(id);
        EXPECT_EQ(t->caption, nullptr) << id;
        EXPECT_FALSE(t->centred) << id;
    }
}

TEST(DialogTemplates, ControlsLieInsideTheirDialogWithDistinctIdentifiers) {
    for (int id : resources::allDialogIds) {
        const platform::DialogTemplate* t = resources::findDialogTemplate(id);
        // A fresh set for each dialog, as the same identifier may recur in another one.
        std::set<int> ids;
        for (int k = 0; k < t->controlCount; ++k) {
            const platform::ControlTemplate& c = t->controls[k];
            SCOPED_TRACE(testing::Message() << "dialog " << id << " control " << k << " id " << c.id);
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_GT(c.cx, 0);
            EXPECT_GT(c.cy, 0);
            // Touching the far edge is allowed: a control at x 10 with width 30 just fits a dialog
            // 40 wide.
            EXPECT_LE(c.x + c.cx, t->cx);
            EXPECT_LE(c.y + c.cy, t->cy);
            // Negative identifiers are exempt and may repeat. From 0 upwards, insert reports false
            // in its second member when the number was already taken in this dialog.
            if (c.id >= 0) {
                EXPECT_TRUE(ids.insert(c.id).second) << "identifier used twice";
            }
            // Line breaks in static texts are single carriage returns.
            if (c.text) {
                EXPECT_EQ(std::strchr(c.text, '\n'), nullptr);
            }
            const bool bar = c.kind == platform::ControlKind::horizontalScrollBar ||
                             c.kind == platform::ControlKind::verticalScrollBar;
            if (bar) {
                EXPECT_GE(c.id, 0) << "a scroll bar needs an identifier";
            }
        }
    }
}

TEST(DialogTemplates, EveryLaidOutDialogHasADefaultButtonWithIdentifierOne) {
    // Enter gives command 1: OK in the About box, STOP in the panels.
    for (int id : resources::allDialogIds) {
        const platform::DialogTemplate* t = resources::findDialogTemplate(id);
        if (t->controlCount == 0) continue;  // not laid out yet
        bool found = false;
        for (int k = 0; k < t->controlCount; ++k) {
            // Both conditions must hold for the same control; a default button with another
            // identifier does not count. okButtonId and stopButtonId are both 1, so this one
            // comparison serves the About box and the panels alike.
            found = found || (t->controls[k].kind == platform::ControlKind::defaultPushButton &&
                              t->controls[k].id == resources::okButtonId);
        }
        EXPECT_TRUE(found) << id;
    }
}

TEST(Menu104, PopupsAreContiguousInOrderAndCommandsDistinct) {
    std::vector<std::string> popups;
    std::set<std::uint32_t> commands;
    for (int k = 0; k < resources::programMenuCount; ++k) {
        const platform::MenuItem& item = resources::programMenu[k];
        ASSERT_NE(item.popup, nullptr);
        // A name is added only when it differs from the last one added. If a File item followed
        // the Functions items, the list would become File, Functions, File, so the comparison
        // after the loop checks contiguity and order together.
        if (popups.empty() || popups.back() != item.popup) popups.push_back(item.popup);
        // A null text marks a separator. It carries command 0 and skips the distinctness check,
        // since several separators share that value.
        if (item.text == nullptr) {
            EXPECT_EQ(item.command, 0u) << k;
            continue;
        }
        EXPECT_GT(std::strlen(item.text), 0u) << k;
        EXPECT_NE(item.command, 0u) << k;
        // 0xFFFF still gives 0 here, while 0x10000 gives 1 and fails.
        EXPECT_EQ(item.command >> 16, 0u) << "identifiers fit the low word";
        EXPECT_TRUE(commands.insert(item.command).second) << item.text;
    }
    EXPECT_EQ(popups, (std::vector<std::string>{"File", "Functions", "Help"}));
    // A popup neither starts nor ends with a separator.
    for (int k = 0; k < resources::programMenuCount; ++k) {
        if (resources::programMenu[k].text) continue;
        // Both neighbours are read below, so a separator at either end of the whole table must
        // stop the test first.
        ASSERT_GT(k, 0);
        ASSERT_LT(k + 1, resources::programMenuCount);
        // Popups are contiguous, so a separator opening or closing one would have a neighbour with
        // another popup name.
        EXPECT_STREQ(resources::programMenu[k - 1].popup, resources::programMenu[k].popup);
        EXPECT_STREQ(resources::programMenu[k + 1].popup, resources::programMenu[k].popup);
    }
}

}  // namespace
}  // namespace mv

namespace mv {
namespace {

// A screen reader names every bar of every panel by its row, once per panel, and reads its value
// from a text the panel really has.
TEST(BarNames, EveryPanelBarHasItsOwnNameAndAValueTextOfThePanel) {
    int named = 0;
    for (int dialogId : resources::allDialogIds) {
        const platform::DialogTemplate* t = resources::findDialogTemplate(dialogId);
        ASSERT_NE(t, nullptr);
        std::set<std::string> names;
        std::set<int> ids;
        // Collected in a pass of its own, because a bar's value label may come after the bar in
        // the control array.
        for (int k = 0; k < t->controlCount; ++k) ids.insert(t->controls[k].id);
        for (int k = 0; k < t->controlCount; ++k) {
            const platform::ControlTemplate& c = t->controls[k];
            if (c.kind != platform::ControlKind::horizontalScrollBar &&
                c.kind != platform::ControlKind::verticalScrollBar)
                continue;
            const resources::BarName bar = resources::barName(dialogId, c.id);
            SCOPED_TRACE(testing::Message() << "dialog " << dialogId << " bar " << c.id << " " << bar.name);
            EXPECT_FALSE(bar.name.empty());
            EXPECT_TRUE(names.insert(bar.name).second) << "named twice";
            // A negative number means that the bar has no value text to look for.
            if (bar.valueLabelId >= 0) {
                EXPECT_TRUE(ids.count(bar.valueLabelId));
            }
            ++named;
        }
    }
    // The sum is 3 + 13 + 20 + 114 = 150; the About box adds no bars.
    EXPECT_EQ(named, (1 + 2) + (5 + 5 + 3) + (17 + 3) + 6 * (17 + 2));  // two, five, sixteen waves, bound states
    // The words around the value, as the panel shows them.
    const struct {
        int dialogId, barId;
        const char* name;
        const char* label;
        const char* valueText;
    } cases[] = {
        {resources::boxDialogId, resources::amplitudeBarIds[3], "Amplitude of state 3", "0.34", "0.34"},
        {resources::boxDialogId, resources::alphaBarId, "Alpha", "1.20", "1.20"},
        {resources::boxDialogId, resources::timeStepBarId, "Display Speed", "0.050", "dt = 0.050 fs"},
        {resources::twoWavesDialogId, resources::potentialBarId, "Potential Energy", "-2.00", "-2.00 eV"},
        {resources::sixteenWavesDialogId, resources::meanMomentumBarId, "pMean", "0.50", "0.50"},
        {resources::fiveWavesDialogId, resources::kineticBarIds[2], "Kinetic Energy of wave 3", "2.22", "2.22 eV"},
        {resources::fiveWavesDialogId, resources::horizontalScaleBarId, "Horizontal Scale", "", ""},
    };
    // The name depends on dialog and bar together: number 1008 is "Potential Energy" among the two
    // waves but "pMean" among the sixteen. States count from 0 and waves from 1, so amplitude
    // index 3 is state 3 while kinetic index 2 is wave 3. The value text wraps the label in that
    // bar's own words, "0.050" becoming "dt = 0.050 fs", and an empty label stays empty for the
    // scale bar.
    for (const auto& c : cases) {
        const resources::BarName bar = resources::barName(c.dialogId, c.barId);
        EXPECT_EQ(bar.name, c.name);
        EXPECT_EQ(resources::barValueText(bar, c.label), c.valueText) << c.name;
    }
    // The same bar is named "Alpha" in the box panel; paired with a dialog that lacks it, the
    // lookup answers with an empty name.
    EXPECT_TRUE(resources::barName(resources::aboutDialogId, resources::alphaBarId).name.empty());
}

}  // namespace
}  // namespace mv
