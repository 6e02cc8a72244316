#include "form/phase_line.h"

#include "form/typed_text.h"
#include "numeric/conversions.h"
#include "numeric/shortest_text.h"

namespace rombalux {

namespace {

// The text before the first ';' of line, which then loses it and the ';'.
std::string TakeField(std::string& line) {
    const std::size_t semicolon = line.find(';');
    std::string field = line.substr(0, semicolon);
    line.erase(0, semicolon == std::string::npos ? line.size() : semicolon + 1);
    return field;
}

// A fraction's text without the 0 before the point: ".25" reads as 0.25.
std::string WithoutLeadingZero(std::string text) {
    if (text.starts_with("0.")) text.erase(0, 1);
    return text;
}

// The phase in at most `room` characters: exactly when it fits, else rounded
// to the most decimals that fit.
std::string PhaseText(Real6 phase, std::size_t room) {
    std::string text = WithoutLeadingZero(ShortestText(phase));
    for (int decimals = static_cast<int>(room); text.size() > room && decimals >= 0; --decimals)
        text = WithoutLeadingZero(FormatFixed(phase, 0, decimals));
    return text;
}

}  // namespace

std::string LineWithPhase(const std::string& line, Real6 phase) {
    std::string rest = line;
    const std::string number = FormatInteger(ParseInteger(TakeField(rest)));
    const std::string length = ShortestText(ParseReal(TakeField(rest)));
    const std::string angle = ShortestText(ParseReal(TakeField(rest)));
    const std::string fields = number + ";" + length + ";" + angle + ";";
    const std::size_t room = fields.size() < kComboFieldChars ? kComboFieldChars - fields.size() : 0;
    return fields + PhaseText(phase, room);
}

}  // namespace rombalux
