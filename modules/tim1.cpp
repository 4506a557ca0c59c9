// TIM1: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module tim1{"定时器1(TIM1)", "TIM1", {}};

}  // namespace tavrelo::modules
