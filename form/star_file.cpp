#include "form/star_file.h"

#include <algorithm>
#include <cstring>

#include "form/plot_state.h"
#include "form/typed_text.h"
#include "form/vector_line.h"

namespace rombalux {

namespace {

constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// A line of blanks is blank, whatever line ends an editor left in it.
bool IsSkipped(const std::string& line) {
    return line.starts_with('#') || line.find_first_not_of(" \t\r") == std::string::npos;
}

// Whoever opened the wrong file learns what to give instead.
[[noreturn]] void Refuse(const std::string& why) {
    throw NotAStar(why + ". A star file holds " + std::to_string(kFewestVectors) + " to " +
                   std::to_string(kMaxVectors) + " vector lines such as \"1; 1.0; 72; 0.2\" (number; length; angle; " +
                   "phase), each of at most " + std::to_string(kComboFieldChars) +
                   " characters; blank lines and lines starting with # are skipped");
}

}  // namespace

std::vector<StarFileLine> NumberedStarFileLines(const std::string& content, const TypingCheck& typing) {
    if (content.size() > kMaxStarFileBytes)
        Refuse("is larger than " + std::to_string(kMaxStarFileBytes) + " bytes, too large for a star of at most " +
               std::to_string(kMaxVectors) + " lines");
    if (content.find('\0') != std::string::npos) Refuse("is not a text file");
    std::size_t start = content.starts_with(kByteOrderMark) ? std::strlen(kByteOrderMark) : 0;
    std::vector<StarFileLine> lines;
    for (int number = 1; start < content.size(); ++number) {
        const std::size_t end = std::min(content.find('\n', start), content.size());
        std::string line = content.substr(start, end - start);
        start = end + 1;
        if (line.ends_with('\r')) line.pop_back();
        if (IsSkipped(line)) continue;
        const std::string where = "line " + std::to_string(number) + ": \"" + line + "\" ";
        if (CharacterCount(line) > kComboFieldChars)
            Refuse(where + "is longer than the field's " + std::to_string(kComboFieldChars) + " characters");
        typing(line);
        // Typed in, it would stop the plot at this line, after the lines
        // before it had replaced the list.
        if (const auto fault = VectorLineFault(line)) Refuse(where + *fault);
        lines.push_back({number, std::move(line)});
    }
    const int count = static_cast<int>(lines.size());
    if (count < kFewestVectors || count > kMaxVectors)
        Refuse("holds " + std::to_string(count) + " vector lines; a star has " + std::to_string(kFewestVectors) +
               " to " + std::to_string(kMaxVectors));
    return lines;
}

std::vector<std::string> StarFileLines(const std::string& content, const TypingCheck& typing) {
    std::vector<std::string> texts;
    for (StarFileLine& line : NumberedStarFileLines(content, typing)) texts.push_back(std::move(line.text));
    return texts;
}

std::string StarFileText(const std::vector<std::string>& lines) {
    std::string text = "# A Rombalux star: one vector a line, number; length; angle; phase\n";
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

}  // namespace rombalux
