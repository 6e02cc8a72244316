// The renderer's files as a careful tool writes them: what is not a regular
// file is never replaced, the picture and its data come both or neither, and
// every failure names its cause and leaves nothing behind.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/render/renderer_process.h"

namespace rombalux {
namespace {

constexpr int kCannotWrite = 73;

// The type of the file a path names, the path itself when it is a link.
mode_t TypeOf(const std::string& path) {
    struct stat status {};
    EXPECT_EQ(lstat(path.c_str(), &status), 0) << path;
    return status.st_mode & S_IFMT;
}

// The reading end of a pipe, open before anything writes to it and read on
// a thread of its own; it keeps a writing end of its own until Received, so
// that it reads until then whatever comes, and nothing waits for ever.
class PipeReader {
public:
    explicit PipeReader(const std::string& path)
        : in_(open(path.c_str(), O_RDONLY | O_NONBLOCK)), out_(open(path.c_str(), O_WRONLY)) {
        fcntl(in_, F_SETFL, 0);
        reader_ = std::thread([this] {
            char block[1 << 16];
            for (ssize_t size; (size = read(in_, block, sizeof block)) > 0;) received_.append(block, size);
        });
    }
    ~PipeReader() {
        if (reader_.joinable()) Received();
        close(in_);
    }

    std::string Received() {
        close(out_);
        reader_.join();
        return received_;
    }

private:
    int in_;
    int out_;
    std::thread reader_;
    std::string received_;
};

// A pipe, or a device reached through a link, takes the picture as written;
// neither becomes a regular file, not even for a moment.
TEST_F(Renderer, PipesAndDevicesAreWrittenIntoAndStayWhatTheyAre) {
    const std::vector<std::string> picture{"--nvect", "7", "--size", "120x90"};
    const auto withOutput = [&](const std::string& name) {
        std::vector<std::string> args = picture;
        args.insert(args.end(), {"-o", name});
        return args;
    };
    ASSERT_EQ(Render(withOutput("file.svg")).status, 0);
    const std::string expected = Read("file.svg");
    ASSERT_EQ(mkfifo(PathOf("pipe.svg").c_str(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("pipe.svg"), QString::fromStdString(PathOf("to-pipe.svg"))));
    for (const char* name : {"pipe.svg", "to-pipe.svg"}) {
        PipeReader reader(PathOf("pipe.svg"));
        const Outcome run = Render(withOutput(name));
        EXPECT_EQ(run.status, 0) << name << ": " << run.err;
        EXPECT_TRUE(reader.Received() == expected) << name;
    }
    EXPECT_EQ(TypeOf(PathOf("pipe.svg")), S_IFIFO);
    EXPECT_EQ(TypeOf(PathOf("to-pipe.svg")), S_IFLNK);

    // As root, a renderer that replaced a device would replace the system's
    // /dev/null: the devices are then nodes of their own, made here.
    const auto device = [&](const char* system, dev_t number) {
        if (geteuid() != 0) return std::string(system);
        const std::string own = PathOf(std::string("own-") + (system + 5));
        EXPECT_EQ(mknod(own.c_str(), S_IFCHR | 0666, number), 0) << own;
        return own;
    };
    const struct {
        const char* link;
        std::string device;
        int status;
        std::string out;
        const char* err;
    } devices[] = {
        {"out.svg", "/dev/stdout", 0, expected, ""},  // the test's pipe
        {"null.svg", device("/dev/null", makedev(1, 3)), 0, "", ""},
        {"full.svg", device("/dev/full", makedev(1, 7)), kCannotWrite, "",
         "rombalux-render: cannot write full.svg: No space left on device\n"},
    };
    for (const auto& d : devices) {
        ASSERT_TRUE(QFile::link(QString::fromStdString(d.device), QString::fromStdString(PathOf(d.link))));
        const Outcome run = Render(withOutput(d.link));
        EXPECT_EQ(run.status, d.status) << d.link;
        EXPECT_EQ(run.err, d.err);
        EXPECT_TRUE(run.out == d.out) << d.link;
        EXPECT_EQ(TypeOf(PathOf(d.link)), S_IFLNK);
    }
    for (const auto& d : {devices[1], devices[2]}) EXPECT_EQ(TypeOf(d.device), S_IFCHR) << d.device;
}

// What is neither a regular file nor a pipe or a device is refused and left
// as it is; a link to nothing is not written through.
TEST_F(Renderer, OtherFilesThatAreNotRegularAreLeftAsTheyAre) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.svg")));
    ASSERT_TRUE(QFile::link(QStringLiteral("nothing"), QString::fromStdString(PathOf("dangling.svg"))));
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = PathOf("socket.svg");
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    const struct {
        const char* name;
        mode_t type;
        const char* why;
    } cases[] = {
        {"folder.svg", S_IFDIR, "Is a directory"},
        {"dangling.svg", S_IFLNK, "a symbolic link to nothing, not written through"},
        {"socket.svg", S_IFSOCK, "neither a regular file, nor a pipe or a character device: it is left as it is"},
    };
    for (const auto& c : cases) {
        const Outcome run = Render({"--size", "60x40", "-o", c.name});
        EXPECT_EQ(run.status, kCannotWrite) << c.name;
        EXPECT_EQ(run.err, "rombalux-render: cannot write " + std::string(c.name) + ": " + c.why + "\n");
        EXPECT_EQ(TypeOf(PathOf(c.name)), c.type) << c.name;
    }
    close(listener);
    // Nothing left beside them.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot).size(), 3);
}

// A picture with its data: when either cannot be written, neither is, and
// whatever stood there before stays.
TEST_F(Renderer, PictureAndDataAreWrittenBothOrNeither) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    const std::vector<std::vector<std::string>> commands{
        {"-o", "kept/pic.svg", "--data", "missing/t.json"},
        {"-o", "kept/pic.png", "--data", "missing/t.csv"},
        {"-o", "kept/pic.pdf", "--data", "missing/t.json"},
        {"-o", "missing/pic.svg", "--data", "kept/t.json"},
        {"-o", "missing/pic.svg", "--data", "-"},
        {"-o", "missing/pic.svg", "--stats"},
        {"-o", "-", "--data", "missing/t.json"},
    };
    for (const auto& command : commands) {
        std::vector<std::string> args{"--nvect", "7", "--size", "90x70"};
        args.insert(args.end(), command.begin(), command.end());
        for (const char* old : {"kept/pic.svg", "kept/pic.png", "kept/pic.pdf", "kept/t.json"}) Write(old, "before");
        const Outcome run = Render(args);
        EXPECT_EQ(run.status, kCannotWrite) << command[1] << " " << command[3];
        EXPECT_TRUE(run.err.starts_with("rombalux-render: cannot write missing/")) << run.err;
        EXPECT_EQ(run.out, "") << command[1] << " " << command[3];
        for (const char* old : {"kept/pic.svg", "kept/pic.png", "kept/pic.pdf", "kept/t.json"})
            EXPECT_EQ(Read(old), "before") << old;
        EXPECT_EQ(QDir(dir.filePath(QStringLiteral("kept"))).entryList(QDir::Files | QDir::Hidden).size(), 4);
    }
}

// A full disk, a file size limit, the longest name: each failure in the
// system's own words, and nothing left beside the file.
TEST_F(Renderer, WriteFailuresNameTheirCauseAndLongestNamesAreReplaced) {
    Write("big.svg", "before");
    // A file size limit fails the write as a full disk does, with the signal ignored.
    const Outcome limited = Run(QStringLiteral("/bin/sh"), {"-c", R"(ulimit -f 64 && trap '' XFSZ && exec "$0" "$@")",
                                                            ROMBALUX_RENDER, "--nvect", "7", "-o", "big.svg"});
    EXPECT_EQ(limited.status, kCannotWrite);
    EXPECT_EQ(limited.err, "rombalux-render: cannot write big.svg: File too large\n");
    EXPECT_EQ(Read("big.svg"), "before");
    EXPECT_EQ(Files(), QStringList{"big.svg"});

    // The most a name may have: 251 letters and .svg.
// GCC 12 warns falsely (-Warray-bounds, or -Wstringop-overflow once that is
// silenced) that moving this long string temporary copies it through the
// string's short buffer, which it never does.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wstringop-overflow"
    const std::string longest = std::string(251, 'n') + ".svg";
#pragma GCC diagnostic pop
    Write(longest, "before");
    const Outcome run = Render({"--size", "60x40", "-o", longest});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(Read(longest).starts_with("<svg ")) << Read(longest);
    EXPECT_EQ(Files(), (QStringList{"big.svg", QString::fromStdString(longest)}));
}

TEST_F(Renderer, RunningOutOfMemoryIsReportedAndLeavesNothing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    // 400 MB of address space hold the program but not the tiling of so large a disc.
    for (const std::vector<std::string>& asked : {std::vector<std::string>{"--stats"}, {"--data", "t.json"},
                                                 {"--style", "lines", "-o", "art.svg"}}) {
        std::vector<std::string> args{"-c", R"(ulimit -v 400000 && exec "$0" "$@")", ROMBALUX_RENDER, "--radius", "300"};
        args.insert(args.end(), asked.begin(), asked.end());
        const Outcome run = Run(QStringLiteral("/bin/sh"), args);
        EXPECT_EQ(run.status, kCannotWrite) << asked[0];
        EXPECT_EQ(run.err,
                  "rombalux-render: not enough memory for what was asked: no picture or data was written\n");
        EXPECT_EQ(run.out, "");
        EXPECT_TRUE(Files().isEmpty()) << asked[0];
    }
#endif
}

// Threads asked for beyond what the address space holds (each takes megabytes
// for its stack): the threads there are do the work, and the picture is the
// one a single thread draws, to the byte; or memory runs out for the work
// itself, which is said, and nothing is written. Never an abort, nor a
// picture cut short.
TEST_F(Renderer, ThreadsTheSystemCannotStartLeaveThePictureWhole) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#else
    struct Case {
        const char* limit;
        std::vector<std::string> picture;  // the tiles on the pool, the page's PNG encoded in bands
        bool drawn;                        // whether the limit leaves the work itself room
    };
    for (const Case& c : {Case{"600000", {"-o", "pool.svg"}, true}, Case{"500000", {"--page", "A4", "-o", "page.png"}, false}}) {
        const std::string& name = c.picture.back();
        SCOPED_TRACE(name);
        std::vector<std::string> picture{"--nvect", "5", "--radius", "40"};
        picture.insert(picture.end(), c.picture.begin(), c.picture.end());
        std::vector<std::string> alone = picture;
        alone.back() = "alone-" + name;
        ASSERT_EQ(RenderOnThreads(1, alone).status, 0);
        std::vector<std::string> args{"-c", std::string("ulimit -v ") + c.limit + R"( && exec "$0" "$@")",
                                      ROMBALUX_RENDER};
        args.insert(args.end(), picture.begin(), picture.end());
        const Outcome run = Run(QStringLiteral("/bin/sh"), args, {{"ROMBALUX_THREADS", "256"}});
        if (c.drawn) {
            EXPECT_EQ(run.status, 0) << run.err;
        }
        if (run.status == 0) {
            EXPECT_TRUE(Read(name) == Read(alone.back())) << "the picture differs from one thread's";
        } else {
            EXPECT_EQ(run.status, kCannotWrite);
            EXPECT_EQ(run.err,
                      "rombalux-render: not enough memory for what was asked: no picture or data was written\n");
            EXPECT_FALSE(QFile::exists(QString::fromStdString(PathOf(name))));
        }
    }
#endif
}

}  // namespace
}  // namespace rombalux
