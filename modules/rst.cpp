// RST: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module rst{"复位(RST)", "RST", {}};

}  // namespace tavrelo::modules
