// The render tool's command line: refusals and what it writes.
#include <gtest/gtest.h>

#include <gif_lib.h>
#include <sys/wait.h>
#include <unistd.h>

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
