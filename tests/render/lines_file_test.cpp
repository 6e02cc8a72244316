// Stars kept in files in the vector list's own line format, and the list printed
// back for such a file.

#include <gtest/gtest.h>

#include <QDir>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/render/renderer_process.h"
#include "tests/support/program_start.h"

namespace rombalux {
namespace {

TEST_F(Renderer, PrintLinesShowsTheListWithoutAPicture) {
    const Outcome run = Render({"--print-lines"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, StartUpListText());
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(Files().isEmpty());

    const Outcome withPicture = Render({"--print-lines", "--bw", "-o", "t.png"});
    EXPECT_EQ(withPicture.status, 0);
    EXPECT_EQ(withPicture.out, StartUpListText());
    EXPECT_EQ(Files(), QStringList{"t.png"});
}

TEST_F(Renderer, LinesFileSkipsCommentsAndBlankLinesAndSetsTheNumberOfVectors) {
    // As an editor on another system may leave it: byte order mark, CR LF, no
    // line break at the end.
    Write("star.txt",
          "\xEF\xBB\xBF#; Length; Angle; Phase\r\n"
          "1; 1.0; 0; 0.2\r\n"
          "\r\n"
          "  \t\r\n"
          "\r\r\n"
          "# the second vector is longer\r\n"
          "2; 1.618; 36; 0.3\r\n"
          "3; 1.0; 72; 0.5\r\n"
          "4; 1.618; 108; 0.7");
    const Outcome run = Render({"--lines-file", "star.txt", "--print-lines"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "#; Length; Angle; Phase\n"
              "1; 1.0; 0; 0.2\n"
              "2; 1.618; 36; 0.3\n"
              "3; 1.0; 72; 0.5\n"
              "4; 1.618; 108; 0.7\n");
}

TEST_F(Renderer, LinesFileTakesThePlaceOfTheNumberOfVectorsInTheUsersOrder) {
    Write("star.txt", "1; 1.0; 0; 0.2\n2; 1.0; 60; 0.2\n3; 1.0; 120; 0.2\n");
    // The phase and the random phases rebuild the list before the file's lines
    // are typed; the edits of --line come after them.
    const Outcome run = Render({"--line", "2=2; 2.0; 50; 0.9", "--random-phases", "--phase", "0.4", "--lines-file",
                                "star.txt", "--print-lines"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "#; Length; Angle; Phase\n1; 1.0; 0; 0.2\n2; 2.0; 50; 0.9\n3; 1.0; 120; 0.2\n");
}

TEST_F(Renderer, PrintedListReadBackGivesTheSamePicture) {
    const std::vector<std::string> star = {"--nvect", "16", "--phase", "0.37", "--line", "4=4; 1.3; 70; 0.6"};
    std::vector<std::string> print = star;
    print.push_back("--print-lines");
    const Outcome list = Render(print);
    ASSERT_EQ(list.status, 0);
    Write("star.txt", list.out);

    std::vector<std::string> direct = star;
    direct.insert(direct.end(), {"--size", "400x300", "-o", "direct.svg"});
    ASSERT_EQ(Render(direct).status, 0);
    ASSERT_EQ(Render({"--lines-file", "star.txt", "--size", "400x300", "-o", "read.svg"}).status, 0);
    // The same drawing; the recipes differ, one giving the lines the other leaves to the phase.
    EXPECT_EQ(WithoutRecipe(Read("read.svg")), WithoutRecipe(Read("direct.svg")));
}

TEST_F(Renderer, LinesFileThatHoldsNoStarIsAUsageError) {
    struct Case {
        const char* content;
        const char* message;
    };
    const std::string twentyOne = [] {
        std::string lines;
        for (int k = 1; k <= 21; ++k) lines += std::to_string(k) + "; 1.0; 0; 0.1\n";
        return lines;
    }();
    const Case cases[] = {
        {"1; 1.0; 0; 0.1\n2; 1.0; 90; 0.1\n", "f.star holds 2 vector lines; a star has 3 to 20"},
        {twentyOne.c_str(), "f.star holds 21 vector lines; a star has 3 to 20"},
        {"# nothing but a comment\n\n", "f.star holds 0 vector lines; a star has 3 to 20"},
        {"1; 1.0; 0; 0.1\n# two\n3; 1.0; 45.00000; 0.10\n4; 1.0; 90; 0.1\n",
         "f.star line 3: \"3; 1.0; 45.00000; 0.10\" is longer than the field's 20 characters"},
        // Judged whole before a line is typed in, and then what a star file holds.
        {"Roses are red\nViolets are blue\nSugar is sweet\nAnd so are you\nThe end\n",
         "f.star line 1: \"Roses are red\" has 0 of the 3 semicolons between number, length, angle and phase. "
         "A star file holds 3 to 20 vector lines such as \"1; 1.0; 72; 0.2\""},
        {"1; 1.0; 0; 0.1\n\n3; 1.0; 7x; 0.1\n4; 1.0; 90; 0.1\n",
         "f.star line 3: \"3; 1.0; 7x; 0.1\" has the angle \" 7x\", which is not a number. A star file holds"},
    };
    for (const Case& c : cases) {
        Write("f.star", c.content);
        const Outcome run = Render({"--lines-file", "f.star", "--print-lines", "-o", "t.svg"});
        EXPECT_EQ(run.status, 64) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Files(), QStringList{"f.star"});
    }
}

TEST_F(Renderer, LinesFileThatCannotBeReadStopsBeforeAnyWork) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.star"));
    for (const char* file : {"missing.star", "folder.star"}) {
        const Outcome run = Render({"--lines-file", file, "--print-lines", "-o", "t.svg"});
        EXPECT_EQ(run.status, 66) << file;
        EXPECT_TRUE(run.err.starts_with(std::string("rombalux-render: cannot read the lines file ") + file + ": "))
            << run.err;
        EXPECT_EQ(Occurrences(run.err, "\n"), 1u) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Files().isEmpty());
    }
}

// The value out of range is named by its line of the list and, when it came
// from the file as it stands, by the file's own line, comments counted.
TEST_F(Renderer, StarFromAFileIsCheckedAsTheListChecksIt) {
    const struct {
        const char* file;
        std::vector<std::string> more;
        const char* named;
    } cases[] = {
        {"silly.star", {}, "vector line 2 (line 4 of silly.star), \"2; 9.0; 60; 0.1\": the length 9.0 lies outside 0.1 to 5"},
        {"silly.star", {"--line", "2=2; 9.5; 60; 0.1"},
         "vector line 2, \"2; 9.5; 60; 0.1\": the length 9.5 lies outside 0.1 to 5"},
        {"silly.star", {"--line", "2=2; 1; 60; 0.1"},
         "vector line 3 (line 5 of silly.star), \"3; 1.0; 120; 9\": the phase 9 lies outside"},
        // the message stays one line
        {"sil\nly.star", {}, "vector line 2 (line 4 of sil\\x0aly.star), \"2; 9.0; 60; 0.1\""},
    };
    for (const auto& c : cases) {
        Write(c.file, "# a star\n1; 1.0; 0; 0.1\n\n2; 9.0; 60; 0.1\n3; 1.0; 120; 9\n");
        std::vector<std::string> args{"--lines-file", c.file, "-o", "t.svg"};
        args.insert(args.end(), c.more.begin(), c.more.end());
        const Outcome run = Render(args);
        EXPECT_EQ(run.status, 1);
        EXPECT_TRUE(run.err.starts_with("You entered a SILLY value")) << run.err;
        EXPECT_NE(run.err.find("\nrombalux-render: " + std::string(c.named)), std::string::npos) << run.err;
        EXPECT_TRUE(run.err.ends_with("\n")) << run.err;
        EXPECT_EQ(Occurrences(run.err.substr(run.err.find("rombalux-render: ")), "\n"), 1u) << run.err;
    }
}

TEST_F(Renderer, EveryExampleStarDraws) {
    const QStringList examples = QDir(QStringLiteral(ROMBALUX_SOURCE_DIR "/examples")).entryList({"*.star"});
    EXPECT_GE(examples.size(), 6);
    for (const QString& example : examples) {
        const std::string path = (QStringLiteral(ROMBALUX_SOURCE_DIR "/examples/") + example).toStdString();
        const Outcome run = Render({"--lines-file", path, "--size", "300x300", "-o", "-"});
        EXPECT_EQ(run.status, 0) << path << ": " << run.err;
        EXPECT_GT(Occurrences(run.out, "<polygon "), 100u) << path;
    }
}

// Each example is one piece with the shapes of its tiling: no tiles strewn
// around the rim, no shape split in two by angles rounded to whole degrees.
TEST_F(Renderer, EveryExampleIsOnePieceOfItsTilingsShapes) {
    const std::map<QString, std::size_t> shapes = {
        {"ammann-beenker.star", 2}, {"anti-penrose.star", 2}, {"penrose.star", 2},
        {"sevenfold.star", 3},      {"twelvefold.star", 3},   {"unequal-lengths.star", 5},
    };
    const QStringList examples = QDir(QStringLiteral(ROMBALUX_SOURCE_DIR "/examples")).entryList({"*.star"});
    ASSERT_EQ(static_cast<std::size_t>(examples.size()), shapes.size()) << examples.join(' ').toStdString();
    for (const QString& example : examples) {
        SCOPED_TRACE(example.toStdString());
        ASSERT_TRUE(shapes.contains(example));
        const std::string path = (QStringLiteral(ROMBALUX_SOURCE_DIR "/examples/") + example).toStdString();
        const Outcome run = Render({"--lines-file", path, "--stats=json"});
        ASSERT_EQ(run.status, 0) << run.err;
        const nlohmann::json stats = nlohmann::json::parse(run.out);
        EXPECT_EQ(stats["pieces"], 1);
        EXPECT_EQ(stats["shapes"].size(), shapes.at(example));
    }
}

}  // namespace
}  // namespace rombalux
