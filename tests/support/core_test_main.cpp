// The main of the core libraries' tests: no application object and no window system, so these
// tests show that the physics, the panels and the frame code run without the toolkit.
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
