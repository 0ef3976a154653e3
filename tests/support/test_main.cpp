// The tests' main: a headless application object first, so that fonts and images work.
#include <gtest/gtest.h>

#include "desktop/headless_platform.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    mv::desktop::ensureHeadlessPlatform(true);
    return RUN_ALL_TESTS();
}
