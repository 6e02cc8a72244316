#pragma once
// What leaving the fields of the symmetric star makes of the texts typed into
// them, for the operations on controls in memory and for the window alike.

namespace rombalux {

// "number of vectors": the number used, kept within 3 to 20, and shown.
struct NvectCase {
    const char* typed;
    int used;
};

inline constexpr NvectCase kNvectCases[] = {
    {"2", 3},  {"0", 3},  {"abc", 3}, {"", 3},   {"-4", 3}, {"25", 20},
    {"7x", 7}, {" 8", 8}, {"$10", 16}, {"20", 20},
};

// "grid phases": the text written back, the phase kept within 0.001 to 0.999,
// which every line of the rebuilt list takes.
struct PhaseCase {
    const char* typed;
    const char* shown;
};

inline constexpr PhaseCase kPhaseCases[] = {
    {"0", "0.001"},   {"-0.2", "0.001"}, {"0.000", "0.001"}, {"", "0.001"},   {"0.001", "0.001"},
    {"1", "0.999"},   {"5", "0.999"},    {"0.5", "0.500"},   {".5", "0.500"}, {"0.1", "0.100"},
    {"0.25x", "0.999"},  // a failed scan keeps the digits read, 25
    {"0.9995", "0.999"},  // longer than the field: the window takes "0.999" of it, the same
};

}  // namespace rombalux
