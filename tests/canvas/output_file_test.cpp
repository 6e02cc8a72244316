// Pictures written as they are drawn reach their file whole or not at all.

#include "canvas/output_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <sstream>
#include <string>

namespace rombalux {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class OutputFile : public testing::Test {
protected:
    QTemporaryDir dir;
    const std::string path = dir.filePath(QStringLiteral("poster.svg")).toStdString();
    // Several of the blocks the file is written in.
    const std::string document = std::string(300000, 'x') + "the end";

    QStringList Files() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }
};

TEST_F(OutputFile, TheFileTakesTheDocumentOnlyWhenCommitted) {
    std::ofstream(path) << "the picture before";
    {
        WholeOutput failed(path);  // a drawing that fails on the way is never committed
        failed.Stream() << document;
    }
    EXPECT_EQ(FileText(path), "the picture before");
    EXPECT_EQ(Files(), QStringList{"poster.svg"});

    WholeOutput output(path);
    output.Stream() << document;
    EXPECT_EQ(FileText(path), "the picture before");
    EXPECT_EQ(output.Commit(), std::nullopt);
    EXPECT_EQ(FileText(path), document);
    EXPECT_EQ(Files(), QStringList{"poster.svg"});
}

TEST_F(OutputFile, AFileThatCannotBeWrittenFailsTheStreamAndSaysWhyAtTheEnd) {
    WholeOutput output(dir.filePath(QStringLiteral("missing/poster.svg")).toStdString());
    output.Stream() << document;
    EXPECT_FALSE(output.Stream().good());
    const auto failure = output.Commit();
    ASSERT_TRUE(failure.has_value());
    EXPECT_NE(*failure, "");
    EXPECT_TRUE(Files().isEmpty());
}

}  // namespace
}  // namespace rombalux
