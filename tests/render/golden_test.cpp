// Pictures that must not change: small tilings checked in as SVG and compared to
// the byte, and the same bytes from every run of the same command.
//
// After a deliberate change of the drawing, run this test once with
// ROMBALUX_WRITE_GOLDEN=1 to rewrite the files in golden/, then look at every
// one of them before checking them in.

#include <gtest/gtest.h>

#include <QtEndian>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/render/renderer_process.h"

namespace rombalux {
namespace {

const std::string kGoldenDir = ROMBALUX_SOURCE_DIR "/tests/render/golden/";
const std::string kExamplesDir = ROMBALUX_SOURCE_DIR "/examples/";

// Where two documents first differ, as a failure message short enough to read.
std::string FirstDifference(const std::string& actual, const std::string& expected) {
    std::istringstream a(actual), e(expected);
    std::string lineA, lineE;
    for (int number = 1;; ++number) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreE = static_cast<bool>(std::getline(e, lineE));
        if (!moreA && !moreE) return "no difference";
        if (moreA != moreE || lineA != lineE)
            return "line " + std::to_string(number) + " is\n  " + (moreA ? lineA : "(the end)") + "\ninstead of\n  " +
                   (moreE ? lineE : "(the end)");
    }
}

TEST_F(Renderer, SmallTilingsMatchTheirGoldenPictures) {
    struct Case {
        const char* golden;
        std::vector<std::string> args;
    };
    const Case cases[] = {
        {"start-up-200x160.svg", {"--size", "200x160"}},
        {"ammann-beenker-bw-200x160.svg",
         {"--lines-file", kExamplesDir + "ammann-beenker.star", "--bw", "--scale", "2", "--size", "200x160"}},
        {"grid-160x120.svg", {"--mode", "grid", "--size", "160x120"}},
        {"penrose-240x240.svg", {"--lines-file", kExamplesDir + "penrose.star", "--size", "240x240"}},
    };
    const bool rewrite = std::getenv("ROMBALUX_WRITE_GOLDEN") != nullptr;
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", "-"});
        const Outcome run = Render(args);
        ASSERT_EQ(run.status, 0) << c.golden << ": " << run.err;
        if (rewrite) std::ofstream(kGoldenDir + c.golden, std::ios::binary) << run.out;
        const std::string golden = ReadBytes(kGoldenDir + c.golden);
        EXPECT_TRUE(run.out == golden) << c.golden << " has changed: " << FirstDifference(run.out, golden);
    }
}

TEST_F(Renderer, SameCommandGivesTheSameBytesRandomPhasesIncluded) {
    for (const char* format : {"svg", "png"}) {
        const auto render = [&](const std::string& name, bool random) {
            std::vector<std::string> args = {"--size", "320x240", "-o", name + "." + format};
            if (random) args.push_back("--random-phases");
            EXPECT_EQ(Render(args).status, 0) << name << "." << format;
            return Read(name + "." + format);
        };
        const std::string first = render("first", true);
        EXPECT_EQ(render("second", true), first) << format;
        EXPECT_NE(render("fixed", false), first) << format << ": the phases were not random";
    }
}

// The chunk types of a PNG file in order.
std::vector<std::string> ChunkTypes(const std::string& png) {
    std::vector<std::string> types;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const auto length = qFromBigEndian<quint32>(png.data() + at);
        types.push_back(png.substr(at + 4, 4));
        at += 12 + length;
    }
    return types;
}

TEST_F(Renderer, PngHoldsThePictureAndItsRecipeOnly) {
    ASSERT_EQ(Render({"--size", "200x160", "-o", "t.png"}).status, 0);
    const std::string png = Read("t.png");
    ASSERT_TRUE(png.starts_with("\x89PNG\r\n\x1a\n"));
    const std::vector<std::string> types = ChunkTypes(png);
    ASSERT_GE(types.size(), 2u);
    EXPECT_EQ(types[0], "IHDR");
    EXPECT_EQ(types[1], "iTXt");  // the recipe, before the picture
    EXPECT_EQ(types.back(), "IEND");
    // No time, text or colour profile of the machine that wrote it.
    const std::set<std::string> pictureOnly = {"IHDR", "pHYs", "IDAT", "IEND"};
    for (std::size_t i = 2; i < types.size(); ++i) EXPECT_TRUE(pictureOnly.contains(types[i])) << types[i];
    EXPECT_EQ(Occurrences(png, "rombalux-render"), 1u);
    EXPECT_NE(png.find("--size 200x160 --mode tiles"), std::string::npos);
}

}  // namespace
}  // namespace rombalux
