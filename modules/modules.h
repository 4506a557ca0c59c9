// The library modules, one file each, named once here in tree order; each
// file defines its module under this name, and catalogue.cpp lists them in
// this order.
#pragma once

#include "catalogue/catalogue.h"

#define TAVRELO_MODULES(X) \
    X(clk) X(gpio) X(adc1) X(adc2) X(awu) X(beep) X(can) X(exti) X(flash) X(i2c) X(itc) X(iwdg) X(rst) X(spi) \
    X(tim1) X(tim2) X(tim3) X(tim4) X(tim5) X(tim6) X(uart1) X(uart2) X(uart3) X(wwdg)

namespace tavrelo::modules {

#define TAVRELO_DECLARE_MODULE(name) extern const Module name;
TAVRELO_MODULES(TAVRELO_DECLARE_MODULE)
#undef TAVRELO_DECLARE_MODULE

}  // namespace tavrelo::modules
