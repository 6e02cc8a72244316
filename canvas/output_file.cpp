#include "canvas/output_file.h"

#include <QBuffer>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "canvas/picture_metadata.h"

namespace rombalux {

namespace {

template <typename Write>
std::optional<std::string> WriteWhole(const std::string& path, Write write) {
    QSaveFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.commit())
        return file.errorString().toStdString();
    return std::nullopt;
}

}  // namespace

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
