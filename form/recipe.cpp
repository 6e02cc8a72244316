#include "form/recipe.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "form/plot_state.h"
#include "form/typed_text.h"

namespace rombalux {

namespace {

struct Word {
    std::string text;
    bool quoted = false;  // a text of the user's, or one holding what a shell reads
};

// The options of the colours, in the order they are written.
constexpr std::pair<const char*, std::optional<std::string> StyleTexts::*> kStyleOptions[] = {
    {"--palette", &StyleTexts::palette},
    {"--color-by", &StyleTexts::colorBy},
    {"--outline", &StyleTexts::outline},
};

// A word the shell takes as it stands, and SplitWords reads outside quotes.
bool IsBareCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; }
bool IsBare(const std::string& text) { return !text.empty() && std::all_of(text.begin(), text.end(), IsBareCharacter); }

std::vector<Word> RecipeWords(const Recipe& recipe) {
    const UserEdits& edits = recipe.edits;
    std::vector<Word> words = {{"--size"},
                               {std::to_string(recipe.width) + "x" + std::to_string(recipe.height)},
                               {"--mode"},
                               {recipe.tiles ? "tiles" : "grid"}};
    if (edits.blackAndWhite) words.push_back({"--bw"});
    if (edits.noCenter) words.push_back({"--no-center"});
    if (edits.randomPhases) words.push_back({"--random-phases"});
    const auto option = [&](const char* name, const std::string& text) {
        words.push_back({name});
        words.push_back({text, true});
    };
    if (edits.scale) option("--scale", *edits.scale);
    if (edits.nvect) option("--nvect", *edits.nvect);
    if (edits.phase) option("--phase", *edits.phase);
    for (const LineRetyped& line : edits.lines) option("--line", std::to_string(line.index) + "=" + line.text);
    for (const auto& [name, member] : kStyleOptions) {
        const std::optional<std::string>& text = recipe.style.*member;
        if (!text) continue;
        words.push_back({name});
        words.push_back({*text, !IsBare(*text)});
    }
    return words;
}

// The words of a text as RecipeText writes them: separated by one space, each
// either bare or made of single-quoted parts and \' between them.
std::vector<Word> SplitWords(const std::string& text) {
    std::vector<Word> words;
    std::size_t at = 0;
    while (at < text.size()) {
        Word word;
        while (at < text.size() && text[at] != ' ') {
            if (text[at] == '\'') {
                const std::size_t close = text.find('\'', at + 1);
                if (close == std::string::npos) throw NotARecipe("a quote is not closed");
                word.text += text.substr(at + 1, close - at - 1);
                word.quoted = true;
                at = close + 1;
            } else if (text.compare(at, 2, "\\'") == 0) {
                word.text += '\'';
                at += 2;
            } else if (IsBareCharacter(text[at])) {
                word.text += text[at++];
            } else {
                throw NotARecipe("it holds a character outside quotes that no option has");
            }
        }
        words.push_back(std::move(word));
        ++at;  // the space
    }
    return words;
}

// A whole number of plain digits from 1 to max, or 0.
int WholeNumber(const std::string& digits, int max) {
    if (digits.empty() || digits.size() > 9) return 0;
    int value = 0;
    for (const char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
        value = value * 10 + (c - '0');
    }
    return value <= max ? value : 0;
}

// Reads the words in RecipeWords' order; each check is the one the renderer's
// command line makes.
class WordReader {
public:
    explicit WordReader(std::vector<Word> words) : words_(std::move(words)) {}

    bool Next(const char* name) {
        if (at_ >= words_.size() || words_[at_].quoted || words_[at_].text != name) return false;
        ++at_;
        return true;
    }
    const std::string& Value(const char* name, bool quoted) {
        if (at_ < words_.size() && words_[at_].quoted != quoted) throw NoValue(name);
        return AnyValue(name);
    }
    // Bare or quoted: which of them this program writes is checked by writing
    // the recipe again.
    const std::string& AnyValue(const char* name) {
        if (at_ >= words_.size()) throw NoValue(name);
        return words_[at_++].text;
    }
    bool AtEnd() const { return at_ == words_.size(); }

private:
    static NotARecipe NoValue(const char* name) {
        return NotARecipe(std::string(name) + " has no value as this program writes it");
    }

    std::vector<Word> words_;
    std::size_t at_ = 0;
};

void CheckTyped(const char* option, const std::string& text, std::size_t maxChars) {
    if (CharacterCount(text) > maxChars)
        throw NotARecipe(std::string(option) + ": \"" + text + "\" is longer than the field's " +
                         std::to_string(maxChars) + " characters");
}

void ReadSize(WordReader& words, Recipe& recipe) {
    if (!words.Next("--size")) throw NotARecipe("it does not begin with --size");
    const std::string& size = words.Value("--size", false);
    const std::size_t x = size.find('x');
    recipe.width = x == std::string::npos ? 0 : WholeNumber(size.substr(0, x), kMaxPaintBoxSide);
    recipe.height = x == std::string::npos ? 0 : WholeNumber(size.substr(x + 1), kMaxPaintBoxSide);
    if (recipe.width == 0 || recipe.height == 0)
        throw NotARecipe("--size " + size + " is not a size from 1x1 to " + std::to_string(kMaxPaintBoxSide) + "x" +
                         std::to_string(kMaxPaintBoxSide));
}

void ReadMode(WordReader& words, Recipe& recipe) {
    if (!words.Next("--mode")) throw NotARecipe("--mode is missing");
    const std::string& mode = words.Value("--mode", false);
    if (mode != "tiles" && mode != "grid") throw NotARecipe("--mode " + mode + " is neither tiles nor grid");
    recipe.tiles = mode == "tiles";
}

void ReadLine(WordReader& words, UserEdits& edits) {
    const std::string& value = words.Value("--line", true);
    const std::size_t equals = value.find('=');
    const int index = equals == std::string::npos ? 0 : WholeNumber(value.substr(0, equals), kMaxVectors);
    if (index == 0)
        throw NotARecipe("--line \"" + value + "\" is not K=TEXT with a line number K from 1 to " +
                         std::to_string(kMaxVectors));
    const std::string text = value.substr(equals + 1);
    CheckTyped("--line", text, kComboFieldChars);
    edits.lines.push_back({index, text});
}

}  // namespace

std::string ShellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

std::vector<std::string> RecipeArguments(const Recipe& recipe) {
    std::vector<std::string> args;
    for (Word& word : RecipeWords(recipe)) args.push_back(std::move(word.text));
    return args;
}

std::string RecipeText(const Recipe& recipe) {
    std::string text;
    for (const Word& word : RecipeWords(recipe)) {
        if (!text.empty()) text += ' ';
        text += word.quoted ? ShellQuoted(word.text) : word.text;
    }
    return text;
}

Recipe ParseRecipe(const std::string& text) {
    if (text.size() > kMaxRecipeBytes)
        throw NotARecipe("it is longer than " + std::to_string(kMaxRecipeBytes) + " characters");
    WordReader words(SplitWords(text));
    Recipe recipe;
    UserEdits& edits = recipe.edits;
    ReadSize(words, recipe);
    ReadMode(words, recipe);
    edits.blackAndWhite = words.Next("--bw");
    edits.noCenter = words.Next("--no-center");
    edits.randomPhases = words.Next("--random-phases");
    if (words.Next("--scale")) edits.scale = words.Value("--scale", true);
    if (words.Next("--nvect")) edits.nvect = words.Value("--nvect", true);
    if (words.Next("--phase")) {
        edits.phase = words.Value("--phase", true);
        CheckTyped("--phase", *edits.phase, kPhaseFieldChars);
    }
    while (words.Next("--line")) ReadLine(words, edits);
    for (const auto& [name, member] : kStyleOptions)
        if (words.Next(name)) recipe.style.*member = words.AnyValue(name);
    if (!words.AtEnd()) throw NotARecipe("it holds options this program does not write, or not in its order");
    if (RecipeText(recipe) != text) throw NotARecipe("it is not written as this program writes it");
    return recipe;
}

}  // namespace rombalux
