// SPI: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module spi{"串行外设接口(SPI)", "SPI", {}};

}  // namespace tavrelo::modules
