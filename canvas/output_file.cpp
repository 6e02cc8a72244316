#include "canvas/output_file.h"

#include <QBuffer>
#include <QFile>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <streambuf>

#include "canvas/descriptor.h"
#include "canvas/output_target.h"
#include "canvas/picture_metadata.h"
#include "canvas/temporary_file.h"

namespace rombalux {

namespace {

// Hands what a stream writes to `write` in blocks; a failed write fails the stream.
class BlockBuffer : public std::streambuf {
public:
    explicit BlockBuffer(std::function<bool(const char*, std::size_t)> write) : write_(std::move(write)) {
        setp(block_, block_ + sizeof block_);
    }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    // A whole block or more goes straight on, not through the block.
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        if (size < static_cast<std::streamsize>(sizeof block_)) return std::streambuf::xsputn(data, size);
        if (sync() != 0 || !write_(data, static_cast<std::size_t>(size))) return 0;
        return size;
    }
    int sync() override {
        const auto size = static_cast<std::size_t>(pptr() - pbase());
        if (size && !write_(pbase(), size)) return -1;
        setp(block_, block_ + sizeof block_);
        return 0;
    }

private:
    std::function<bool(const char*, std::size_t)> write_;
    char block_[1 << 16];
};

// A document that goes out as a copy, until it is complete: in memory while it
// is small, as most are, in an unnamed temporary file beyond that.
class Spool {
public:
    // Nothing when kept, otherwise why not.
    std::optional<std::string> Keep(const char* data, std::size_t size) {
        if (!file_ && memory_.size() + size <= kInMemory) {
            memory_.append(data, size);
            return std::nullopt;
        }
        if (!file_) {
            file_.emplace(Directory());
            if (file_->Failure()) return file_->Failure();
            file_->Unname();
            if (const auto failure = WriteAll(file_->Fd(), memory_.data(), memory_.size())) return failure;
            memory_ = std::string();
        }
        return WriteAll(file_->Fd(), data, size);
    }

    std::optional<std::string> CopyTo(int fd) {
        if (!file_) return WriteAll(fd, memory_.data(), memory_.size());
        if (lseek(file_->Fd(), 0, SEEK_SET) != 0) return std::strerror(errno);
        char block[1 << 16];
        for (;;) {
            const ssize_t size = read(file_->Fd(), block, sizeof block);
            if (size < 0 && errno == EINTR) continue;
            if (size < 0) return std::strerror(errno);
            if (size == 0) return std::nullopt;
            if (const auto failure = WriteAll(fd, block, static_cast<std::size_t>(size))) return failure;
        }
    }

private:
    static constexpr std::size_t kInMemory = std::size_t{2} << 20;

    static std::string Directory() {
        const char* directory = std::getenv("TMPDIR");
        return directory && *directory ? directory : "/tmp";
    }

    std::string memory_;
    std::optional<TemporaryFile> file_;
};

}  // namespace

struct WholeOutput::Target {
    explicit Target(const std::optional<std::string>& path)
        : buffer([this](const char* data, std::size_t size) { return Put(data, size); }), stream(&buffer) {
        if (!path) return;
        // The window names files in UTF-8: other bytes would become another name there.
        const QString name = QFile::decodeName(path->c_str());
        if (QFile::encodeName(name).toStdString() != *path) {
            failure = "the name is not UTF-8 text: give a name in UTF-8";
            return;
        }
        const OutputTarget target = TargetOf(*path);
        failure = target.failure;
        if (failure) return;
        if (target.way == OutputTarget::Way::WriteInto) {
            into = path;
            return;
        }
        file = target.file;
        mode = target.mode;
        temporary.emplace(DirectoryOf(target.file));
        failure = temporary->Failure();
    }

    bool Put(const char* data, std::size_t size) {
        if (failure) return false;
        try {
            failure = temporary ? WriteAll(temporary->Fd(), data, size) : spool.Keep(data, size);
        } catch (const std::bad_alloc&) {
            failure = "not enough memory";
        }
        return !failure;
    }

    std::optional<std::string> HandOver() {
        if (temporary) return temporary->Replace(file, mode);
        if (!into) {
            if (std::fflush(stdout) != 0) return std::strerror(errno);
            return spool.CopyTo(STDOUT_FILENO);
        }
        // A pipe waits here for its reader, as it would for any other tool.
        Descriptor target(open(into->c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC));
        if (!target.IsOpen()) return std::strerror(errno);
        if (const auto failure = spool.CopyTo(target.get())) return failure;
        return target.Close();
    }

    std::optional<TemporaryFile> temporary;  // a regular file's
    std::string file;                        // the file it replaces
    mode_t mode = 0;
    std::optional<std::string> into;  // a pipe or device written into; neither: standard output
    Spool spool;
    std::optional<std::string> failure;  // why the target cannot have the document
    bool handedOver = false;
    BlockBuffer buffer;
    std::ostream stream;
};

WholeOutput::WholeOutput(const std::optional<std::string>& path)
    : path_(path), target_(std::make_unique<Target>(path)) {}

WholeOutput::~WholeOutput() = default;

std::ostream& WholeOutput::Stream() { return target_->stream; }

bool WholeOutput::Copied() const { return !target_->temporary; }

std::optional<std::string> WholeOutput::Finish() {
    Target& target = *target_;
    target.stream.flush();
    if (!target.failure && !target.stream.good()) target.failure = "the document could not be made whole";
    return target.failure;
}

std::optional<std::string> WholeOutput::Commit() {
    Target& target = *target_;
    if (target.handedOver) return std::nullopt;
    if (const auto failure = Finish()) return failure;
    target.failure = target.HandOver();
    target.handedOver = !target.failure;
    return target.failure;
}

std::optional<CommitFailure> CommitAll(const std::vector<WholeOutput*>& outputs) {
    for (WholeOutput* output : outputs)
        if (auto failure = output->Finish()) return CommitFailure{output, std::move(*failure)};
    for (const bool copies : {true, false})
        for (WholeOutput* output : outputs)
            if (output->Copied() == copies)
                if (auto failure = output->Commit()) return CommitFailure{output, std::move(*failure)};
    return std::nullopt;
}

std::optional<std::string> WriteTextFile(const std::string& path, std::string_view text) {
    WholeOutput output(path);
    output.Stream().write(text.data(), static_cast<std::streamsize>(text.size()));
    return output.Commit();
}

std::optional<std::string> PutPng(std::ostream& out, const QImage& image, const std::string& recipe) {
    QBuffer buffer;
    // Into memory, so only the memory can fail it.
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return "not enough memory to encode the picture";
    // Written in its parts around the recipe: a poster's PNG is tens of megabytes.
    const std::string_view png(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
    const PngRecipeChunk recipeChunk = RecipeChunkFor(png, recipe);
    out.write(png.data(), static_cast<std::streamsize>(recipeChunk.place));
    out.write(recipeChunk.chunk.data(), static_cast<std::streamsize>(recipeChunk.chunk.size()));
    out.write(png.data() + recipeChunk.place, static_cast<std::streamsize>(png.size() - recipeChunk.place));
    return std::nullopt;
}

std::optional<std::string> WritePngFile(const std::string& path, const QImage& image, const std::string& recipe) {
    WholeOutput output(path);
    if (const auto failure = PutPng(output.Stream(), image, recipe)) return failure;
    return output.Commit();
}

std::optional<std::string> WriteStandardOutput(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return std::strerror(errno);
    return std::nullopt;
}

}  // namespace rombalux
