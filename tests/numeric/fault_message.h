#pragma once
// The message of the fault an action raises, or an empty text when it completes.

#include <string>

#include "numeric/fault.h"

namespace rombalux {

template <typename Action>
std::string FaultMessage(Action&& action) {
    try {
        action();
    } catch (const Fault& fault) {
        return fault.Message();
    }
    return "";
}

}  // namespace rombalux
