// The renderer run as its users run it: a command line, an exit status, what it
// prints and the picture it leaves.

#include <gtest/gtest.h>

#include <QImage>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "canvas/painter_canvas.h"
#include "form/control_values.h"
#include "session/plot_handlers.h"
#include "form/plot_state.h"
#include "form/vector_list.h"
#include "grid/grid_plot.h"
#include "tests/render/renderer_process.h"
#include "tests/support/program_start.h"
#include "tiling/tile_plot.h"
#include "tests/support/window_session.h"

namespace rombalux {
namespace {

TEST_F(Renderer, GridOfTheStartUpStarAsSvg) {
    const Outcome run = Render({"--mode", "grid", "-o", "grid.svg"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string svg = Read("grid.svg");
    EXPECT_TRUE(svg.starts_with(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000" height="800" viewBox="0 0 1000 800">)"
                                "\n"
                                R"(<metadata id="rombalux-render">--size 1000x800 --mode grid</metadata>)"
                                "\n"
                                R"(<rect x="0" y="0" width="1000" height="800" fill="#ffffff"/>)"
                                "\n"));
    EXPECT_EQ(Occurrences(svg, "<line "), 5u + 5 * 33);
    EXPECT_EQ(Occurrences(svg, "<ellipse "), 2u);
    EXPECT_TRUE(svg.ends_with("/>\n</svg>\n"));
    EXPECT_EQ(Files(), QStringList{"grid.svg"});  // no temporary file left beside it
}

TEST_F(Renderer, TilesOfTheStartUpStarEndWithTheCentreMarker) {
    const Outcome run = Render({"--size", "1000x800", "-o", "tiles.svg"});
    EXPECT_EQ(run.status, 0);
    const std::string svg = Read("tiles.svg");
    EXPECT_GT(Occurrences(svg, "<polygon "), 1000u);
    EXPECT_GT(Occurrences(svg, R"(fill="#ffff00")"), 0u);  // coloured by angle class
    EXPECT_TRUE(svg.ends_with(R"(<ellipse cx="500" cy="400" rx="3" ry="3" fill="#ff0000" stroke="#000000" stroke-width="1"/>)"
                              "\n</svg>\n"));

    const Outcome bw = Render({"--bw", "--no-center", "-o", "bw.svg"});
    EXPECT_EQ(bw.status, 0);
    const std::string plain = Read("bw.svg");
    EXPECT_EQ(Occurrences(plain, "<polygon "), Occurrences(plain, R"(fill="#ffffff" stroke)"));
    EXPECT_EQ(Occurrences(plain, "<ellipse "), 0u);
}

TEST_F(Renderer, OptionsActInTheUsersOrderWhateverTheirOrder) {
    // A line edited before the number of vectors is left would be undone by it.
    EXPECT_EQ(Render({"--line", "3=3; 2; 10; 0.5", "--nvect", "4", "--mode", "grid", "-o", "a.svg"}).status, 0);
    EXPECT_EQ(Render({"--mode", "grid", "-o", "b.svg", "--nvect", "4", "--line", "3=3; 2; 10; 0.5"}).status, 0);
    EXPECT_EQ(Render({"--nvect", "4", "--mode", "grid", "-o", "c.svg"}).status, 0);
    EXPECT_EQ(Read("a.svg"), Read("b.svg"));
    EXPECT_NE(Read("a.svg"), Read("c.svg"));
}

TEST_F(Renderer, PngHasThePixelsOfThePaintBox) {
    struct Case {
        const char* mode;
        bool tiles;
    };
    for (const Case c : {Case{"grid", false}, Case{"tiles", true}}) {
        const std::string name = std::string(c.mode) + ".png";
        ASSERT_EQ(Render({"--mode", c.mode, "--bw", "--size", "300x200", "-o", name}).status, 0);

        const ProgramStart start;
        ControlValues form;
        FormCreate(form, plotState);
        form.color = false;
        PainterCanvas pct(300, 200);
        PressWindowPlot(c.tiles, form, pct);

        const QImage written(QString::fromStdString(PathOf(name)), "PNG");
        EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), pct.Image()) << c.mode;
    }
}

TEST_F(Renderer, InvalidStarPrintsThePlotsMessageAndWritesNothing) {
    struct Case {
        const char* mode;
        const char* message;
    };
    for (const Case c : {Case{"grid", kGridSillyMessage}, Case{"tiles", kTileSillyMessage}}) {
        std::ofstream(PathOf("old.svg")) << "an earlier picture";
        const Outcome run = Render({"--mode", c.mode, "--line", "2=2; 9; 72; 0.1", "-o", "old.svg"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.err, std::string(c.message) +
                               "\nrombalux-render: vector line 2, \"2; 9; 72; 0.1\": the length 9 lies outside 0.1 to 5\n");
        EXPECT_EQ(Read("old.svg"), "an earlier picture");
        EXPECT_EQ(Files(), QStringList{"old.svg"});
    }
}

TEST_F(Renderer, FieldThatIsNoNumberPrintsTheErrorBoxAndWritesNothing) {
    const Outcome run = Render({"--line", "1=1; x; 0; 0.1", "-o", "x.png"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "' x' is not a valid floating point value.\n");
    EXPECT_TRUE(Files().isEmpty());
}

// Only a picture drawn before the command line refused such a phase carries one.
TEST_F(Renderer, FaultOfAnEditFieldIsReportedAndTheSessionGoesOn) {
    WriteEarlierSvg("earlier.svg", {"--phase", "0.5", "--mode", "grid"}, "--phase '0.5'", "--phase '1e99'");
    const Outcome run = Render({"--replay", "earlier.svg", "-o", "p.svg"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "Floating point overflow.\n");
    EXPECT_EQ(Occurrences(Read("p.svg"), "<line "), 5u + 5 * 33);
}

TEST_F(Renderer, UsageErrorsNameTheFaultOnOneLine) {
    const std::vector<std::vector<std::string>> commandLines = {
        {"--size", "0x5", "-o", "u.svg"},
        {"--size", "-3x4", "-o", "u.svg"},
        {"--size", "12x", "-o", "u.svg"},
        {"--size", "ax3", "-o", "u.svg"},
        {"--size", "16385x10", "-o", "u.svg"},
        {"--size", "10x99999999999", "-o", "u.svg"},
        {"--bogus", "-o", "u.svg"},
        {"--mode", "grid"},
        {"-o", "u.gif"},
        {"--mode", "dots", "-o", "u.svg"},
        {"--nvect"},
        {"--bw", "--bw", "-o", "u.svg"},
        {"--bw=yes", "-o", "u.svg"},
        {"--phase", "0.1234", "-o", "u.svg"},
        {"--line", "0=0; 1; 0; 0.1", "-o", "u.svg"},
        {"--line", "1=1; 1.0000; 0; 0.10000", "-o", "u.svg"},  // 21 characters
        {"--line", "6=6; 1; 0; 0.1", "-o", "u.svg"},          // the start-up star has 5 lines
        {"extra", "-o", "u.svg"},
        {"--lines-file", "f.star", "--nvect", "4", "-o", "u.svg"},
        {"--print-lines", "-o", "-"},
        {"--print-lines", "--print-lines"},
        {"--print-lines=yes"},
        {"--data", "t.txt"},
        {"--data", "t.json", "--mode", "grid"},
        {"--stats", "--mode", "grid"},
        {"--stats=yes"},
        {"--stats", "-o", "-"},
        {"--data", "-", "--stats"},
        {"--data", "-", "--print-lines"},
        {"--regular", "2", "-o", "u.svg"},
        {"--regular", "21", "-o", "u.svg"},
        {"--regular", "7.0", "-o", "u.svg"},
        {"--regular", "7", "--nvect", "7", "-o", "u.svg"},
        {"--regular", "7", "--lines-file", "f.star", "-o", "u.svg"},
        {"--regular", "3", "--line", "4=4; 1; 0; 0.1", "-o", "u.svg"},  // beyond the regular star
        {"--vertex-analysis", "--stats"},
        {"--diffraction", "d.jpg"},
        {"--diffraction", "u.png", "-o", "u.png"},
        {"--diffraction", "./u.png", "-o", "u.png"},  // one file by two names
        {"--diffraction", "d.png", "--mode", "grid"},
        {"--view", "internal"},
        {"--view", "internal", "--style", "lines", "-o", "u.svg"},
        {"--view", "internal", "--mode", "grid", "-o", "u.svg"},
        {"--view", "inside", "-o", "u.svg"},
    };
    for (const auto& args : commandLines) {
        const Outcome run = Render(args);
        EXPECT_EQ(run.status, 64) << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_TRUE(run.err.starts_with("rombalux-render: ")) << run.err;
        EXPECT_TRUE(run.err.ends_with("--help)\n")) << run.err;
        EXPECT_EQ(Occurrences(run.err, "\n"), 1u) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Files().isEmpty());
    }
}

// What the window would draw with another value than the one given: the
// program says so instead of drawing it.
TEST_F(Renderer, ValuesTheWindowWouldReplaceAreRefusedBeforeAnyPicture) {
    const struct {
        std::vector<std::string> args;
        const char* range;
    } cases[] = {
        {{"--nvect", "five"}, "a number of vectors from 3 to 20"},
        {{"--nvect", "25"}, "a number of vectors from 3 to 20"},
        {{"--scale", "abc"}, "a scale factor from 0.3 to 6"},
        {{"--scale", "100"}, "a scale factor from 0.3 to 6"},
        {{"--scale", "0,5"}, "a scale factor from 0.3 to 6"},
        {{"--phase", "1.5"}, "a phase from 0.001 to 0.999"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        args.insert(args.end(), {"-o", "u.png"});
        const Outcome run = Run(QStringLiteral(ROMBALUX_RENDER), args, {{QStringLiteral("LC_ALL"), QStringLiteral("C")}});
        EXPECT_EQ(run.status, 64) << c.args[0] << " " << c.args[1];
        EXPECT_TRUE(run.err.starts_with("rombalux-render: " + c.args[0] + ": \"" + c.args[1] + "\" is not " + c.range +
                                        ": give "))
            << run.err;
        EXPECT_TRUE(Files().isEmpty());
    }
}

TEST_F(Renderer, SizeUpToTheLargestPictureIsAcceptedAndBeyondItRefused) {
    const Outcome largest = Render({"--size", "16384x16384", "-o", "large.svg"});
    EXPECT_EQ(largest.status, 0);
    EXPECT_TRUE(Read("large.svg").starts_with(R"(<svg xmlns="http://www.w3.org/2000/svg" width="16384" height="16384")"));

    for (const char* size : {"16385x100", "100x16385", "99999999999999999999x1"}) {
        const Outcome run = Render({"--size", size, "-o", "u.png"});
        EXPECT_EQ(run.status, 64) << size;
        EXPECT_NE(run.err.find("larger than the largest picture, 16384x16384 pixels"), std::string::npos) << run.err;
    }
}

TEST_F(Renderer, PngTooLargeForTheMemoryIsReportedAsSuch) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    // 700 MB of address space holds the program but not a 1 GiB picture.
    const Outcome run = Run(QStringLiteral("/bin/sh"), {"-c", R"(ulimit -v 700000 && exec "$0" "$@")", ROMBALUX_RENDER,
                                                        "--size", "16384x16384", "-o", "big.png"});
    EXPECT_EQ(run.status, 73);
    EXPECT_EQ(run.err, "rombalux-render: cannot write big.png: not enough memory for a picture of 16384x16384 pixels\n");
    EXPECT_TRUE(Files().isEmpty());
#endif
}

TEST_F(Renderer, SvgToStandardOutputIsTheSameDocument) {
    ASSERT_EQ(Render({"--nvect", "7", "--size", "300x200", "-o", "file.svg"}).status, 0);
    const Outcome piped = Render({"--nvect", "7", "--size", "300x200", "-o", "-"});
    EXPECT_EQ(piped.status, 0);
    EXPECT_EQ(piped.err, "");
    EXPECT_EQ(piped.out, Read("file.svg"));
    EXPECT_EQ(Files(), QStringList{"file.svg"});
}

// Held back until it is whole: past the first two megabytes, in a temporary file.
TEST_F(Renderer, PosterLargerThanTheMemorySpoolGoesToStandardOutputWhole) {
    const std::vector<std::string> poster{"--radius", "30", "--geometry", "exact"};
    std::vector<std::string> toFile = poster;
    toFile.insert(toFile.end(), {"-o", "file.svg"});
    ASSERT_EQ(Render(toFile).status, 0);
    std::vector<std::string> piped = poster;
    piped.insert(piped.end(), {"-o", "-"});
    const Outcome run = Render(piped);
    EXPECT_EQ(run.status, 0);
    EXPECT_GT(run.out.size(), std::size_t{2} << 20);
    EXPECT_TRUE(run.out == Read("file.svg"));
    EXPECT_EQ(Files(), QStringList{"file.svg"});
}

TEST_F(Renderer, NothingGoesToStandardOutputWhenThePlotFails) {
    struct Case {
        const char* line;
        int status;
    };
    for (const Case c : {Case{"2=2; 9; 72; 0.1", 1}, Case{"2=2; x; 72; 0.1", 2}}) {
        const Outcome run = Render({"--line", c.line, "-o", "-"});
        EXPECT_EQ(run.status, c.status) << c.line;
        EXPECT_EQ(run.out, "") << c.line;
        EXPECT_NE(run.err, "") << c.line;
    }
}

TEST_F(Renderer, LongestFieldTextsAreAccepted) {
    EXPECT_EQ(Render({"--phase", "0.125", "--line", "1=1; 1.0000; 0; 0.1000", "-o", "f.svg"}).status, 0);
}

TEST_F(Renderer, PictureThatCannotBeWrittenIsReported) {
    const Outcome run = Render({"-o", "missing/t.svg"});
    EXPECT_EQ(run.status, 73);
    EXPECT_TRUE(run.err.starts_with("rombalux-render: cannot write missing/t.svg: ")) << run.err;

    const Outcome data = Render({"--data", "missing/t.json"});
    EXPECT_EQ(data.status, 73);
    EXPECT_TRUE(data.err.starts_with("rombalux-render: cannot write missing/t.json: ")) << data.err;
    // A name that is not UTF-8 would be written under another one.
    for (const char* name : {"-o \"$(printf '\\201.svg')\"", "--data \"$(printf '\\201.json')\""}) {
        const Outcome odd = Run(QStringLiteral("/bin/sh"), {"-c", std::string(R"(exec "$0" )") + name, ROMBALUX_RENDER});
        EXPECT_EQ(odd.status, 73) << name;
        EXPECT_NE(odd.err.find("the name is not UTF-8 text"), std::string::npos) << odd.err;
    }
    EXPECT_TRUE(Files().isEmpty());

    for (const char* what : {"-o -", "--print-lines", "--data -", "--stats", "--help", "--version", "--palettes"}) {
        const std::string script = std::string(R"(exec "$0" )") + what + " >/dev/full";
        const Outcome full = Run(QStringLiteral("/bin/sh"), {"-c", script, ROMBALUX_RENDER});
        EXPECT_EQ(full.status, 73) << what;
        EXPECT_EQ(full.err, "rombalux-render: cannot write standard output: No space left on device\n") << what;
    }
}

// The heaviest plots run on several threads; the bytes are those of one
// thread, a poster's (its SVG drawn in pieces, its PNG encoded in bands) too.
TEST_F(Renderer, PicturesOnSeveralThreadsAreThoseOfOne) {
    const std::vector<std::vector<std::string>> plots{
        {"--nvect", "19", "--scale", "0.3"},
        {"--nvect", "5", "--radius", "40", "--geometry", "exact"},
        {"--nvect", "3", "--scale", "0.3", "--bw"},
        {"--nvect", "14", "--scale", "0.4", "--random-phases"},
    };
    for (const auto& plot : plots) {
        for (const std::string format : {"svg", "png"}) {
            std::string first;
            for (const int threads : {1, 2, 5}) {
                std::vector<std::string> args = plot;
                const std::string name = std::to_string(threads) + "." + format;
                args.insert(args.end(), {"--size", "1920x1080", "-o", name});
                ASSERT_EQ(RenderOnThreads(threads, args).status, 0) << name;
                if (threads == 1)
                    first = Read(name);
                else
                    EXPECT_TRUE(Read(name) == first) << plot[1] << " vectors, " << name;
            }
        }
    }
}

TEST_F(Renderer, HelpAndVersion) {
    const Outcome help = Render({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: rombalux-render [OPTION]... -o FILE\n"));
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;  // a terminal's width
    const Outcome version = Render({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "rombalux-render 1.0.0\n");
}

}  // namespace
}  // namespace rombalux
