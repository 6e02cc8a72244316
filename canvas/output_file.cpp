#include "canvas/output_file.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <streambuf>

#include "canvas/picture_metadata.h"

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

// Standard output's document until it is complete: in memory while it is
// small, as most are, in an unnamed temporary file beyond that.
class Spool {
public:
    // Nothing when kept, otherwise why not.
    std::optional<std::string> Keep(const char* data, std::size_t size) {
        if (!file_ && memory_.size() + size <= kInMemory) {
            memory_.append(data, size);
            return std::nullopt;
        }
        if (!file_) {
            file_ = std::make_unique<QTemporaryFile>();
            if (!file_->open()) return file_->errorString().toStdString();
            if (const auto failure = Put(memory_.data(), memory_.size())) return failure;
            memory_ = std::string();
        }
        return Put(data, size);
    }

    std::optional<std::string> CopyToStandardOutput() {
        if (!file_) return WriteStandardOutput(memory_);
        if (!file_->seek(0)) return file_->errorString().toStdString();
        char block[1 << 16];
        for (qint64 size; (size = file_->read(block, sizeof block)) != 0;) {
            if (size < 0) return file_->errorString().toStdString();
            if (std::fwrite(block, 1, static_cast<std::size_t>(size), stdout) != static_cast<std::size_t>(size))
                return std::strerror(errno);
        }
        if (std::fflush(stdout) != 0) return std::strerror(errno);
        return std::nullopt;
    }

private:
    static constexpr std::size_t kInMemory = std::size_t{2} << 20;

    std::optional<std::string> Put(const char* data, std::size_t size) {
        if (file_->write(data, static_cast<qint64>(size)) != static_cast<qint64>(size))
            return file_->errorString().toStdString();
        return std::nullopt;
    }

    std::string memory_;
    std::unique_ptr<QTemporaryFile> file_;
};

}  // namespace

struct WholeOutput::Target {
    explicit Target(const std::optional<std::string>& path)
        : buffer([this](const char* data, std::size_t size) { return Put(data, size); }), stream(&buffer) {
        if (!path) return;
        const QString name = QFile::decodeName(path->c_str());
        file = std::make_unique<QSaveFile>(name);
        // Qt names files in UTF-8: other bytes would become another name.
        if (QFile::encodeName(name).toStdString() != *path) failure = "the name is not UTF-8 text: give a name in UTF-8";
        else if (!file->open(QIODevice::WriteOnly)) failure = file->errorString().toStdString();
    }

    bool Put(const char* data, std::size_t size) {
        if (failure) return false;
        if (!file) failure = spool.Keep(data, size);
        else if (file->write(data, static_cast<qint64>(size)) != static_cast<qint64>(size))
            failure = file->errorString().toStdString();
        return !failure;
    }

    std::unique_ptr<QSaveFile> file;  // none for standard output
    Spool spool;
    std::optional<std::string> failure;  // why the target cannot have the document
    BlockBuffer buffer;
    std::ostream stream;
};

WholeOutput::WholeOutput(const std::optional<std::string>& path) : target_(std::make_unique<Target>(path)) {}

WholeOutput::~WholeOutput() = default;

std::ostream& WholeOutput::Stream() { return target_->stream; }

std::optional<std::string> WholeOutput::Commit() {
    Target& target = *target_;
    target.stream.flush();
    if (target.failure) return target.failure;
    if (!target.file) return target.spool.CopyToStandardOutput();
    if (!target.file->commit()) return target.file->errorString().toStdString();
    return std::nullopt;
}

std::optional<std::string> WriteStreamedFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    WholeOutput output(path);
    write(output.Stream());
    return output.Commit();
}

std::optional<std::string> WriteTextFile(const std::string& path, std::string_view text) {
    WholeOutput output(path);
    output.Stream().write(text.data(), static_cast<std::streamsize>(text.size()));
    return output.Commit();
}

std::optional<std::string> WritePngFile(const std::string& path, const QImage& image, const std::string& recipe) {
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return "the picture could not be encoded";
    // Written in its parts around the recipe: a poster's PNG is tens of megabytes.
    const std::string_view png(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
    const PngRecipeChunk recipeChunk = RecipeChunkFor(png, recipe);
    WholeOutput output(path);
    std::ostream& out = output.Stream();
    out.write(png.data(), static_cast<std::streamsize>(recipeChunk.place));
    out.write(recipeChunk.chunk.data(), static_cast<std::streamsize>(recipeChunk.chunk.size()));
    out.write(png.data() + recipeChunk.place, static_cast<std::streamsize>(png.size() - recipeChunk.place));
    return output.Commit();
}

std::optional<std::string> WriteStandardOutput(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return std::strerror(errno);
    return std::nullopt;
}

}  // namespace rombalux
