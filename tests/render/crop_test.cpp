// Murals: --crop draws one rectangle of the picture the other options
// describe, to the pixel that part of the whole picture, so that crops drawn
// apart and joined side by side are the picture; scripts/mural.sh joins them
// with libvips.

#include <gtest/gtest.h>

#include <QImage>
#include <QStandardPaths>
#include <string>
#include <vector>

#include "tests/render/renderer_process.h"

namespace rombalux {
namespace {

const std::string kPenrose = ROMBALUX_SOURCE_DIR "/examples/penrose.star";

struct MuralCase {
    const char* name;
    std::vector<std::string> options;
};

// Antialiased corners, whole pixels with a thick outline and the centre mark,
// colours by orientation: on an odd size, so that the crops are uneven.
const std::vector<MuralCase>& MuralCases() {
    static const std::vector<MuralCase> cases{
        {"exact", {"--lines-file", kPenrose, "--radius", "8", "--geometry", "exact", "--size", "301x203"}},
        {"pixel", {"--nvect", "7", "--scale", "0.7", "--size", "301x203"}},
        {"outline",
         {"--nvect", "8", "--scale", "2", "--outline", "4,#ffffff", "--color-by", "orientation", "--size", "301x203"}},
        {"white outline exact", {"--nvect", "7", "--geometry", "exact", "--outline", "1,#ffffff", "--size", "301x203"}},
    };
    return cases;
}

std::vector<std::string> With(std::vector<std::string> options, const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    return options;
}

// Four crops meeting at an uneven point, one within them all, and one at the
// picture's far corner: each is that part of the whole picture.
TEST_F(Renderer, CropsAreThosePartsOfTheWholePicture) {
    for (const MuralCase& c : MuralCases()) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(Render(With(c.options, {"-o", "whole.png"})).status, 0);
        const QImage whole(QString::fromStdString(PathOf("whole.png")));
        ASSERT_EQ(whole.size(), QSize(301, 203));
        for (const QRect part : {QRect(0, 0, 137, 88), QRect(137, 0, 164, 88), QRect(0, 88, 137, 115),
                                 QRect(137, 88, 164, 115), QRect(60, 40, 150, 100), QRect(300, 202, 1, 1)}) {
            const std::string crop = std::to_string(part.x()) + "," + std::to_string(part.y()) + "," +
                                     std::to_string(part.width()) + "," + std::to_string(part.height());
            SCOPED_TRACE(crop);
            const Outcome run = Render(With(c.options, {"--crop", crop, "-o", "part.png"}));
            ASSERT_EQ(run.status, 0) << run.err;
            const QImage drawn(QString::fromStdString(PathOf("part.png")));
            EXPECT_TRUE(drawn.convertToFormat(QImage::Format_RGB32) ==
                        whole.copy(part).convertToFormat(QImage::Format_RGB32));
        }
    }
}

// A poster's PNG is painted in bands on several threads, each band as a crop
// is: the file is the one a single thread writes, where it paints in bands
// and where it does not (line art, exact geometry with a wide outline).
TEST_F(Renderer, PosterPngsOnSeveralThreadsAreThoseOfOne) {
    const std::vector<std::vector<std::string>> posters{
        {"--lines-file", kPenrose, "--radius", "20", "--geometry", "exact"},
        {"--nvect", "7", "--radius", "12", "--outline", "3", "--palette", "okabe-ito"},
        {"--lines-file", kPenrose, "--radius", "20", "--style", "lines", "--bw"},
        {"--lines-file", kPenrose, "--radius", "20", "--geometry", "exact", "--outline", "2"},
        // Each band's own session keeps the moved view and the colours by vertex.
        {"--nvect", "5", "--radius", "20", "--center", "5,-3", "--ribbon", "2:1", "--overlay", "grids"},
        {"--nvect", "5", "--radius", "20", "--color-by", "vertex"},
    };
    for (const auto& poster : posters) {
        SCOPED_TRACE(poster[3] + " " + poster.back());
        ASSERT_EQ(RenderOnThreads(1, With(poster, {"--size", "600x700", "-o", "one.png"})).status, 0);
        ASSERT_EQ(RenderOnThreads(3, With(poster, {"--size", "600x700", "-o", "three.png"})).status, 0);
        EXPECT_TRUE(Read("three.png") == Read("one.png"));
    }
}

// A crop carries its recipe: drawn again, it is the same file.
TEST_F(Renderer, ACropIsDrawnAgainFromItsRecipe) {
    ASSERT_EQ(Render({"--nvect", "7", "--crop", "100,50,120,90", "-o", "part.png"}).status, 0);
    ASSERT_EQ(Render({"--replay", "part.png", "-o", "again.png"}).status, 0);
    EXPECT_EQ(Read("again.png"), Read("part.png"));
}

TEST_F(Renderer, CropsThatCannotBeDrawnAreRefused) {
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"--crop", "0,0,10"}, "--crop: \"0,0,10\" is not X,Y,W,H with whole numbers of pixels"},
        {{"--crop", "0,0,-1,10"}, "--crop: \"0,0,-1,10\" is not X,Y,W,H with whole numbers of pixels"},
        {{"--crop", "0,0,0,10"}, "--crop: \"0,0,0,10\" is not 1 to 16384 pixels wide and high"},
        {{"--size", "300x200", "--crop", "250,0,51,10"},
         "--crop: the rectangle 250,0,51,10 does not lie within the picture of 300x200 pixels"},
        {{"--mode", "grid", "--crop", "0,0,10,10"},
         "--crop draws a part of a picture of filled tiles: not with --mode grid or --style lines, whose lines run "
         "across the parts"},
        {{"--style", "lines", "--crop", "0,0,10,10"},
         "--crop draws a part of a picture of filled tiles: not with --mode grid or --style lines, whose lines run "
         "across the parts"},
        {{"--geometry", "exact", "--outline", "2", "--crop", "0,0,10,10"},
         "--crop with --geometry exact draws outlines of at most 1 pixel, whose antialiasing is the same in every "
         "part: give --outline 1 or none, or --geometry pixel"},
        {{"--page", "A4", "--crop", "0,0,10,10"},
         "--crop draws a part of a picture of pixels: not with --page, whose picture and PNG are measured in print"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const Outcome run = Render(With(c.args, {"-o", "part.png"}));
        EXPECT_EQ(run.status, 64);
        EXPECT_EQ(run.err, "rombalux-render: " + c.message + " (see rombalux-render --help)\n");
        EXPECT_TRUE(Files().isEmpty());
    }
}

// The script draws the crops under GNU parallel and joins them with libvips:
// the mural is the picture, pixel for pixel. The renderer is handed the
// options word for word, whatever a shell would make of them, and nothing
// but the mural is left beside it.
TEST_F(Renderer, MuralScriptJoinsItsCropsIntoThePicture) {
    if (QStandardPaths::findExecutable("vips").isEmpty() || QStandardPaths::findExecutable("parallel").isEmpty())
        GTEST_SKIP() << "libvips-tools and parallel are not installed (scripts/install-deps.sh installs them)";
    const std::string star = "pen rose $(touch injected).star";
    Write(star, ReadBytes(kPenrose));
    std::vector<std::string> options = MuralCases()[0].options;
    options[1] = star;
    ASSERT_EQ(Render(With(options, {"-o", "whole.png"})).status, 0);
    std::vector<std::string> args{ROMBALUX_SOURCE_DIR "/scripts/mural.sh", "3", "2", "the mural.png"};
    args.insert(args.end(), options.begin(), options.end());
    const Outcome run = Run(QStringLiteral("bash"), args, {{"RENDERER", ROMBALUX_RENDER}, {"JOBS", "2"}});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "mural.sh: 301x203 pixels in 6 crops: the mural.png\n");
    const QImage whole(QString::fromStdString(PathOf("whole.png")));
    const QImage mural(QString::fromStdString(PathOf("the mural.png")));
    EXPECT_TRUE(mural.convertToFormat(QImage::Format_RGB32) == whole.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QString::fromStdString(star), "the mural.png", "whole.png"}));
}

}  // namespace
}  // namespace rombalux
