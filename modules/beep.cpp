// BEEP: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module beep{"蜂鸣器(BEEP)", "BEEP", {}};

}  // namespace tavrelo::modules
