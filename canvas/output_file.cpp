#include "canvas/output_file.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <streambuf>

#include "canvas/picture_metadata.h"

namespace rombalux {

namespace {

template <typename Write>
std::optional<std::string> WriteWhole(const std::string& path, Write write) {
    // Qt names files in UTF-8: other bytes would become another name.
    const QString name = QFile::decodeName(path.c_str());
    if (QFile::encodeName(name).toStdString() != path)
        return "the name is not UTF-8 text: give a name in UTF-8";
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit())
        return file.errorString().toStdString();
    return std::nullopt;
}

// Hands what a stream writes to the file in blocks; a failed write fails the stream.
class FileBuffer : public std::streambuf {
public:
    explicit FileBuffer(QIODevice& file) : file_(file) { setp(block_, block_ + sizeof block_); }
    ~FileBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override {
        if (sync() != 0) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    int sync() override {
        const qint64 size = pptr() - pbase();
        if (size && file_.write(pbase(), size) != size) return -1;
        setp(block_, block_ + sizeof block_);
        return 0;
    }

private:
    QIODevice& file_;
    char block_[1 << 16];
};

}  // namespace

std::optional<std::string> WriteStreamedFile(const std::string& path, const std::function<void(std::ostream&)>& write) {
    return WriteWhole(path, [&](QSaveFile& file) {
        FileBuffer buffer(file);
        std::ostream out(&buffer);
        write(out);
        return out.flush().good();
    });
}

std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text) {
    return WriteWhole(path, [&](QSaveFile& file) {
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
}

std::optional<std::string> WritePngFile(const std::string& path, const QImage& image, const std::string& recipe) {
    QBuffer buffer;
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return "the picture could not be encoded";
    const std::string png = PngWithRecipe(buffer.data().toStdString(), recipe);
    return WriteTextFile(path, png);
}

std::optional<std::string> WriteStandardOutput(const std::string& text) {
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::fflush(stdout) != 0)
        return std::strerror(errno);
    return std::nullopt;
}

}  // namespace rombalux
