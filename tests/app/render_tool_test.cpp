// The render tool's command line: refusals and what it writes.
#include <gtest/gtest.h>

#include <gif_lib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>

#include <cstdio>
#include <string>
#include <set>

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

Outcome runTool(const std::string& arguments) {
    const std::string command = std::string(MAROVELIN_RENDER) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    Outcome outcome{-1, {}};
    if (!pipe) return outcome;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) outcome.output += buffer;
    const int status = ::pclose(pipe);
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

TEST(RenderTool, RefusesBadCommandLinesWithAReason) {
    struct Case {
        const char* arguments;
        const char* expectedWords;
    } cases[] = {
        {"", "usage"},
        {"no-such-demo --frames 1 --out /tmp/x.png", "unknown Demonstration"},
        {"two-waves --frames 0 --out /tmp/x.png", "--frames"},
        {"two-waves --frames many --out /tmp/x.png", "--frames"},
        {"two-waves --frames 1 --out /tmp/x.png --size 12", "--size"},
        {"two-waves --frames 1 --out /tmp/x.png --colour red", "unknown or incomplete option"},
        {"two-waves --frames 1 --out /tmp/x.png --set noequals", "FIELD=VALUE"},
        {"two-waves --frames 1 --out /tmp/x.png --scale 0.75", "--scale"},
        {"two-waves --frames 1 --out /tmp/x.png --scale 1.3", "--scale"},
        {"two-waves --frames 1 --out /tmp/x.png --scale 4.25", "--scale"},
        {"two-waves --frames 1 --out /tmp/x.png --scale big", "--scale"},
        {"two-waves --frames 1 --out /tmp/x.png --size 8000x8000 --scale 4", "16384"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome o = runTool(c.arguments);
        EXPECT_NE(o.exitCode, 0);
        EXPECT_NE(o.output.find(c.expectedWords), std::string::npos) << o.output;
    }
}

TEST(RenderTool, UnknownNamesListTheValidOnes) {
    const Outcome o = runTool("boxx --frames 1 --out /tmp/x.png");
    EXPECT_NE(o.exitCode, 0);
    for (const char* name : {"two-waves", "five-waves", "sixteen-waves", "harmonic", "morse", "morse2", "box",
                             "double-box", "thin-wall-box"}) {
        EXPECT_NE(o.output.find(name), std::string::npos) << name;
    }
}

TEST(RenderTool, AGifHoldsEveryKthFrameAtTheCanvasSizeAndLoops) {
    const std::string path = "/tmp/marovelin-render-test-" + std::to_string(::getpid()) + ".gif";
    const Outcome o = runTool("box --frames 25 --every 4 --size 700x700 --gif " + path);
    ASSERT_EQ(o.exitCode, 0) << o.output;
    int error = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->ImageCount, 7);  // frames 0, 4, ..., 24
    EXPECT_EQ(gif->SWidth, 700);
    EXPECT_EQ(gif->SHeight, 700);
    GraphicsControlBlock gcb{};
    ASSERT_EQ(DGifSavedExtensionToGCB(gif, 0, &gcb), GIF_OK);
    EXPECT_EQ(gcb.DelayTime, 4);  // 25 frames a second
    // Lossless: the few colours of the picture are there as they are, among them the potential's
    // green and the frame's light grey.
    std::set<int> colours;
    const ColorMapObject* map = gif->SavedImages[6].ImageDesc.ColorMap;
    ASSERT_NE(map, nullptr);
    for (int k = 0; k < map->ColorCount; ++k) {
        colours.insert(map->Colors[k].Red << 16 | map->Colors[k].Green << 8 | map->Colors[k].Blue);
    }
    EXPECT_TRUE(colours.count(15 << 16 | 255 << 8 | 15));
    EXPECT_TRUE(colours.count(221 << 16 | 221 << 8 | 221));
    bool loops = false;
    // Extensions before the first image are kept with it.
    const SavedImage& first = gif->SavedImages[0];
    for (int k = 0; k < first.ExtensionBlockCount; ++k) {
        const ExtensionBlock& block = first.ExtensionBlocks[k];
        loops = loops || (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                          std::string(reinterpret_cast<char*>(block.Bytes), 11) == "NETSCAPE2.0");
    }
    EXPECT_TRUE(loops);
    DGifCloseFile(gif, &error);
    std::remove(path.c_str());
}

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
        {"box --frames 5 --gif /nonexistent-folder/x.gif", "cannot"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome o = runTool(c.arguments);
        EXPECT_NE(o.exitCode, 0);
        EXPECT_NE(o.output.find(c.expectedWords), std::string::npos) << o.output;
    }
}

std::string scratch(const std::string& name) { return "/tmp/marovelin-render-" + std::to_string(::getpid()) + "-" + name; }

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
    for (int y = 0; y < small.height() && edge < 0; ++y) {
        for (int x = 0; x < small.width(); ++x) {
            int end = x;
            while (end < small.width() && small.pixel(end, y) == small.pixel(x, y) && lit(small, x, y)) ++end;
            if (end - x > 400) {
                edge = y;
                from = x;
                to = end - 1;
                break;
            }
            x = std::max(x, end - 1);
        }
    }
    ASSERT_GE(edge, 0);
    const QRgb grey = small.pixel(from, edge);
    for (int s : {2, 3}) {
        SCOPED_TRACE(s);
        const std::string path = scratch("scaled.png");
        const Outcome o = runTool("box --frames 1 --size 900x760 --scale " + std::to_string(s) + " --out " + path);
        ASSERT_EQ(o.exitCode, 0) << o.output;
        EXPECT_NE(o.output.find("(" + std::to_string(900 * s) + "x" + std::to_string(760 * s) + ")"), std::string::npos);
        const QImage big(QString::fromStdString(path));
        ASSERT_EQ(big.size(), QSize(900 * s, 760 * s));
        for (int x = from * s; x < (to + 1) * s; ++x) {
            for (int y = edge * s; y < (edge + 1) * s; ++y) ASSERT_EQ(big.pixel(x, y), grey) << x << "," << y;
            ASSERT_FALSE(lit(big, x, edge * s - 1)) << x;
        }
        std::remove(path.c_str());
    }
    std::remove(one.c_str());
}

TEST(RenderTool, CropKeepsThePictureAndDropsTheEmptyCanvas) {
    struct Case {
        const char* demo;
        const char* scale;
    } cases[] = {{"box", "1"}, {"two-waves", "1"}, {"sixteen-waves", "1.5"}, {"harmonic", "2.25"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.demo);
        const std::string whole = scratch("whole.png"), cropped = scratch("cropped.png");
        const std::string common = std::string(c.demo) + " --frames 40 --size 1280x800 --scale " + c.scale;
        ASSERT_EQ(runTool(common + " --out " + whole).exitCode, 0);
        const Outcome o = runTool(common + " --crop --out " + cropped);
        ASSERT_EQ(o.exitCode, 0) << o.output;
        const QImage full(QString::fromStdString(whole)), crop(QString::fromStdString(cropped));
        EXPECT_LT(crop.width(), full.width());
        EXPECT_LT(crop.height(), full.height());
        // Nothing of the picture is cut off: every drawn pixel is in the crop ...
        EXPECT_EQ(litPixels(crop), litPixels(full));
        // ... with a narrow black margin on every side.
        int top = crop.height(), bottom = -1, left = crop.width(), right = -1;
        for (int y = 0; y < crop.height(); ++y)
            for (int x = 0; x < crop.width(); ++x)
                if (lit(crop, x, y)) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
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
    ASSERT_EQ(runTool("morse --frames 9 --scale 1.25 --crop --out " + still).exitCode, 0);
    const QImage picture(QString::fromStdString(still));
    ASSERT_FALSE(picture.isNull());
    ASSERT_EQ(runTool("morse --frames 9 --every 4 --scale 1.25 --crop --gif " + gifPath).exitCode, 0);
    ASSERT_EQ(runTool("morse --frames 9 --every 4 --scale 1.25 --crop --png-pattern " + folder + "/f-%d.png").exitCode, 0);
    int error = 0;
    GifFileType* gif = DGifOpenFileName(gifPath.c_str(), &error);
    ASSERT_NE(gif, nullptr);
    ASSERT_EQ(DGifSlurp(gif), GIF_OK);
    EXPECT_EQ(gif->SWidth, picture.width());
    EXPECT_EQ(gif->SHeight, picture.height());
    DGifCloseFile(gif, &error);
    // The last exported frame is the last frame drawn: the same picture as --out.
    const QImage last(QString::fromStdString(folder + "/f-2.png"));
    EXPECT_EQ(last.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    std::remove(still.c_str());
    std::remove(gifPath.c_str());
    (void)std::system(("rm -rf " + folder).c_str());
}

}  // namespace

TEST(RenderTool, AValueBetweenTheBarsStepsIsReportedAsStored) {
    const std::string path = "/tmp/marovelin-render-set-" + std::to_string(::getpid()) + ".png";
    const Outcome o = runTool("sixteen-waves --frames 1 --size 200x100 --out " + path +
                              " --set amplitude[5]=0.446 --set amplitude[6]=0.5");
    EXPECT_EQ(o.exitCode, 0) << o.output;
    EXPECT_NE(o.output.find("amplitude[5]=0.446 is stored as 0.45"), std::string::npos) << o.output;
    EXPECT_EQ(o.output.find("amplitude[6]"), std::string::npos) << o.output;  // stored as asked
    std::remove(path.c_str());
}
