/*
 * Builds the main window's menu as one flat table in which each item names its popup. The
 * Demonstration items draw their text and command from the catalogue, so a renamed entry changes
 * the menu too.
 */
#include <iterator>

#include "resources/demonstration_catalog.h"
#include "resources/templates.h"

namespace mv::resources {

namespace {
constexpr platform::MenuItem functionsItem(const DemonstrationInfo& demo) {
    return {.popup = "Functions", .text = demo.menuText, .command = demo.command};
}
}  // namespace

// The Demonstrations in the catalogue's order, then Clear Screen.
const platform::MenuItem programMenu[] = {
    {.popup = "File", .text = "Exit", .command = commandExit},
    functionsItem(twoWavesInfo),
    functionsItem(fiveWavesInfo),
    functionsItem(sixteenWavesInfo),
    functionsItem(harmonicInfo),
    functionsItem(morseInfo),
    functionsItem(morse2Info),
    functionsItem(boxInfo),
    functionsItem(doubleBoxInfo),
    functionsItem(thinWallBoxInfo),
    {.popup = "Functions", .text = "Clear Screen", .command = commandClearScreen},
    {.popup = "Help", .text = "Help and Instructions", .command = commandHelp},
    {.popup = "Help", .text = nullptr, .command = 0},
    {.popup = "Help", .text = "About Marovelin", .command = commandAbout},
};
// A Demonstration added to the catalogue appears in the menu only once it has its own
// functionsItem row above; the count then follows.
const int programMenuCount = static_cast<int>(std::size(programMenu));

}  // namespace mv::resources
