// The menu, the Demonstration table and the catalogue tell the same story: every Demonstration
// item of the program's menu runs the Demonstration the catalogue gives for its command, with the menu's
// text, the catalogue's dialog, and START in its panel exactly when it waits for START.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "app/demonstration_table.h"
#include "resources/demonstration_catalog.h"
#include "resources/templates.h"
#include "support/test_demonstration.h"

namespace mv {
namespace {

bool templateHasStart(const platform::DialogTemplate& dialog) {
    for (int k = 0; k < dialog.controlCount; ++k) {
        const platform::ControlTemplate& c = dialog.controls[k];
        if (c.id == 2 && c.text && std::strcmp(c.text, "START") == 0) return true;
    }
    return false;
}

const resources::DemonstrationInfo* catalogueEntry(std::uint32_t command) {
    for (const resources::DemonstrationInfo& info : resources::demonstrationCatalog) {
        if (info.command == command) return &info;
    }
    return nullptr;
}

TEST(DemonstrationMenu, EveryDemonstrationItemAgreesWithTheCatalogueAndTheTable) {
    std::set<std::string> seen;
    std::size_t next = 0;  // the catalogue's order is the menu's order
    for (int k = 0; k < resources::programMenuCount; ++k) {
        const platform::MenuItem& item = resources::programMenu[k];
        const resources::DemonstrationInfo* info = catalogueEntry(item.command);
        const run::Demonstration* demo = app::findDemonstrationByCommand(item.command);
        if (!info) {
            // Exit, Clear Screen, help, About and the separator run no Demonstration.
            EXPECT_EQ(demo, nullptr) << (item.text ? item.text : "(separator)");
            continue;
        }
        SCOPED_TRACE(info->renderName);
        EXPECT_STREQ(item.popup, "Functions");
        ASSERT_LT(next, std::size(resources::demonstrationCatalog));
        EXPECT_EQ(info, &resources::demonstrationCatalog[next]) << "the menu runs out of the catalogue's order";
        ++next;
        EXPECT_TRUE(seen.insert(info->renderName).second) << "listed twice";

        ASSERT_NE(demo, nullptr) << "no Demonstration for the menu item " << item.text;
        EXPECT_STREQ(demo->menuText, item.text);
        EXPECT_STREQ(demo->menuText, info->menuText);
        EXPECT_STREQ(demo->renderName, info->renderName);
        EXPECT_EQ(app::findDemonstrationByName(info->renderName), demo);
        EXPECT_EQ(demo->dialogId, info->dialogId);
        EXPECT_EQ(demo->entry.waitsForStart, info->waitsForStart);
        EXPECT_NE(demo->entry.routine, nullptr);
        EXPECT_NE(demo->panel, nullptr);

        const platform::DialogTemplate* dialog = resources::findDialogTemplate(info->dialogId);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(templateHasStart(*dialog), info->waitsForStart);
    }
    EXPECT_EQ(next, std::size(resources::demonstrationCatalog)) << "a Demonstration is missing from the menu";
}

// Every Demonstration of the program's table (the tests' own aside) has its menu item.
TEST(DemonstrationMenu, EveryDemonstrationOfTheTableIsInTheMenu) {
    int programDemonstrations = 0;
    for (int d = 0; d < app::demonstrationCount(); ++d) {
        const run::Demonstration& demo = app::demonstrationAt(d);
        if (std::strncmp(demo.renderName, "test-", 5) == 0) continue;
        ++programDemonstrations;
        SCOPED_TRACE(demo.renderName);
        int items = 0;
        for (int k = 0; k < resources::programMenuCount; ++k) {
            if (resources::programMenu[k].command == demo.command) ++items;
        }
        EXPECT_EQ(items, 1);
    }
    EXPECT_EQ(programDemonstrations, static_cast<int>(std::size(resources::demonstrationCatalog)));
}

// The tests' Demonstrations come from their explicit registration after the program's own; taking
// it away leaves exactly the program's table.
TEST(DemonstrationTable, ExtraDemonstrationsAreThoseRegisteredAfterTheProgramsOwn) {
    const int withTests = app::demonstrationCount();
    ASSERT_NE(app::findDemonstrationByName("test-waiting"), nullptr);
    app::registerExtraDemonstrations(nullptr);
    EXPECT_EQ(app::demonstrationCount(), withTests - 2);
    EXPECT_EQ(app::demonstrationCount(), static_cast<int>(std::size(resources::demonstrationCatalog)));
    EXPECT_EQ(app::findDemonstrationByName("test-waiting"), nullptr);
    EXPECT_EQ(app::findDemonstrationByCommand(49002), nullptr);
    test::registerTestDemonstrations();
    EXPECT_EQ(app::demonstrationCount(), withTests);
    EXPECT_EQ(&app::demonstrationAt(withTests - 1), &test::freeTestDemonstration);
}

}  // namespace
}  // namespace mv
