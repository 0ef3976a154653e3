/*
 * Feeds address fragments to parseSceneAddress and checks the SceneAddress that comes back: the
 * Demonstration found, its settings, frame count and view switches, or an error text. Success is
 * an empty error, and a refusal is a null demo together with a message saying why. A fragment that
 * asks for no Demonstration gives a null demo and an empty error, so the two fields have to be
 * read together. The last part goes the other way, building addresses with sceneAddress and
 * parsing them back.
 */
#include "app/scene_address.h"

#include <gtest/gtest.h>

#include <string>

#include "app/scene_command.h"

namespace mv::app {
namespace {

TEST(SceneAddress, OpensTheNamedDemonstrationWithItsSettings) {
    // Each set= piece splits at its first two equals signs: set=alpha=0 gives the field alpha and
    // the value 0. The escapes %5B and %5D are the square brackets, so the second setting arrives
    // as amplitude[1].
    const SceneAddress scene =
        parseSceneAddress("demo=double-box&set=alpha=0&set=amplitude%5B1%5D=1&set=timeStep=0.5&frames=200&scale=1");
    ASSERT_EQ(scene.error, "");
    // Must be an ASSERT, since the next line dereferences demo.
    ASSERT_NE(scene.demo, nullptr);
    EXPECT_STREQ(scene.demo->renderName, "double-box");
    const std::vector<std::pair<std::string, std::string>> settings{
        {"alpha", "0"}, {"amplitude[1]", "1"}, {"timeStep", "0.5"}};
    // Vector equality also compares order, so the settings have to come back in the order the
    // address gives them.
    EXPECT_EQ(scene.settings, settings);
    EXPECT_EQ(scene.frames, 200);
    EXPECT_TRUE(scene.scaleOne);
}

TEST(SceneAddress, WithoutADemonstrationOpensNothingAndRefusesNothing) {
    // An empty fragment and a lone separator hold no piece to refuse, and scale=1 is accepted
    // without a demo. By contrast set= and frames= without a demo are refused, as the table of
    // refusals below shows.
    for (const char* fragment : {"", "&", "scale=1"}) {
        const SceneAddress scene = parseSceneAddress(fragment);
        EXPECT_EQ(scene.demo, nullptr) << fragment;
        EXPECT_EQ(scene.error, "") << fragment;
    }
    EXPECT_TRUE(parseSceneAddress("scale=1").scaleOne);
    EXPECT_FALSE(parseSceneAddress("demo=box").classic);
    // The classic arrangement is a property of the page, with or without a scene.
    for (const char* fragment : {"layout=classic", "demo=box&frames=3&layout=classic&scale=1"}) {
        const SceneAddress classic = parseSceneAddress(fragment);
        EXPECT_EQ(classic.error, "") << fragment;
        EXPECT_TRUE(classic.classic) << fragment;
    }
    // A free run: no frame count, so nothing is held; its settings are kept for its panel.
    const SceneAddress free = parseSceneAddress("demo=two-waves");
    ASSERT_NE(free.demo, nullptr);
    // Zero can stand for no frame count because an address that writes frames=0 is refused.
    EXPECT_EQ(free.frames, 0);
    const SceneAddress set = parseSceneAddress("demo=double-box&set=alpha=0&set=amplitude[1]=1&set=timeStep=0.5");
    ASSERT_EQ(set.error, "");
    EXPECT_EQ(set.frames, 0);
    EXPECT_EQ(set.settings.size(), 3u);
}

TEST(SceneAddress, RefusesWhatItCannotOpenAndSaysWhy) {
    struct Case {
        std::string fragment;
        std::string reason;  // part of the message
    };
    // Repeating a single-valued key is refused even when both values agree, as with frames=3 given
    // twice. The escaped and plain spellings of amplitude[1] count as the same field, so
    // duplicates are found after decoding. The last entry is the limit's length in x's plus the
    // five characters of demo=, which puts it past the limit.
    const Case cases[] = {
        {"demo=no-such", "There is no Demonstration 'no-such'. Known: two-waves, five-waves"},
        {"demo=box&demo=morse", "more than one Demonstration"},
        {"demo=", "names no Demonstration"},
        {"demo", "has no value"},
        {"set=alpha=1", "names no Demonstration"},
        {"frames=5", "names no Demonstration"},
        {"demo=box&set=alpha", "set takes FIELD=VALUE"},
        {"demo=box&set==1", "set takes FIELD=VALUE"},
        {"demo=box&set=colour=1", "'colour' is not a field of box"},
        {"demo=box&set=alpha=seven", "'seven' is not a number"},
        {"demo=box&set=alpha=1e99", "is not a number"},
        {"demo=box&set=alpha=nan", "is not a number"},
        {"demo=box&set=alpha=99", "outside the panel's range"},
        {"demo=box&frames=0", "frames takes one whole number"},
        {"demo=box&frames=1000001", "frames takes one whole number"},
        {"demo=box&frames=-3", "frames takes one whole number"},
        {"demo=box&frames=12a", "frames takes one whole number"},
        {"demo=box&frames=5&frames=6", "frames= is given twice"},
        {"demo=box&frames=3&frames=3", "frames= is given twice"},
        {"demo=box&frames=+5", "got '+5': a '+' sign is not written"},
        {"demo=box&frames=%205", "got ' 5': it begins with a blank"},
        {"demo=box&frames=0x10", "got '0x10': it is hexadecimal"},
        {"demo=box&frames=5.0", "a whole number is wanted"},
        {"demo=box&scale=2", "scale takes only 1"},
        {"demo=box&scale=1&scale=1", "scale= is given twice"},
        {"demo=box&layout=wide", "layout takes only classic, got 'wide'"},
        {"demo=box&layout=", "layout takes only classic, got ''"},
        {"demo=box&layout=classic&layout=classic", "layout= is given twice"},
        {"demo=box&set=amplitude[1]=%201", "' 1' is not a number (setting amplitude[1]): it begins with a blank"},
        {"demo=box&set=amplitude[1]=1%20", "ends with a blank"},
        {"demo=box&set=amplitude[1]=+1", "a '+' sign is not written"},
        {"demo=box&set=amplitude[1]=.5", "a digit is wanted before the point"},
        {"demo=box&set=amplitude[1]=0x1", "it is hexadecimal"},
        {"demo=box&set=amplitude[1]=0x1p-2", "it is hexadecimal"},
        {"demo=box&set=amplitude[1]=-0", "outside the panel's range 0 to 1 (it cannot be negative)"},
        {"demo=box&set=alpha=0&set=alpha=0", "'alpha' is set twice (to 0 and to 0)"},
        {"demo=box&set=amplitude%5B1%5D=1&set=amplitude[1]=0", "'amplitude[1]' is set twice"},
        {"demo=box&show=y", "show takes x (the expectation values) or imag"},
        {"demo=box&run=1", "'run' is not something an address can set"},
        {"demo=box%G1", "broken escape"},
        {"demo=box%4", "broken escape"},
        {"demo=box%0A", "control character"},
        {"demo=" + std::string(sceneAddressLimit, 'x'), "too long"},
    };
    for (const Case& c : cases) {
        const SceneAddress scene = parseSceneAddress(c.fragment);
        EXPECT_EQ(scene.demo, nullptr) << c.fragment;
        // The reason need only occur somewhere in the message. An address accepted by mistake
        // fails here too, because no reason is found in an empty error.
        EXPECT_NE(scene.error.find(c.reason), std::string::npos) << c.fragment << " gave: " << scene.error;
    }
}

// What Ctrl+C in a running panel copies must open the same scene in the page.
TEST(SceneAddress, OpensTheAddressesThePanelsCopy) {
    for (int k = 0; k < app::demonstrationCount(); ++k) {
        const run::Demonstration* demo = &app::demonstrationAt(k);
        for (const int views : {0, 1, 2, 3}) {
            // Bit 0 of views is the expectation values and bit 1 the imaginary part, so 0 to 3
            // covers every combination: 2, for example, gives imaginary alone.
            const bool expectations = (views & 1) != 0, imaginary = (views & 2) != 0;
            app::SceneView view;
            view.frames = 121;
            view.expectations = expectations;
            view.imaginary = imaginary;
            const std::string address = app::sceneAddress(*demo, view);
            const std::size_t hash = address.find('#');
            ASSERT_NE(hash, std::string::npos) << address;
            // The parser takes the fragment without its hash sign, hence the step of one past it.
            const SceneAddress scene = parseSceneAddress(address.substr(hash + 1));
            EXPECT_EQ(scene.error, "") << address;
            // Compares pointers, so the parser has to return the very object demonstrationAt
            // refers to, not an equal copy.
            EXPECT_EQ(scene.demo, demo) << address;
            EXPECT_EQ(scene.frames, 121) << address;
            EXPECT_EQ(scene.expectations, expectations) << address;
            EXPECT_EQ(scene.imaginary, imaginary) << address;
        }
    }
}

TEST(SceneAddress, EscapedMarkupStaysAName) {
    const SceneAddress scene = parseSceneAddress("demo=%3Cscript%3Ealert(1)%3C/script%3E");
    EXPECT_EQ(scene.demo, nullptr);
    // The name is looked up and quoted in its decoded form: %3C and %3E have become angle brackets
    // in the message.
    EXPECT_NE(scene.error.find("'<script>alert(1)</script>'"), std::string::npos) << scene.error;
}

}  // namespace
}  // namespace mv::app
