// WWDG: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module wwdg{"窗口看门狗(WWDG)", "WWDG", {}};

}  // namespace tavrelo::modules
