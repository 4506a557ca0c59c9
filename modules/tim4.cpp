// TIM4: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module tim4{"定时器4(TIM4)", "TIM4", {}};

}  // namespace tavrelo::modules
