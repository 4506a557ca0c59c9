// ITC: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module itc{"中断控制器(ITC)", "ITC", {}};

}  // namespace tavrelo::modules
