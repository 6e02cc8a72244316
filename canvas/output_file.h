#pragma once
// Writing the picture whole or not at all: a file into a temporary file beside
// the target, renamed over it only once complete; standard output only once the
// text is complete.

#include <QImage>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace rombalux {

// Each returns nothing when written, otherwise why the file could not be written.
std::optional<std::string> WriteTextFile(const std::string& path, std::string_view text);
// Qt's PNG writer adds no time or text of its own, so the same image and
// recipe always give the same bytes. The PNG carries the recipe (see
// picture_metadata.h).
std::optional<std::string> WritePngFile(const std::string& path, const QImage& image, const std::string& recipe);
std::optional<std::string> WriteStandardOutput(const std::string& text);
// A file too large to be held as one text, written as `write` goes.
std::optional<std::string> WriteStreamedFile(const std::string& path, const std::function<void(std::ostream&)>& write);

// A document too large to be held as one text, written as it is made and
// handed to its target only by Commit, whole: a file through a temporary
// beside it, standard output from a spool (memory for the first megabytes,
// then an unnamed temporary file). Without Commit, as when the drawing fails,
// the target is left as it was.
class WholeOutput {
public:
    // A file, or standard output without a path.
    explicit WholeOutput(const std::optional<std::string>& path);
    ~WholeOutput();
    WholeOutput(const WholeOutput&) = delete;
    WholeOutput& operator=(const WholeOutput&) = delete;

    // Where the document goes. A target that cannot be written fails the
    // stream, and the drawing may go on: Commit says why.
    std::ostream& Stream();
    // Nothing when the target holds the whole document, otherwise why not.
    std::optional<std::string> Commit();

private:
    struct Target;
    std::unique_ptr<Target> target_;
};

}  // namespace rombalux
