// IWDG: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module iwdg{"独立看门狗(IWDG)", "IWDG", {}};

}  // namespace tavrelo::modules
