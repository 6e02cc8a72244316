#include "form/star_file.h"

#include <algorithm>
#include <cstring>

#include "form/plot_state.h"
#include "form/typed_text.h"

namespace rombalux {

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// A line of blanks is blank, whatever line ends an editor left in it.
bool IsSkipped(const std::string& line) {
    return line.starts_with('#') || line.find_first_not_of(" \t\r") == std::string::npos;
}

}  // namespace

std::vector<std::string> StarFileLines(const std::string& content) {
    if (content.size() > kMaxStarFileBytes)
        throw NotAStar("is larger than " + std::to_string(kMaxStarFileBytes) + " bytes, too large for a star of at most " +
                       std::to_string(kMaxVectors) + " lines");
    if (content.find('\0') != std::string::npos) throw NotAStar("is not a text file");
    std::size_t start = content.starts_with(kByteOrderMark) ? std::strlen(kByteOrderMark) : 0;
    std::vector<std::string> lines;
    for (int number = 1; start < content.size(); ++number) {
        const std::size_t end = std::min(content.find('\n', start), content.size());
        std::string line = content.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) line.pop_back();
        if (IsSkipped(line)) continue;
        if (CharacterCount(line) > kComboFieldChars)
            throw NotAStar("line " + std::to_string(number) + ": \"" + line + "\" is longer than the field's " +
                           std::to_string(kComboFieldChars) + " characters");
        lines.push_back(std::move(line));
    }
    const int count = static_cast<int>(lines.size());
    if (count < kFewestVectors || count > kMaxVectors)
        throw NotAStar("holds " + std::to_string(count) + " vector lines; a star has " +
                       std::to_string(kFewestVectors) + " to " + std::to_string(kMaxVectors));
    return lines;
}

std::string StarFileText(const std::vector<std::string>& lines) {
    std::string text = "# A Rombalux star: one vector a line, number; length; angle; phase\n";
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

}  // namespace rombalux
