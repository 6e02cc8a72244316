#pragma once
// Writing the picture whole or not at all: a file into a temporary file beside
// the target, renamed over it only once complete; standard output only once the
// text is complete.

#include <QImage>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace rombalux {

// Each returns nothing when written, otherwise why the file could not be written.
std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text);
// Qt's PNG writer adds no time or text of its own, so the same image and
// recipe always give the same bytes. The PNG carries the recipe (see
// picture_metadata.h).
std::optional<std::string> WritePngFile(const std::string& path, const QImage& image, const std::string& recipe);
std::optional<std::string> WriteStandardOutput(const std::string& text);
// A file too large to be held as one text, written as `write` goes.
std::optional<std::string> WriteStreamedFile(const std::string& path, const std::function<void(std::ostream&)>& write);

}  // namespace rombalux
