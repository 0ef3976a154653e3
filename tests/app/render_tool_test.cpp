// The render tool's command line: refusals and what it writes.
#include <gtest/gtest.h>

#include <dirent.h>
#include <gif_lib.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QImage>

#include <QImage>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "gif_frames.h"

namespace {

// What one shell command gave back. The tests read the exit code as 2 for a refused command line,
// 1 for a write that failed and 0 for success.
struct Outcome {
    // Stays -1 when the pipe could not be opened or the shell did not exit normally, so it can
    // never be mistaken for one of the tool's own codes.
    int exitCode;
    std::string output;
};

// shellPrefix runs in the shell before the tool, for example to limit the file size.
Outcome runTool(const std::string& arguments, const std::string& shellPrefix = "") {
    // The whole line goes through the shell, so callers must quote blanks and special characters
    // in arguments themselves. The redirection binds to the tool's command alone and merges its
    // error stream into the pipe, so refusals and normal messages end up in one string. With a
    // prefix such as "cd X && ", a failing cd means that the tool never runs and the exit code is
    // the one from cd.
    const std::string command = shellPrefix + std::string(MAROVELIN_RENDER) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    Outcome outcome{-1, {}};
    if (!pipe) return outcome;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    // The pipe has been read to its end before this point, so the tool cannot be stuck on a full
    // pipe while pclose waits for it. The result is a wait status, not an exit code, and has to be
    // unpacked with the macros below.
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

// A fresh folder for one test, removed with everything in it.
class Folder {
public:
    Folder() {
        // mkdtemp writes the final name over the six X characters, so this must be a writable
        // array and not a pointer to a literal.
        char name[] = "/tmp/marovelin-render-test-XXXXXX";
        path_ = ::mkdtemp(name) ? name : "";
    }
    // The object owns the directory. Copying a Folder would make two owners of one path, and the
    // first to go would delete it under the other. An empty path means that mkdtemp failed, and
    // then nothing is removed. The path needs no shell quoting, because the template and the
    // characters put into it are plain.
    ~Folder() {
        if (!path_.empty()) (void)std::system(("rm -rf " + path_).c_str());
    }
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }
    void put(const std::string& name, const std::string& content) const {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and a tool started afterwards sees all of it. An existing file of that name is
        // replaced.
        std::ofstream(*this / name, std::ios::binary) << content;
    }
    // Every file's name and content.
    std::map<std::string, std::string> contents() const {
        // An ordered map makes two snapshots comparable with ==, whatever order readdir returns
        // the entries in.
        std::map<std::string, std::string> files;
        DIR* dir = ::opendir(path_.c_str());
        if (!dir) return files;
        while (const dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            // Only the two directory entries are skipped. Other names beginning with a dot are
            // kept, so a hidden temporary file left beside a target shows up as a difference.
            if (name == "." || name == "..") continue;
            std::ifstream in(*this / name, std::ios::binary);
            std::ostringstream content;
            // Copying an empty file inserts no characters and sets the fail bit on the string
            // stream. That does no harm here, since the stream is new for each entry and str()
            // still gives an empty string.
            content << in.rdbuf();
            files[name] = content.str();
        }
        ::closedir(dir);
        return files;
    }

private:
    std::string path_;
};

// Failure messages print this instead of the contents, which are binary and can be large. A file
// cut short is recognisable by its size.
std::string listing(const std::map<std::string, std::string>& files) {
    std::string names;
    for (const auto& [name, content] : files) names += name + " (" + std::to_string(content.size()) + " bytes) ";
    return names;
}

// A whole PNG file: the signature, then chunks up to and including IEND.
bool isCompletePng(const std::string& bytes) {
    static const std::string signature = "\x89PNG\r\n\x1a\n";
    // The explicit length 12 is needed because the data starts with zero bytes, and a string built
    // from the bare literal would be empty. The B of the checksum is written as \x42 because a
    // plain B after \xae would be read as one more hexadecimal digit.
    static const std::string end("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    // The size test comes first and guards the subtraction below: with 8 bytes of signature and 12
    // of ending, a file of 20 bytes or fewer is turned down before bytes.size() - end.size() could
    // wrap around.
    return bytes.size() > signature.size() + end.size() && bytes.compare(0, signature.size(), signature) == 0 &&
           bytes.compare(bytes.size() - end.size(), end.size(), end) == 0;
}

// Each row must end with exit code 2 and name its reason. The scale rows probe both rules, the
// step of 0.125 and the range: 1.0625 is 8.5 steps and fails the first, while 4.25 is exactly 34
// steps and fails only because it is above 4. In the size row 8000 times 4 gives 32000, which is
// over 16384.
TEST(RenderTool, RefusesBadCommandLinesWithAReason) {
    struct Case {
        // Text for the shell, not a list of words: the single quotes in some rows keep a leading
        // blank as part of the value, where the shell would otherwise drop it.
        const char* arguments;
        // Searched for anywhere in the output, so a row can pin down a whole sentence or just the
        // option's name.
        const char* expectedWords;
    } cases[] = {
        {"", "Usage:"},
        {"no-such-demo --frames 1 --out /tmp/x.png", "unknown Demonstration"},
        {"two-waves --frames 0 --out /tmp/x.png", "--frames"},
        {"two-waves --frames many --out /tmp/x.png", "--frames"},
        {"two-waves --frames 1 --out /tmp/x.png --size 12", "--size"},
        {"two-waves --frames 1 --out /tmp/x.png --colour red", "unknown or incomplete option"},
        {"two-waves --frames 1 --out /tmp/x.png --set noequals", "FIELD=VALUE"},
        {"two-waves --frames 1 --out /tmp/x.png --scale 0.2", "--scale"},
        {"two-waves --frames 1 --out /tmp/x.png --scale 0", "--scale"},
        {"two-waves --frames 1 --out /tmp/x.png --scale 1.3", "--scale"},
        {"two-waves --frames 1 --out /tmp/x.png --scale 1.0625", "--scale"},  // a sixteenth
        {"two-waves --frames 1 --out /tmp/x.png --scale 0.0625", "--scale"},
        {"two-waves --frames 1 --out /tmp/x.png --scale 4.25", "--scale"},
        {"two-waves --frames 1 --out /tmp/x.png --scale big", "--scale"},
        {"box --frames 1 --out /tmp/x.png --show y", "--show takes"},
        {"box --frames 1 --out /tmp/x.png --show x,", "--show takes"},
        {"box --frames 1 --out /tmp/x.png --show x,real", "--show takes"},
        {"two-waves --frames 1 --out /tmp/x.png --size 8000x8000 --scale 4", "16384"},
        // One strict reader for every number: what was given, what is wanted, what is wrong.
        {"two-waves --frames +5 --out /tmp/x.png",
         "--frames takes a whole number from 1 to 100000000, got '+5': a '+' sign"},
        {"two-waves --frames ' 5' --out /tmp/x.png", "got ' 5': it begins with a blank"},
        {"two-waves --frames 0x10 --out /tmp/x.png", "got '0x10': it is hexadecimal"},
        {"two-waves --frames 5.0 --out /tmp/x.png", "got '5.0': a whole number is wanted"},
        {"two-waves --frames 1 --every -2 --out /tmp/x.png",
         "--every takes a whole number from 1 to 100000000, got '-2'"},
        {"two-waves --frames 1 --jobs 257 --out /tmp/x.png", "got '257': it is more than 256"},
        {"two-waves --frames 1 --size 100x+5 --out /tmp/x.png", "the height: a '+' sign"},
        {"two-waves --frames 1 --size 0x10x10 --out /tmp/x.png", "got '0x10x10'"},
        {"two-waves --frames 1 --scale 0x1p1 --out /tmp/x.png",
         "--scale takes 0.125 to 4 in steps of 0.125 (for example 2.5), got '0x1p1': it is hexadecimal"},
        {"two-waves --frames 1 --scale ' 2' --out /tmp/x.png", "got ' 2': it begins with a blank"},
        {"two-waves --frames 1 --scale .5 --out /tmp/x.png", "a digit is wanted before the point"},
        {"two-waves --frames 1 --scale -1 --out /tmp/x.png", "it cannot be negative"},
        {"box --frames 1 --set 'amplitude[1]=+1' --out /tmp/x.png",
         "'+1' is not a number (setting amplitude[1]): a '+' sign is not written; a decimal number from 0 to 1 is "
         "wanted"},
        {"box --frames 1 --set 'amplitude[1]=.5' --out /tmp/x.png", "'.5' is not a number"},
        {"box --frames 1 --set 'amplitude[1]=0x1p-2' --out /tmp/x.png", "it is hexadecimal"},
        {"box --frames 1 --set 'amplitude[1]= 1' --out /tmp/x.png", "begins with a blank"},
        {"box --frames 1 --set 'amplitude[1]=-0' --out /tmp/x.png",
         "outside the panel's range 0 to 1 (it cannot be negative)"},
        {"box --frames 1 --set 'amplitude[1]=1' --set 'amplitude[1]=0' --out /tmp/x.png",
         "'amplitude[1]' is set twice (to 1 and to 0)"},
        {"two-waves --frames 1 --frames 2 --out /tmp/x.png", "--frames is given twice"},
        {"two-waves --frames 1 --scale 2 --scale 2 --out /tmp/x.png", "--scale is given twice"},
        {"two-waves --frames 1 --out /tmp/x.png --out /tmp/y.png", "--out is given twice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        // The checks after this call are EXPECTs, so one failing row does not hide the rows behind
        // it; the trace tells which arguments were in use.
        const Outcome o = runTool(c.arguments);
        EXPECT_EQ(o.exitCode, 2);
        EXPECT_NE(o.output.find(c.expectedWords), std::string::npos) << o.output;
    }
}

// The CPU script takes its runs from --list: every Demonstration once, in menu order, with its
// menu command.
TEST(RenderTool, ListsEveryDemonstrationWithItsMenuCommand) {
    const Outcome listed = runTool("--list");
    EXPECT_EQ(listed.exitCode, 0);
    // The whole output is compared, error stream included, so even a stray warning fails the test.
    // The order is the menu's and not numeric: 40025 stands before 40024.
    EXPECT_EQ(listed.output,
              "40003 two-waves\n40008 five-waves\n40011 sixteen-waves\n40013 harmonic\n40016 morse\n"
              "40019 morse2\n40022 box\n40025 double-box\n40024 thin-wall-box\n");
}

TEST(RenderTool, UnknownNamesListTheValidOnes) {
    const Outcome o = runTool("boxx --frames 1 --out /tmp/x.png");
    EXPECT_NE(o.exitCode, 0);
    // These names are kept by hand, apart from the text expected from --list. A Demonstration
    // added to the tool breaks that comparison but not this loop, so it has to be added here as
    // well.
    for (const char* name : {"two-waves", "five-waves", "sixteen-waves", "harmonic", "morse", "morse2", "box",
                             "double-box", "thin-wall-box"}) {
        EXPECT_NE(o.output.find(name), std::string::npos) << name;
    }
}

TEST(RenderTool, AGifHoldsEveryKthFrameAtTheCanvasSizeAndLoops) {
    // The process number in the name keeps test processes that run at the same time from writing
    // over each other's file.
    const std::string path = "/tmp/marovelin-render-test-" + std::to_string(::getpid()) + ".gif";
    const Outcome o = runTool("box --frames 25 --every 4 --size 700x700 --gif " + path);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr);
    // Reads all images and their extensions into memory. ImageCount and SavedImages, used below,
    // are filled by this call.
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->ImageCount, 7);  // frames 0, 4, ..., 24
    EXPECT_EQ(gif->SWidth, 700);
    EXPECT_EQ(gif->SHeight, 700);
    GraphicsControlBlock gcb{};
    // The delay is stored in the control block belonging to an image, in hundredths of a second,
    // so the 4 expected below is 0.04 s for the first frame.
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, 0, &gcb), GIF_OK);
    EXPECT_EQ(gcb.DelayTime, 4);  // 25 frames a second
    // Lossless: the few colours of the picture are there as they are, among them the potential's
    // green and the frame's light grey (in the first frame, which is stored whole).
    std::set<int> colours;
    // This is the first image's own colour table, not the one shared by the whole file, so the
    // test also requires that the first frame brings its own.
    const ColorMapObject* map = gif->SavedImages[0].ImageDesc.ColorMap;
    ASSERT_NE(map, nullptr);
    for (int k = 0; k < map->ColorCount; ++k) {
        // Packs a colour into one number, red highest, so that it can be looked up in the set. The
        // green checked below, 15, 255, 15, becomes 0x0FFF0F.
        colours.insert(map->Colors[k].Red << 16 | map->Colors[k].Green << 8 | map->Colors[k].Blue);
    }
    EXPECT_TRUE(colours.count(15 << 16 | 255 << 8 | 15));
    EXPECT_TRUE(colours.count(221 << 16 | 221 << 8 | 221));
    bool loops = false;
    // Extensions before the first image are kept with it.
    const SavedImage& first = gif->SavedImages[0];
    for (int k = 0; k < first.ExtensionBlockCount; ++k) {
        const ExtensionBlock& block = first.ExtensionBlocks[k];
        // A GIF repeats when it carries the application extension with this 11-character name. The
        // byte count is tested before the string is built, so a shorter block is never read past
        // its end.
        loops = loops || (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                          std::string(reinterpret_cast<char*>(block.Bytes), 11) == "NETSCAPE2.0");
    }
    EXPECT_TRUE(loops);
    DGifCloseFile(gif, &error);
    std::remove(path.c_str());
}

// The number in the name counts the exported pictures and is not the frame's own number. Ten
// frames with every fifth kept give frames 0 and 5, which become f-000 and f-001, so there must be
// no f-002.
TEST(RenderTool, APngSequenceIsNumberedByThePattern) {
    const std::string folder = "/tmp/marovelin-render-seq-" + std::to_string(::getpid());
    ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
    const Outcome o = runTool("two-waves --frames 10 --every 5 --size 200x100 --png-pattern " + folder + "/f-%03d.png");
    ASSERT_EQ(o.exitCode, 0) << o.output;
    for (const char* name : {"/f-000.png", "/f-001.png"}) {
        FILE* f = std::fopen((folder + name).c_str(), "rb");
        EXPECT_NE(f, nullptr) << name;
        if (f) std::fclose(f);
    }
    FILE* extra = std::fopen((folder + "/f-002.png").c_str(), "rb");
    EXPECT_EQ(extra, nullptr);
    if (extra) std::fclose(extra);
    (void)std::system(("rm -rf " + folder).c_str());
}

// A pattern needs exactly one integer conversion: the rows try none, a %s and two of them. Other
// rows leave out every output option or name a folder that does not exist. Only a non-zero exit is
// asked for here, not a particular code.
TEST(RenderTool, RefusesBadExportOptions) {
    struct Case {
        const char* arguments;
        const char* expectedWords;
    } cases[] = {
        {"box --frames 5 --every 0 --gif /tmp/x.gif", "--every"},
        {"box --frames 5 --png-pattern out.png", "--png-pattern"},
        {"box --frames 5 --png-pattern out-%s.png", "--png-pattern"},
        {"box --frames 5 --png-pattern out-%d-%d.png", "--png-pattern"},
        {"box --frames 5", "required"},
        {"box --frames 5 --gif /nonexistent-folder/x.gif",
         "'/nonexistent-folder' of '/nonexistent-folder/x.gif' does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome o = runTool(c.arguments);
        EXPECT_NE(o.exitCode, 0);
        EXPECT_NE(o.output.find(c.expectedWords), std::string::npos) << o.output;
    }
}

// The same name gives the same path throughout one process, so loops that reuse a name write over
// or remove the file of the round before.
std::string scratch(const std::string& name) {
    return "/tmp/marovelin-render-" + std::to_string(::getpid()) + "-" + name;
}

// The mask drops the alpha byte, so opaque black, 0xFF000000, counts as unlit and any other colour
// as lit. The point must lie inside the image.
bool lit(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xFFFFFFu) != 0; }

int litPixels(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += lit(image, x, y);
    return n;
}

TEST(RenderTool, AScaledPictureIsTheLayoutDrawnLarger) {
    // The box's frame at scale 1 and at --scale 2 and 3: the picture grows by the scale, and the
    // frame's one-pixel top edge becomes exactly s device rows over s times its columns.
    const std::string one = scratch("one.png");
    ASSERT_EQ(runTool("box --frames 1 --size 900x760 --out " + one).exitCode, 0);
    const QImage small(QString::fromStdString(one));
    ASSERT_EQ(small.size(), QSize(900, 760));
    // The frame's top edge: the first row with a run of more than 400 grey pixels.
    int edge = -1, from = -1, to = -1;
    // The outer loop ends at the first row that qualifies, so a lower edge of the same length is
    // not taken for the top one.
    for (int y = 0; y < small.height() && edge < 0; ++y) {
        for (int x = 0; x < small.width(); ++x) {
            // Becomes the column just after the run of equal, lit pixels that starts at x. On a
            // black pixel the run is empty and end stays equal to x.
            int end = x;
            while (end < small.width() && small.pixel(end, y) == small.pixel(x, y) && lit(small, x, y)) ++end;
            if (end - x > 400) {
                edge = y;
                from = x;
                // Inclusive, while end is one past the run. This is why the loop over the enlarged
                // picture goes up to (to + 1) * s.
                to = end - 1;
                break;
            }
            // Jumps to the last column of the run, and the loop's own ++x then moves on to the
            // next run: a run from 10 to 14 has end 15, so x becomes 14 and then 15. For a black
            // pixel end - 1 lies before x, and without the max the loop would never advance.
            x = std::max(x, end - 1);
        }
    }
    ASSERT_GE(edge, 0);
    // The colour comes from the picture at scale 1, so the larger pictures are compared with what
    // was really drawn and not with a fixed value. It may be read only after the check that an
    // edge was found.
    const QRgb grey = small.pixel(from, edge);
    for (int s : {2, 3}) {
        SCOPED_TRACE(s);
        const std::string path = scratch("scaled.png");
        const Outcome o = runTool("box --frames 1 --size 900x760 --scale " + std::to_string(s) + " --out " + path);
        ASSERT_EQ(o.exitCode, 0) << o.output;
        EXPECT_NE(o.output.find("(" + std::to_string(900 * s) + "x" + std::to_string(760 * s) + ")"),
                  std::string::npos);
        const QImage big(QString::fromStdString(path));
        ASSERT_EQ(big.size(), QSize(900 * s, 760 * s));
        // Worked through for s = 3, an edge in row 7 must fill rows 21, 22 and 23 completely and
        // leave row 20 black. A blended or shifted line would fail one of the two.
        for (int x = from * s; x < (to + 1) * s; ++x) {
            for (int y = edge * s; y < (edge + 1) * s; ++y) ASSERT_EQ(big.pixel(x, y), grey) << x << "," << y;
            ASSERT_FALSE(lit(big, x, edge * s - 1)) << x;
        }
        std::remove(path.c_str());
    }
    // Below 1 (a small screen) the edge stays one device row, sharp, along its scaled length.
    const std::string path = scratch("small.png");
    const Outcome o = runTool("box --frames 1 --size 900x760 --scale 0.75 --out " + path);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    const QImage shrunk(QString::fromStdString(path));
    ASSERT_EQ(shrunk.size(), QSize(675, 570));
    // Looks down the column through the middle of the edge: half of from + to, times 3/4, is the
    // 3/8 used below. If the grey is not found, row ends at the picture's height.
    int row = 0;
    while (row < shrunk.height() && shrunk.pixel((from + to) * 3 / 8, row) != grey) ++row;
    // Integer division cuts off the fraction, and the drawn row may round the other way, so one
    // row of difference is allowed: an edge at 50 belongs at 37.5 and may be found in row 37 or
    // 38.
    ASSERT_LE(std::abs(row - edge * 3 / 4), 1);
    // A few columns at each end are left out, because there the scaled position of the ends
    // depends on rounding. In between, the rows above and below must both differ from the line,
    // which proves that it is one row thick and not smeared over two.
    for (int x = from * 3 / 4 + 2; x < to * 3 / 4 - 1; ++x) {
        ASSERT_EQ(shrunk.pixel(x, row), grey) << x;
        ASSERT_FALSE(lit(shrunk, x, row - 1)) << x;
        ASSERT_NE(shrunk.pixel(x, row + 1), grey) << x;
    }
    std::remove(path.c_str());
    std::remove(one.c_str());
}

// Draws each Demonstration twice with the same settings, with and without --crop, and compares the
// two. The fractional scales make the bounds of the drawing fall between whole device pixels.
TEST(RenderTool, CropKeepsThePictureAndDropsTheEmptyCanvas) {
    struct Case {
        const char* demo;
        const char* scale;
    } cases[] = {
        {"box", "1"}, {"two-waves", "1"}, {"sixteen-waves", "1.5"}, {"harmonic", "2.25"}, {"five-waves", "1.125"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demo);
        const std::string whole = scratch("whole.png"), cropped = scratch("cropped.png");
        const std::string common = std::string(c.demo) + " --frames 40 --size 1280x800 --scale " + c.scale;
        ASSERT_EQ(runTool(std::string(common).append(" --out ").append(whole)).exitCode, 0);
        const Outcome o = runTool(std::string(common).append(" --crop --out ").append(cropped));
        ASSERT_EQ(o.exitCode, 0) << o.output;
        const QImage full(QString::fromStdString(whole)), crop(QString::fromStdString(cropped));
        EXPECT_LT(crop.width(), full.width());
        EXPECT_LT(crop.height(), full.height());
        // Nothing of the picture is cut off: every drawn pixel is in the crop ...
        EXPECT_EQ(litPixels(crop), litPixels(full));
        // ... with a narrow black margin on every side.
        int top = crop.height(), bottom = -1, left = crop.width(), right = -1;
        // Finds the smallest rectangle holding every lit pixel. The limits start out inside out,
        // so the first lit pixel sets all four.
        for (int y = 0; y < crop.height(); ++y)
            for (int x = 0; x < crop.width(); ++x)
                if (lit(crop, x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        // Each value is the number of empty rows or columns on one side. For the bottom and right
        // the last index is size - 1: a height of 100 with the last lit row at 94 leaves 5.
        for (int margin : {top, left, crop.height() - 1 - bottom, crop.width() - 1 - right}) {
            EXPECT_GE(margin, 1);
            EXPECT_LE(margin, 20);
        }
        std::remove(whole.c_str());
        std::remove(cropped.c_str());
    }
}

TEST(RenderTool, CropAppliesToGifAndPngSequences) {
    const std::string still = scratch("still.png"), gifPath = scratch("crop.gif");
    const std::string folder = scratch("seq");
    ASSERT_EQ(std::system(("mkdir -p " + folder).c_str()), 0);
    // With --out the tool draws all nine frames, 0 to 8, and writes the last. Every fourth frame
    // of the same run is 0, 4 and 8, so the sequence ends in that same frame as f-2.png.
    ASSERT_EQ(runTool("morse --frames 9 --scale 1.25 --crop --out " + still).exitCode, 0);
    const QImage picture(QString::fromStdString(still));
    // Two images that failed to load would compare as equal further down, so the reference must be
    // a real picture.
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(runTool("morse --frames 9 --every 4 --scale 1.25 --crop --gif " + gifPath).exitCode, 0);
    ASSERT_EQ(runTool("morse --frames 9 --every 4 --scale 1.25 --crop --png-pattern " + folder + "/f-%d.png").exitCode,
              0);
    int error = 0;
    GifFileType* gif = DGifOpenFileName(gifPath.c_str(), &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, picture.width());
    EXPECT_EQ(gif->SHeight, picture.height());
    DGifCloseFile(gif, &error);
    // The last exported frame is the last frame drawn: the same picture as --out.
    const QImage last(QString::fromStdString(folder + "/f-2.png"));
    // QImage's comparison also takes the storage format into account. Converting both to the same
    // format leaves only the size and the pixels to differ.
    EXPECT_EQ(last.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    std::remove(still.c_str());
    std::remove(gifPath.c_str());
    (void)std::system(("rm -rf " + folder).c_str());
}

// Exports whose writes fail (a full disk, here a file-size limit that the tool sees as failing
// writes) report the file and the reason with a non-zero exit, and leave the folder as it was:
// no truncated file under the target's name, no temporary file beside it.
TEST(RenderTool, FailedWritesAreReportedAndLeaveTheFolderAsItWas) {
    // The second field is the file that the message must name. When a GIF and a sequence are
    // exported together, the failure is expected to be reported for the GIF.
    struct Case {
        const char* arguments;
        const char* target;
    } cases[] = {
        {"box --frames 3 --out keep.png", "keep.png"},
        {"double-box --frames 200 --every 20 --gif keep.gif", "keep.gif"},
        {"double-box --frames 200 --every 20 --gif keep.gif --png-pattern f-%02d.png", "keep.gif"},
        {"double-box --frames 200 --every 20 --png-pattern f-%02d.png", "f-00.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        Folder folder;
        // Old files under the target names show that a failed export neither replaces nor empties
        // what was there. No f-00.png is put down, so a frame left behind would appear as an extra
        // entry.
        folder.put("keep.png", "the previous picture");
        folder.put("keep.gif", "the previous animation");
        // Taken before the tool starts. The limit set in the prefix holds only for that shell and
        // the tool, not for this process. An ignored signal stays ignored in a program the shell
        // starts, so the tool sees its write fail and can report it, and the report itself goes
        // through a pipe, to which the file limit does not apply.
        const auto before = folder.contents();
        // Writes beyond 4 blocks fail with EFBIG instead of ending the process.
        const Outcome o = runTool(c.arguments, "cd " + folder.path() + " && trap '' XFSZ && ulimit -f 4 && ");
        EXPECT_EQ(o.exitCode, 1) << o.output;
        EXPECT_NE(o.output.find(std::string("'") + c.target + "': File too large"), std::string::npos) << o.output;
        EXPECT_EQ(folder.contents(), before) << listing(folder.contents());
    }
    // On Linux this device can be opened, but each write to it fails for lack of space. That tests
    // an error that comes after a successful open, and the message of success must then not
    // appear.
    const Outcome full = runTool("box --frames 1 --out /dev/full");
    EXPECT_EQ(full.exitCode, 1);
    EXPECT_NE(full.output.find("'/dev/full': No space left on device"), std::string::npos) << full.output;
    EXPECT_EQ(full.output.find("drawn into"), std::string::npos) << full.output;
}

// Everything is checked before a file is opened: a refused command leaves existing files alone
// and creates none.
TEST(RenderTool, RefusedCommandsTouchNoFile) {
    // Linux file systems commonly allow 255 bytes for a name and 4096 for a path. This name goes
    // over the first limit, and the path below, 4208 characters with its pattern, over both.
    const std::string longName(300, 'n');
    const std::string longPath = std::string(2100, 'd') + "/" + std::string(2100, 'e') + "-%d.png";
    struct Case {
        // A std::string, unlike in the other tables, because some rows are put together from the
        // long names at run time.
        std::string arguments;
        const char* expectedWords;
    } cases[] = {
        {"box --frames 50 --gif keep.gif --set amplitude[1]=2", "outside the panel's range"},
        {"box --frames 50 --out keep.png --gif keep.gif --set noSuchField=1", "is not a field"},
        {"box --frames 50 --png-pattern f-%02d.png --set amplitude[1]=x", "not a number"},
        {"box --frames 5 --png-pattern " + longPath, "characters long"},
        {"box --frames 5 --png-pattern " + longName + "-%d.png", "characters long"},
        {"box --frames 5 --out " + longName + ".png --gif keep.gif", "characters long"},
        {"box --frames 5 --out keep.gif --gif keep.gif", "same file"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters, since the longest row would fill the failure message with
        // thousands of repeated letters.
        SCOPED_TRACE(c.arguments.substr(0, 80));
        Folder folder;
        folder.put("keep.png", "the previous picture");
        folder.put("keep.gif", "the previous animation");
        folder.put("f-00.png", "the previous frame");
        const auto before = folder.contents();
        // The brackets in amplitude[1] are not quoted here. The shell takes them as a file
        // pattern, finds no match in this folder and passes the text on unchanged.
        const Outcome o = runTool(c.arguments, "cd " + folder.path() + " && ");
        EXPECT_EQ(o.exitCode, 2) << o.output;
        EXPECT_NE(o.output.find(c.expectedWords), std::string::npos) << o.output;
        EXPECT_EQ(folder.contents(), before) << listing(folder.contents());
    }
}

// Compressed on one thread or on several, an export is the same file for file, byte for byte:
// frames are written in their order whichever thread finishes first.
TEST(RenderTool, AnExportIsTheSameOnOneThreadAndOnSeveral) {
    // Two folders, so both runs can use the same file names and their contents can be compared as
    // a whole, names included.
    Folder one, several;
    const std::string arguments =
        "double-box --frames 120 --every 3 --size 400x300 --gif t.gif --png-pattern f-%02d.png";
    const Outcome a = runTool(arguments + " --jobs 1", "cd " + one.path() + " && ");
    const Outcome b = runTool(arguments + " --jobs 5", "cd " + several.path() + " && ");
    ASSERT_EQ(a.exitCode, 0) << a.output;
    ASSERT_EQ(b.exitCode, 0) << b.output;
    const auto files = one.contents();
    EXPECT_EQ(files.size(), 41u) << listing(files);  // the GIF and frames 0, 3, ..., 117
    EXPECT_TRUE(files == several.contents()) << listing(several.contents());
    // Consecutive exported frames differ, so frames out of order could not go unnoticed.
    EXPECT_NE(files.at("f-10.png"), files.at("f-11.png"));
}

// The README's tunnelling example, shortened: the GIF shows exactly the frames of the PNG
// sequence of the same run, while its frames after the first store only what changed.
TEST(RenderTool, AGifShowsExactlyTheExportedFramesAndStoresOnlyWhatChanged) {
    Folder folder;
    const Outcome o = runTool(
        "double-box --frames 400 --every 20 --gif t.gif --png-pattern f-%02d.png --set alpha=0 "
        "--set amplitude[1]=1 --set timeStep=0.5",
        "cd " + folder.path() + " && ");
    ASSERT_EQ(o.exitCode, 0) << o.output;
    const auto files = folder.contents();
    // Gives each frame as the full picture a viewer would show, along with the size of the
    // rectangle that was really stored for it. The first is compared with the PNG files, the
    // second is used for the area.
    const mv::test::GifFrames gif = mv::test::decodeGifFrames(files.at("t.gif"));
    ASSERT_TRUE(gif.ok) << gif.error;
    ASSERT_EQ(gif.pictures.size(), 20u);
    double storedArea = 0;
    for (std::size_t k = 0; k < gif.pictures.size(); ++k) {
        SCOPED_TRACE(k);
        const std::string& png = files.at(mv::test::frameName("f-%02d.png", static_cast<int>(k)));
        QImage expected;
        ASSERT_TRUE(expected.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size())));
        // In this format each pixel is a 32-bit word with 0xFF in the top byte, which lets the
        // rows be read as integers below. The decoded GIF pictures must carry the same top byte to
        // match.
        expected = expected.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(expected.width(), gif.width);
        ASSERT_EQ(expected.height(), gif.height);
        // Differences are counted and checked once for each frame, so a bad frame gives one
        // message and not one for each pixel.
        int wrong = 0;
        for (int y = 0; y < gif.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(expected.constScanLine(y));
            for (int x = 0; x < gif.width; ++x)
                wrong += row[x] != gif.pictures[k][static_cast<std::size_t>(y) * gif.width + x];
        }
        EXPECT_EQ(wrong, 0);
        // The first frame is left out because it is stored whole. That leaves 19 of the 20 frames,
        // the 19.0 in the limit below.
        if (k > 0) storedArea += static_cast<double>(gif.frameWidth[k]) * gif.frameHeight[k];
    }
    // The moving curves cover a small part of the picture: every later frame together stores
    // less than a third of what whole frames would.
    EXPECT_LT(storedArea, 19.0 * gif.width * gif.height / 3);
}

// The tools draw offscreen whatever platform the environment names.
TEST(RenderTool, DrawsOffscreenWhateverPlatformTheEnvironmentNames) {
    Folder folder;
    // With xcb named and no display to connect to, Qt could not start if the tool followed the
    // environment, so success shows that it chose its platform itself. env changes the variables
    // for the tool alone.
    const Outcome o = runTool("box --frames 1 --out p.png",
                              "cd " + folder.path() + " && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ");
    EXPECT_EQ(o.exitCode, 0) << o.output;
    const auto files = folder.contents();
    // Must hold before the lookup below, and also shows that nothing but the picture was left in
    // the folder.
    ASSERT_EQ(files.size(), 1u) << listing(files);
    EXPECT_TRUE(isCompletePng(files.at("p.png")));
}

}  // namespace

TEST(RenderTool, AValueBetweenTheBarsStepsIsReportedAsStored) {
    const std::string path = "/tmp/marovelin-render-set-" + std::to_string(::getpid()) + ".png";
    const Outcome o = runTool("sixteen-waves --frames 1 --size 200x100 --out " + path +
                              " --set amplitude[5]=0.446 --set amplitude[6]=0.5");
    EXPECT_EQ(o.exitCode, 0) << o.output;
    // 0.446 cannot be held exactly and becomes 0.45, which the tool must say. 0.5 can be held, so
    // the next check requires that the other field is not mentioned at all.
    EXPECT_NE(o.output.find("amplitude[5]=0.446 is stored as 0.45"), std::string::npos) << o.output;
    EXPECT_EQ(o.output.find("amplitude[6]"), std::string::npos) << o.output;  // stored as asked
    std::remove(path.c_str());
}
