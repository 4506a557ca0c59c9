// WWDG: counter and window of the window watchdog, and its software reset.
// The values are typed into text fields and written as typed.
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- entries, in tree order ------------------------------------------------

constexpr Record records[] = {
    entry("初始化WWDG", "WWDG_Init", {.clipboard_block = 150}),
        prototype("void WWDG_Init(u8 Counter, u8 WindowValue);"),
        description(),
        group("参数1:8位计数值"), text_field(1005, "0x00"),
        group("参数2:7位窗口寄存器值(0x00到0x7F)"), text_field(1014, "0x00"),
        returns(no_return),
        call(),

    entry("设置WWDG计数器值", "WWDG_SetCounter", {.clipboard_block = 150}),
        prototype("void WWDG_SetCounter(u8 Counter);"),
        description(),
        group("参数1:8位计数值"), text_field(1005, "0x00"),
        returns(no_return),
        call(),

    entry("返回计数值", "WWDG_GetCounter", {.clipboard_block = 100}),
        prototype("u8 WWDG_GetCounter(void);"),
        description(),
        no_params(),
        returns("返回值：8位计数值"),
        assigned_call("u8 u8_value"),

    entry("产生看门狗复位(WWDG_CR_WDGA)", "WWDG_SWReset", {.clipboard_block = 100}),
        prototype("void WWDG_SWReset(void);"),
        description(),
        no_params(),
        returns(no_return),
        call(),

    entry("设置窗口寄存器值", "WWDG_SetWindowValue", {.clipboard_block = 150}),
        prototype("void WWDG_SetWindowValue(u8 WindowValue);"),
        description(),
        group("参数1:8位数值"), text_field(1005, "0x00"),
        returns(no_return),
        call(),
};

}  // namespace

const Module wwdg{"窗口看门狗(WWDG)", "WWDG", records};

}  // namespace tavrelo::modules
