// FLASH: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module flash{"FLASH与EEPROM", "FLASH", {}};

}  // namespace tavrelo::modules
