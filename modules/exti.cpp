// EXTI: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module exti{"外部中断管理(EXTI)", "EXTI", {}};

}  // namespace tavrelo::modules
