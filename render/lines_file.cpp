#include "render/lines_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "form/controls.h"
#include "form/plot_state.h"
#include "render/bounded_read.h"
#include "render/typed_text.h"

namespace rombalux {

namespace {

// Far more than kMaxVectors lines of kComboFieldChars characters with their comments; a larger file is
// not a star, and reading it whole could exhaust the memory.
constexpr std::size_t kMaxFileBytes = 1 << 20;
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

std::string Unreadable(const std::string& path, int error) {
    return "cannot read the lines file " + path + ": " + std::strerror(error);
}

std::string ReadWhole(const std::string& path) {
    BoundedRead read = ReadUpTo(path, kMaxFileBytes);
    if (read.error != 0) throw UnreadableFile(Unreadable(path, read.error));
    if (read.TooLarge(kMaxFileBytes))
        throw UsageError("--lines-file: " + path + " is larger than " + std::to_string(kMaxFileBytes) +
                         " bytes, too large for a star of at most " + std::to_string(kMaxVectors) + " lines");
    return std::move(read.content);
}

bool IsSkipped(const std::string& line) {
    return line.starts_with('#') || line.find_first_not_of(" \t") == std::string::npos;
}

// The vector lines of a file's text, as typed into the list. Lines may end in
// CR LF, and an editor's byte order mark is not part of the first line.
std::vector<std::string> VectorLines(const std::string& path, std::string content) {
    if (content.starts_with(kByteOrderMark)) content.erase(0, std::strlen(kByteOrderMark));
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (int number = 1; start < content.size(); ++number) {
        const std::size_t end = std::min(content.find('\n', start), content.size());
        std::string line = content.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) line.pop_back();
        if (IsSkipped(line)) continue;
        if (CharacterCount(line) > std::size_t{kComboFieldChars})
            throw UsageError("--lines-file: " + path + " line " + std::to_string(number) + ": \"" + line +
                             "\" is longer than the field's " + std::to_string(kComboFieldChars) + " characters");
        lines.push_back(std::move(line));
    }
    const int count = static_cast<int>(lines.size());
    if (count < kFewestVectors || count > kMaxVectors)
        throw UsageError("--lines-file: " + path + " holds " + std::to_string(count) + " vector lines; a star has " +
                         std::to_string(kFewestVectors) + " to " + std::to_string(kMaxVectors));
    return lines;
}

}  // namespace

void LoadLinesFile(RenderOptions& options) {
    const std::vector<std::string> lines = VectorLines(*options.linesFile, ReadWhole(*options.linesFile));
    options.nvect = std::to_string(lines.size());
    std::vector<LineEdit> edits;
    for (std::size_t k = 0; k < lines.size(); ++k) edits.push_back({static_cast<int>(k + 1), lines[k]});
    edits.insert(edits.end(), options.lines.begin(), options.lines.end());
    options.lines = std::move(edits);
}

}  // namespace rombalux
