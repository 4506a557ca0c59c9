// GPIO: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module gpio{"通用输入输出端口(GPIO)", "GPIO", {}};

}  // namespace tavrelo::modules
