#include "numeric/fault.h"

namespace rombalux {

void RaiseFault(const char* message) { throw Fault(message); }

std::string ErrorBoxText(const Fault& fault) { return fault.Message() + "."; }

}  // namespace rombalux
