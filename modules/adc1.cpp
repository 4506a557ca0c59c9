// ADC1: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module adc1{"模拟/数字转换器1(ADC1)", "ADC1", {}};

}  // namespace tavrelo::modules
