// UART1: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module uart1{"通用异步收发器1(UART1)", "UART1", {}};

}  // namespace tavrelo::modules
