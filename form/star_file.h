#pragma once
// A star kept in a file: one vector a line in the vector list's own format,
// such as "1; 1.0; 72; 0.2". The window opens and saves such files, and the
// renderer reads them with --lines-file.

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace rombalux {

// Far more than 20 lines of 20 characters with their comments; a larger file
// is not a star, and reading it whole could exhaust the memory.
inline constexpr std::size_t kMaxStarFileBytes = 1 << 20;

// A file whose text is not a star; what() says why, to follow the file's name,
// and then what a star file holds, without a closing full stop:
// "holds 2 vector lines; a star has 3 to 20. A star file holds ...".
class NotAStar : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The reader's own check of a vector line, before it is read as one: throws an
// exception of the reader's for a line the reader cannot type.
using TypingCheck = std::function<void(const std::string& line)>;

// The vector lines of a star file's text, as they are typed into the list:
// blank lines and lines starting with # are skipped, lines may end in CR LF,
// and an editor's byte order mark is not part of the first line. The whole
// file is judged before a line is typed: throws NotAStar for text that holds
// no star of 3 to 20 lines of at most 20 characters that a plot reads (see
// VectorLineFault), or that is not text at all.
std::vector<std::string> StarFileLines(const std::string& content,
                                       const TypingCheck& typing = [](const std::string&) {});

// A vector line of a star file, with the number of the file's line it is on
// (from 1, comments and blank lines counted).
struct StarFileLine {
    int number = 0;
    std::string text;
};
// The same lines, numbered, for a reader that names a line to its user.
std::vector<StarFileLine> NumberedStarFileLines(const std::string& content,
                                                const TypingCheck& typing = [](const std::string&) {});

// The text of a star file holding these vector lines.
std::string StarFileText(const std::vector<std::string>& lines);

}  // namespace rombalux
