// The catalogue: the About entry, then the modules in tree order.
#include "modules/modules.h"

namespace tavrelo {

namespace {

constexpr const Module* tree_order[] = {
    &modules::clk,
    &modules::gpio,
    &modules::adc1,
    &modules::adc2,
    &modules::awu,
    &modules::beep,
    &modules::can,
    &modules::exti,
    &modules::flash,
    &modules::i2c,
    &modules::itc,
    &modules::iwdg,
    &modules::rst,
    &modules::spi,
    &modules::tim1,
    &modules::tim2,
    &modules::tim3,
    &modules::tim4,
    &modules::tim5,
    &modules::tim6,
    &modules::uart1,
    &modules::uart2,
    &modules::uart3,
    &modules::wwdg,
};

}  // namespace

const Catalogue& catalogue() {
    static constexpr Catalogue the_catalogue{"Tavrelo v1.0 By Korvane", {"关于Tavrelo", 128}, tree_order};
    return the_catalogue;
}

}  // namespace tavrelo
