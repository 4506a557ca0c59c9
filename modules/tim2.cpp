// TIM2: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module tim2{"定时器2(TIM2)", "TIM2", {}};

}  // namespace tavrelo::modules
