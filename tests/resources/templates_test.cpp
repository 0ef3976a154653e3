// The resource tables hold together: every dialog is found, its controls lie inside it with
// distinct identifiers, Enter has a default button with identifier 1, and the menu's popups
// and commands are well formed.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "resources/templates.h"

namespace mv {
namespace {

TEST(DialogTemplates, EveryDialogIsFoundUnderItsIdentifier) {
    for (int id = 105; id <= 114; ++id) {
        const platform::DialogTemplate* t = resources::findDialogTemplate(id);
        ASSERT_NE(t, nullptr) << id;
        EXPECT_EQ(t->id, id);
        EXPECT_GT(t->cx, 0);
        EXPECT_GT(t->cy, 0);
        EXPECT_TRUE(t->controlCount == 0 || t->controls != nullptr) << id;
    }
    EXPECT_EQ(resources::findDialogTemplate(104), nullptr);
    EXPECT_EQ(resources::findDialogTemplate(115), nullptr);
}

TEST(DialogTemplates, TheAboutBoxIsCentredWithACaptionAndThePanelsArePopups) {
    const platform::DialogTemplate* about = resources::findDialogTemplate(105);
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->centred);
    EXPECT_STREQ(about->caption, "About Marovelin");
    for (int id = 106; id <= 114; ++id) {
        const platform::DialogTemplate* t = resources::findDialogTemplate(id);
        EXPECT_EQ(t->caption, nullptr) << id;
        EXPECT_FALSE(t->centred) << id;
    }
}

TEST(DialogTemplates, ControlsLieInsideTheirDialogWithDistinctIdentifiers) {
    for (int id = 105; id <= 114; ++id) {
        const platform::DialogTemplate* t = resources::findDialogTemplate(id);
        std::set<int> ids;
        for (int k = 0; k < t->controlCount; ++k) {
            const platform::ControlTemplate& c = t->controls[k];
            SCOPED_TRACE(testing::Message() << "dialog " << id << " control " << k << " id " << c.id);
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_GT(c.cx, 0);
            EXPECT_GT(c.cy, 0);
            EXPECT_LE(c.x + c.cx, t->cx);
            EXPECT_LE(c.y + c.cy, t->cy);
            if (c.id >= 0) {
                EXPECT_TRUE(ids.insert(c.id).second) << "identifier used twice";
            }
            // Line breaks in static texts are single carriage returns.
            if (c.text) {
                EXPECT_EQ(std::strchr(c.text, '\n'), nullptr);
            }
            const bool bar = c.kind == platform::ControlKind::horizontalScrollBar || c.kind == platform::ControlKind::verticalScrollBar;
            if (bar) {
                EXPECT_GE(c.id, 0) << "a scroll bar needs an identifier";
            }
        }
    }
}

TEST(DialogTemplates, EveryLaidOutDialogHasADefaultButtonWithIdentifierOne) {
    // Enter gives command 1: OK in the About box, STOP in the panels.
    for (int id = 105; id <= 114; ++id) {
        const platform::DialogTemplate* t = resources::findDialogTemplate(id);
        if (t->controlCount == 0) continue;  // not laid out yet
        bool found = false;
        for (int k = 0; k < t->controlCount; ++k) {
            found = found || (t->controls[k].kind == platform::ControlKind::defaultPushButton && t->controls[k].id == 1);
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
        if (popups.empty() || popups.back() != item.popup) popups.push_back(item.popup);
        if (item.text == nullptr) {
            EXPECT_EQ(item.command, 0u) << k;
            continue;
        }
        EXPECT_GT(std::strlen(item.text), 0u) << k;
        EXPECT_NE(item.command, 0u) << k;
        EXPECT_EQ(item.command >> 16, 0u) << "identifiers fit the low word";
        EXPECT_TRUE(commands.insert(item.command).second) << item.text;
    }
    EXPECT_EQ(popups, (std::vector<std::string>{"File", "Functions", "Help"}));
    // A popup neither starts nor ends with a separator.
    for (int k = 0; k < resources::programMenuCount; ++k) {
        if (resources::programMenu[k].text) continue;
        ASSERT_GT(k, 0);
        ASSERT_LT(k + 1, resources::programMenuCount);
        EXPECT_STREQ(resources::programMenu[k - 1].popup, resources::programMenu[k].popup);
        EXPECT_STREQ(resources::programMenu[k + 1].popup, resources::programMenu[k].popup);
    }
}

}  // namespace
}  // namespace mv
