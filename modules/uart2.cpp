// UART2: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module uart2{"通用异步收发器2(UART2)", "UART2", {}};

}  // namespace tavrelo::modules
