#pragma once
// Faults: arithmetic faults and failed text conversions. Either one ends the
// running event handler; the window's event dispatch reports it in the error box.

#include <stdexcept>
#include <string>

namespace rombalux {

inline constexpr const char* kIntegerOverflow = "Integer overflow";
inline constexpr const char* kFloatOverflow = "Floating point overflow";
inline constexpr const char* kFloatDivideByZero = "Floating point division by zero";
inline constexpr const char* kInvalidFloatOperation = "Invalid floating point operation";

// An arithmetic fault; what() is the message without the closing full stop.
class Fault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number where one is required.
class ConversionError : public Fault {
public:
    using Fault::Fault;
};

[[noreturn]] void RaiseFault(const char* message);

// The text the error box shows for a fault: its message and a full stop.
std::string ErrorBoxText(const Fault& fault);

}  // namespace rombalux
