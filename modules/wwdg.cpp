// WWDG: counter and window of the window watchdog, and its software reset.
// The values are typed into text fields and written as typed.
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    two_control_call(entry("初始化WWDG"), "void WWDG_Init(u8 Counter, u8 WindowValue);",
        "参数1:8位计数值", text_field(1005, "0x00"), "参数2:7位窗口寄存器值(0x00到0x7F)", text_field(1014, "0x00")),

    field_call(entry("设置WWDG计数器值"), "void WWDG_SetCounter(u8 Counter);",
        "参数1:8位计数值", text_field(1005, "0x00")),

    value_read(entry("返回计数值"), "u8 WWDG_GetCounter(void);", "返回值：8位计数值", "u8_value"),

    bare_call(entry("产生看门狗复位(WWDG_CR_WDGA)"), "void WWDG_SWReset(void);"),

    field_call(entry("设置窗口寄存器值"),
        "void WWDG_SetWindowValue(u8 WindowValue);", "参数1:8位数值", text_field(1005, "0x00"))
);

}  // namespace

const Module wwdg{"窗口看门狗(WWDG)", "WWDG", completed<records>};

}  // namespace tavrelo::modules
