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

// An arithmetic fault; Message() is the message without the closing full stop.
// It is kept whole: a conversion error quotes the user's text, which may hold
// a zero byte that what() would stop at.
class Fault : public std::runtime_error {
public:
    explicit Fault(const std::string& message) : std::runtime_error(message), message_(message) {}
    const std::string& Message() const { return message_; }

private:
    std::string message_;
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
