// TIM6: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module tim6{"定时器6(TIM6)", "TIM6", {}};

}  // namespace tavrelo::modules
