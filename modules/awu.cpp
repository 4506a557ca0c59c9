// AWU: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module awu{"自动唤醒(AWU)", "AWU", {}};

}  // namespace tavrelo::modules
