#pragma once
// Writing the picture whole or not at all: into a temporary file beside the
// target, renamed over it only once complete.

#include <QImage>
#include <optional>
#include <string>

namespace rombalux {

// Each returns nothing when written, otherwise why the file could not be written.
std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text);
std::optional<std::string> WritePngFile(const std::string& path, const QImage& image);

}  // namespace rombalux
