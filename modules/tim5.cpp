// TIM5: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module tim5{"定时器5(TIM5)", "TIM5", {}};

}  // namespace tavrelo::modules
