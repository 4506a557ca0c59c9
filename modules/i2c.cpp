// I2C: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module i2c{"芯片间总线接口(IIC)", "I2C", {}};

}  // namespace tavrelo::modules
