#include "form/plot_state.h"

namespace rombalux {

PlotState plotState;

}  // namespace rombalux
