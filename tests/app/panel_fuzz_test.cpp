// Every control panel under random input: messages of every kind, scroll codes no bar sends,
// thumb positions outside a bar's range and negative 16-bit values. Whatever arrives, every
// parameter stays in the range its panel allows and every value label shows the stored value.
//
// Seeded and reproducible: a failure names its seed; MAROVELIN_FUZZ_SEED replays it and
// MAROVELIN_FUZZ_MESSAGES sets how many messages each panel gets.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bound/bound_panel.h"
#include "bound/bound_panel_configs.h"
#include "bound/bound_panel_state.h"
#include "bound/bound_run_parameters.h"
#include "draw/number_format.h"
#include "free/five_wave_panel.h"
#include "free/sixteen_wave_panel.h"
#include "free/two_wave_panel.h"
#include "panel_fuzz_tables.h"
#include "run/dialog_model.h"
#include "run/run_flags.h"
#include "support/recording_dialog.h"
#include "test_environment.h"

namespace mv {
namespace {

using test::environmentNumber;
using test::fiveWaveFuzzBars;
using test::FuzzBar;
using test::FuzzPanel;
using test::sixteenWaveFuzzBars;
using test::twoWaveFuzzBars;

std::vector<FuzzBar> boundBars() {
    std::vector<FuzzBar> bars;
    bars.reserve(states::stateCount + 2);
    static const char* const names[states::stateCount] = {
        "amplitude[0]",  "amplitude[1]",  "amplitude[2]",  "amplitude[3]",  "amplitude[4]",  "amplitude[5]",
        "amplitude[6]",  "amplitude[7]",  "amplitude[8]",  "amplitude[9]",  "amplitude[10]", "amplitude[11]",
        "amplitude[12]", "amplitude[13]", "amplitude[14]", "amplitude[15]", "amplitude[16]"};
    for (int n = 0; n < states::stateCount; ++n) {
        bars.push_back({names[n], bound::amplitudeBarIds[n], false, bound::amplitudeLabelIds[n], 2,
                        bound::amplitudeBarMin, bound::amplitudeBarMax, &bound::BoundRunParameters.amplitude[n], 0.0f,
                        1.0f, bound::amplitudeFromPosition, true});
    }
    bars.push_back({"timeStep", bound::timeStepBarId, false, bound::timeStepLabelId, 3, bound::timeStepBarMin,
                    bound::timeStepBarMax, &bound::BoundRunParameters.timeStep, 0.005f, 0.5f,
                    bound::timeStepFromPosition, false});
    bars.push_back({"alpha", bound::alphaBarId, true, bound::alphaLabelId, 2, bound::alphaBarMin, bound::alphaBarMax,
                    &bound::BoundRunParameters.alpha, 0.0f, 2.5f, bound::alphaFromPosition, false});
    return bars;
}

// A panel's place in this list is its test parameter and also enters its seed, so reordering the
// list changes which messages a given base seed replays for a panel.
std::vector<FuzzPanel> allPanels() {
    return {
        {"two_waves", free::twoWavePanel, false, twoWaveFuzzBars(), false},
        {"five_waves", free::fiveWavePanel, false, fiveWaveFuzzBars(), false},
        {"sixteen_waves", free::sixteenWavePanel, false, sixteenWaveFuzzBars(), false},
        {"harmonic", bound::harmonicPanel, false, boundBars(), true},
        {"morse", bound::morsePanel, true, boundBars(), true},
        {"morse2", bound::morse2Panel, true, boundBars(), true},
        {"box", bound::boxPanel, true, boundBars(), true},
        {"double_box", bound::doubleBoxPanel, true, boundBars(), true},
        {"thin_wall_box", bound::thinWallBoxPanel, true, boundBars(), true},
    };
}

std::string describe(const platform::DialogMessage& m) {
    std::ostringstream out;
    switch (m.kind) {
    case platform::MessageKind::init: out << "init"; break;
    case platform::MessageKind::command: out << "command 0x" << std::hex << m.command << std::dec; break;
    case platform::MessageKind::hScroll:
    case platform::MessageKind::vScroll:
        out << (m.kind == platform::MessageKind::hScroll ? "hScroll" : "vScroll") << " control " << m.controlId
            << " code " << m.code << " position " << m.position;
        break;
    }
    return out.str();
}

// Random messages of every kind. Most scroll messages name one of the panel's bars with a code a
// bar sends; the rest are what no real bar would send.
class MessageSource {
public:
    MessageSource(std::uint64_t seed, const FuzzPanel& panel) : random_(seed), panel_(panel) {}

    platform::DialogMessage next() {
        const int kind = pick(100);
        if (kind < 4) return platform::commandMessage(randomCommand());
        platform::DialogMessage m =
            platform::scrollMessage(pick(2) ? platform::MessageKind::vScroll : platform::MessageKind::hScroll,
                                    randomControl(), randomCode(), 0);
        m.position = randomPosition();
        return m;
    }

private:
    // Gives 0 to n - 1, so n must be at least 1; a panel without bars would break randomControl.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    std::uint32_t randomCommand() {
        switch (pick(6)) {
        case 0: return platform::commandOk;  // STOP, Enter
        case 1:
        case 2: return platform::commandCancel;  // START, Esc
        case 3: return static_cast<std::uint32_t>(between(0, 0xFFFF));
        case 4: return (static_cast<std::uint32_t>(between(1, 0xFFFF)) << 16) | platform::commandOk;  // a notification
        default: return static_cast<std::uint32_t>(random_());
        }
    }

    // The identifier of one of the bars, or of no control, a label, any other control, any number.
    int randomControl() {
        const int k = pick(20);
        if (k < 16) return panel_.bars[pick(static_cast<int>(panel_.bars.size()))].barId;
        if (k == 16) return 0;
        if (k == 17) return panel_.bars[0].labelId ? panel_.bars[0].labelId : 1;
        if (k == 18) return between(0, 2000);
        return static_cast<int>(random_());
    }

    int randomCode() {
        const int k = pick(20);
        // 17 draws in 20 lie between scrollLineUp and scrollEnd, so the bulk of the messages
        // exercise real codes. The distribution needs scrollLineUp to be no greater than
        // scrollEnd.
        if (k < 17) return between(platform::scrollLineUp, platform::scrollEnd);
        if (k == 17) return -1;
        if (k == 18) return 9;
        return between(-1000, 1000);
    }

    std::int16_t randomPosition() {
        // The narrow ranges crowd the ends of the bars, where clamping matters: amplitude and
        // alpha positions run from 1 to 201, so -5 to 5 and 195 to 210 straddle both ends. The
        // default takes two draws in six.
        switch (pick(6)) {
        case 0: return static_cast<std::int16_t>(between(-32768, 32767));
        case 1: return static_cast<std::int16_t>(pick(2) ? -32768 : 32767);
        case 2: return static_cast<std::int16_t>(between(-5, 5));
        case 3: return static_cast<std::int16_t>(between(195, 210));
        default: return static_cast<std::int16_t>(between(-20, 260));
        }
    }

    std::mt19937_64 random_;
    const FuzzPanel& panel_;
};

// The bar a scroll message reaches: the vertical bar for any vertical message (each panel has
// one), the bar whose control sent it for a horizontal one.
const FuzzBar* targetBar(const FuzzPanel& panel, const platform::DialogMessage& m) {
    for (const FuzzBar& bar : panel.bars) {
        if (m.kind == platform::MessageKind::vScroll && bar.vertical) return &bar;
        if (m.kind == platform::MessageKind::hScroll && !bar.vertical && m.controlId == bar.barId) return &bar;
    }
    return nullptr;
}

// Empty when every invariant holds, else what broke.
std::string checkInvariants(const FuzzPanel& panel, const run::DialogModel& dialog) {
    std::ostringstream broken;
    for (const FuzzBar& bar : panel.bars) {
        const float v = bar.value->load();
        if (!(v >= bar.valueMin && v <= bar.valueMax)) {
            broken << bar.name << " = " << v << " lies outside " << bar.valueMin << " .. " << bar.valueMax << "; ";
        }
        if (bar.labelId != 0) {
            const std::string shown = dialog.text(bar.labelId);
            const std::string expected = draw::formatPanelNumber(v, bar.decimals).text;
            if (shown != expected) broken << bar.name << " label shows '" << shown << "', stored " << expected << "; ";
        }
    }
    if (panel.checksBoundPositions) {
        for (int n = 0; n < states::stateCount; ++n) {
            if (bound::panel_state::amplitudeBars[n].thumb < bound::amplitudeBarMin ||
                bound::panel_state::amplitudeBars[n].thumb > bound::amplitudeBarMax ||
                bound::panel_state::amplitudeBars[n].applied < bound::amplitudeBarMin ||
                bound::panel_state::amplitudeBars[n].applied > bound::amplitudeBarMax) {
                broken << "remembered positions of state " << n << ": " << bound::panel_state::amplitudeBars[n].thumb
                       << ", " << bound::panel_state::amplitudeBars[n].applied << "; ";
            }
        }
    }
    return broken.str();
}

// What one message may do to the parameters: a thumb or arrow message on a bar sets that bar's
// value from its position kept within the range (or leaves it, where the bar applies only on
// change); everything else leaves every parameter as it was. The Alpha bar also re-runs its
// preset over the amplitudes, so only the moved bar is compared.
std::string checkEffect(const FuzzPanel& panel, const platform::DialogMessage& m, const std::vector<float>& before,
                        int positionBefore) {
    const FuzzBar* bar = m.kind == platform::MessageKind::command ? nullptr : targetBar(panel, m);
    const bool thumb = m.code == platform::scrollThumbPosition || m.code == platform::scrollThumbTrack;
    const bool line = m.code == platform::scrollLineUp || m.code == platform::scrollLineDown;
    std::ostringstream broken;
    if (bar && (thumb || line)) {
        const int wanted = thumb ? m.position : positionBefore + (m.code == platform::scrollLineUp ? -1 : 1);
        const int position = std::clamp(wanted, bar->rangeMin, bar->rangeMax);
        const float expected = bar->valueFromPosition(position);
        const float now = bar->value->load();
        const float old = before[static_cast<std::size_t>(bar - panel.bars.data())];
        if (now != expected && !(bar->appliesOnChangeOnly && now == old)) {
            broken << bar->name << " became " << now << ", expected " << expected << " (position " << position << ")";
        }
        return broken.str();
    }
    for (std::size_t k = 0; k < panel.bars.size(); ++k) {
        if (panel.bars[k].value->load() != before[k]) {
            broken << panel.bars[k].name << " changed from " << before[k] << " to " << panel.bars[k].value->load()
                   << "; ";
        }
    }
    return broken.str();
}

// The run flags are shared by the whole process, so they are reset on both sides of each test:
// before it against leftovers from others, after it so that none are passed on.
class IdleFlags : public ::testing::Test {
protected:
    void SetUp() override { resetFlags(); }
    void TearDown() override { resetFlags(); }
    // No thread runs here: START and STOP find no event and nothing waits.
    static void resetFlags() {
        run::setFlag(run::RunFlags.stopRequested, false);
        run::setFlag(run::RunFlags.awaitingStart, false);
        run::closeStartEvent();
    }
};

// The parameter is an index into allPanels().
class PanelFuzz : public IdleFlags, public ::testing::WithParamInterface<int> {};

TEST_P(PanelFuzz, RandomMessagesKeepEveryValueInRangeAndEveryLabelTrue) {
    const std::vector<FuzzPanel> panels = allPanels();
    const FuzzPanel& panel = panels[static_cast<std::size_t>(GetParam())];
    const std::uint64_t baseSeed = environmentNumber("MAROVELIN_FUZZ_SEED", 20240611);
    const std::uint64_t messages = environmentNumber("MAROVELIN_FUZZ_MESSAGES", 50000);
    const std::uint64_t seed = baseSeed * 1000003u + static_cast<std::uint64_t>(GetParam());
    const auto failure = [&](std::uint64_t index, const std::string& what) {
        return ::testing::Message() << panel.name << " panel, MAROVELIN_FUZZ_SEED=" << baseSeed << ", message #"
                                    << index << " " << what;
    };

    auto dialog = std::make_unique<run::DialogModel>(panel.procedure);
    ASSERT_TRUE(dialog->init());
    ASSERT_EQ(checkInvariants(panel, *dialog), "") << failure(0, "on opening");
    MessageSource source(seed, panel);
    int reopened = 0;
    std::vector<float> before(panel.bars.size());

    for (std::uint64_t k = 1; k <= messages; ++k) {
        const platform::DialogMessage m = source.next();
        for (std::size_t b = 0; b < panel.bars.size(); ++b) before[b] = panel.bars[b].value->load();
        const FuzzBar* bar = m.kind == platform::MessageKind::command ? nullptr : targetBar(panel, m);
        const int positionBefore = bar ? dialog->scrollPos(bar->barId) : 0;

        (void)dialog->send(m);

        std::string broken = checkInvariants(panel, *dialog);
        if (broken.empty()) broken = checkEffect(panel, m, before, positionBefore);
        if (m.kind == platform::MessageKind::command) {
            const bool stops = platform::lowWord(m.command) == platform::commandOk;
            if (dialog->ended() != stops) broken += stops ? "STOP left the panel open" : "the panel closed";
            if (!panel.hasStart && platform::lowWord(m.command) == platform::commandCancel &&
                run::isSet(run::RunFlags.stopRequested)) {
                broken += "Esc stopped a panel without START";
            }
        } else if (dialog->ended()) {
            broken += "a scroll message closed the panel";
        }
        ASSERT_EQ(broken, "") << failure(k, describe(m));

        if (dialog->ended()) {
            // The user opens the panel again, as the next run would; the values carry over.
            resetFlags();
            dialog = std::make_unique<run::DialogModel>(panel.procedure);
            ASSERT_TRUE(dialog->init());
            ASSERT_EQ(checkInvariants(panel, *dialog), "") << failure(k, "on reopening");
            ++reopened;
        }
    }
    RecordProperty("messages", static_cast<int>(messages));
    RecordProperty("reopened", reopened);
    std::printf("%s panel: %llu messages, %d re-openings, seed %llu\n", panel.name,
                static_cast<unsigned long long>(messages), reopened, static_cast<unsigned long long>(baseSeed));
}

// The fault the fuzzing found: a thumb message with a position no bar of this range can have
// was taken as it came, and alpha far outside its range even turned the preset's amplitudes
// into NaN. Such a position is now taken at the nearer end of the bar.
TEST_F(IdleFlags, BoundThumbPositionsOutsideTheRangeLandAtTheNearerEnd) {
    struct Case {
        int barId;
        bool vertical;
        std::int16_t position;
        std::atomic<float>* value;
        float expected;
        int expectedPosition;
    } cases[] = {
        {bound::amplitudeBarIds[3], false, -16, &bound::BoundRunParameters.amplitude[3], 0.0f, 1},
        {bound::amplitudeBarIds[3], false, 0, &bound::BoundRunParameters.amplitude[3], 0.0f, 1},
        {bound::amplitudeBarIds[3], false, 202, &bound::BoundRunParameters.amplitude[3], 1.0f, 201},
        {bound::amplitudeBarIds[3], false, 32767, &bound::BoundRunParameters.amplitude[3], 1.0f, 201},
        {bound::timeStepBarId, false, -32768, &bound::BoundRunParameters.timeStep, 0.005f, 1},
        {bound::timeStepBarId, false, 101, &bound::BoundRunParameters.timeStep, 0.5f, 100},
        {bound::alphaBarId, true, -3000, &bound::BoundRunParameters.alpha, 2.5f, 1},
        {bound::alphaBarId, true, 250, &bound::BoundRunParameters.alpha, 0.0f, 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "bar " << c.barId << " position " << c.position);
        bound::BoundRunParameters.amplitude[3].store(0.5f);
        bound::BoundRunParameters.timeStep.store(0.05f);
        bound::BoundRunParameters.alpha.store(1.2f);
        test::RecordingDialog dialog(bound::morsePanel);
        dialog.init();
        dialog.scroll(c.barId, c.vertical, platform::scrollThumbTrack, c.position);
        EXPECT_EQ(c.value->load(), c.expected);
        EXPECT_EQ(dialog.requestedPos(c.barId), c.expectedPosition);
        for (int n = 0; n < states::stateCount; ++n) {
            const float a = bound::BoundRunParameters.amplitude[n].load();
            EXPECT_TRUE(a >= 0.0f && a <= 1.0f) << "amplitude " << n << " = " << a;
        }
    }
}

// Range leaves out its end, so the nine panels give the parameters 0 to 8, and a panel added to
// allPanels() is fuzzed without a change here.
INSTANTIATE_TEST_SUITE_P(AllPanels, PanelFuzz, ::testing::Range(0, static_cast<int>(allPanels().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The panel's name becomes part of the test's name, so it must be
                             // unique and consist of letters, digits and underscores.
                             return std::string(allPanels()[static_cast<std::size_t>(info.param)].name);
                         });

}  // namespace
}  // namespace mv
