// UART3: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module uart3{"通用异步收发器3(UART3)", "UART3", {}};

}  // namespace tavrelo::modules
