// The tests' main: the desktop backend and a headless application object first, so that fonts
// and images work, and the tests' own Demonstrations in the table.
#include <gtest/gtest.h>

#include "desktop/desktop_backend.h"
#include "desktop/headless_platform.h"
#include "support/test_demonstration.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    mv::desktop::installDesktopBackend();
    mv::desktop::ensureHeadlessPlatform(true);
    mv::test::registerTestDemonstrations();
    return RUN_ALL_TESTS();
}
