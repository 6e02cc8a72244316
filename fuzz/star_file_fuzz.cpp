// A star file of any content: it gives a star of 3 to 20 lines that a user could
// type, each within the field's 20 characters, or one of its reasons not to.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "form/plot_state.h"
#include "form/star_file.h"
#include "form/typed_text.h"

using namespace rombalux;

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    try {
        lines = StarFileLines(content);
    } catch (const NotAStar& refused) {
        Require(std::string(refused.what()).size() > 0);
        return 0;
    }
    Require(lines.size() >= 3 && lines.size() <= static_cast<std::size_t>(kMaxVectors));
    for (const std::string& line : lines) {
        Require(CharacterCount(line) <= kComboFieldChars);
        Require(line.find('\n') == std::string::npos && !line.starts_with('#'));
    }
    // A star the window saves reads back as the same number of lines.
    Require(StarFileLines(StarFileText(lines)).size() == lines.size());
    return 0;
}
