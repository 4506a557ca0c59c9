// TIM3: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module tim3{"定时器3(TIM3)", "TIM3", {}};

}  // namespace tavrelo::modules
