// The library modules, one file each; their tree order is in catalogue.cpp.
#pragma once

#include "catalogue/catalogue.h"

namespace tavrelo::modules {

extern const Module clk;
extern const Module gpio;
extern const Module adc1;
extern const Module adc2;
extern const Module awu;
extern const Module beep;
extern const Module can;
extern const Module exti;
extern const Module flash;
extern const Module i2c;
extern const Module itc;
extern const Module iwdg;
extern const Module rst;
extern const Module spi;
extern const Module tim1;
extern const Module tim2;
extern const Module tim3;
extern const Module tim4;
extern const Module tim5;
extern const Module tim6;
extern const Module uart1;
extern const Module uart2;
extern const Module uart3;
extern const Module wwdg;

}  // namespace tavrelo::modules
