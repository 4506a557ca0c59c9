// ADC2: its entries are not in the catalogue yet.
#include "modules/modules.h"

namespace tavrelo::modules {

const Module adc2{"模拟/数字转换器2(ADC2)", "ADC2", {}};

}  // namespace tavrelo::modules
