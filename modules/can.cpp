// CAN: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module can{"控制器局域网(CAN)", "CAN", {}};

}  // namespace tavrelo::modules
