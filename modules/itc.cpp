// ITC: the CPU's condition code register and the software priority of each
// interrupt source.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

// The interrupt sources show and write their own identifiers.
constexpr Choice interrupts[] = {
    {"ITC_IRQ_TLI"},
    {"ITC_IRQ_AWU"},
    {"ITC_IRQ_CLK"},
    {"ITC_IRQ_PORTA"},
    {"ITC_IRQ_PORTB"},
    {"ITC_IRQ_PORTC"},
    {"ITC_IRQ_PORTD"},
    {"ITC_IRQ_PORTE"},
    {"ITC_IRQ_CAN_RX"},
    {"ITC_IRQ_CAN_TX"},
    {"ITC_IRQ_SPI"},
    {"ITC_IRQ_TIM1_OVF"},
    {"ITC_IRQ_TIM1_CAPCOM"},
    {"ITC_IRQ_TIM2_OVF"},
    {"ITC_IRQ_TIM2_CAPCOM"},
    {"ITC_IRQ_TIM3_OVF"},
    {"ITC_IRQ_TIM3_CAPCOM"},
    {"ITC_IRQ_UART1_TX"},
    {"ITC_IRQ_UART1_RX"},
    {"ITC_IRQ_I2C"},
    {"ITC_IRQ_UART3_TX"},
    {"ITC_IRQ_UART3_RX"},
    {"ITC_IRQ_ADC2"},
    {"ITC_IRQ_TIM4_OVF"},
    {"ITC_IRQ_EEPROM_EEC"},
};
// Each of the 25 sources has a single string, which is both what the box shows and what it writes.
// The list fills box 1004 of ITC_SetSoftwarePriority and the parameter box of
// ITC_GetSoftwarePriority. The V2.3 changes below add rows to box 1004 of both functions.
constexpr ChoiceList interrupt_list{interrupts};

// ITC_PRIORITYLEVEL_0 to ITC_PRIORITYLEVEL_3, shown as written.
constexpr ChoiceList priority_list{
    NumberRule{.count = 4, .display_prefix = "ITC_PRIORITYLEVEL_", .token_is_display = true}};

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    value_read(entry("读取 CC 寄存器"), "u8 ITC_GetCPUCC(void);", "返回值：8位数值", "u8_value"),

    bare_call(entry("恢复 ITC 相关寄存器到默认值"), "void ITC_DeInit(void);"),

    value_read(entry("返回CC寄存器中的软件中断优先级位(I1，I0)的值"), "u8 ITC_GetSoftIntStatus(void);", "返回值：8位数值", "u8_value"),

    two_control_call(entry("设置指定中断源的软件优先级"),
        "void ITC_SetSoftwarePriority(ITC_Irq_TypeDef IrqNum,\n"
        "     ITC_PriorityLevel_TypeDef PriorityValue);", "参数1: 中断源", choice(1004, interrupt_list),
        "参数2: 软件优先级", choice(1005, priority_list)),

    status_query(entry("获取指定中断源的软件优先级"),
        "ITC_PriorityLevel_TypeDef ITC_GetSoftwarePriority(\n"
        "                          ITC_Irq_TypeDef IrqNum);", "参数1: 中断源", interrupt_list,
        "返回值：ITC_PriorityLevel_TypeDef 类型的优先级数值", "itl_pl",
        "//itl_pl=:\n"
        "//ITC_PRIORITYLEVEL_0\n"
        "//ITC_PRIORITYLEVEL_1\n"
        "//ITC_PRIORITYLEVEL_2\n"
        "//ITC_PRIORITYLEVEL_3")
);

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

// The vectors of the other devices; several share a number with one offered.
constexpr Choice v23_interrupts[] = {
    {"ITC_IRQ_PORTF", "ITC_IRQ_PORTF"},
    {"ITC_IRQ_TIM5_OVFTRI", "ITC_IRQ_TIM5_OVFTRI"},
    {"ITC_IRQ_TIM5_CAPCOM", "ITC_IRQ_TIM5_CAPCOM"},
    {"ITC_IRQ_UART4_TX", "ITC_IRQ_UART4_TX"},
    {"ITC_IRQ_UART4_RX", "ITC_IRQ_UART4_RX"},
    {"ITC_IRQ_UART2_TX", "ITC_IRQ_UART2_TX"},
    {"ITC_IRQ_UART2_RX", "ITC_IRQ_UART2_RX"},
    {"ITC_IRQ_ADC1", "ITC_IRQ_ADC1"},
    {"ITC_IRQ_TIM6_OVFTRI", "ITC_IRQ_TIM6_OVFTRI"},
};
// Both priority functions get the same nine extra vectors in their box 1004, because both draw on
// interrupt_list. A new V2.3 vector has to be added to both rows here, or the set and get panels
// will offer different sources. Each added row repeats its identifier as text and token, the same
// way the rows of the base list show their own identifier.
constexpr BoxChange v23_boxes[] = {
    {.function = "ITC_SetSoftwarePriority", .control = 1004, .added = v23_interrupts},
    {.function = "ITC_GetSoftwarePriority", .control = 1004, .added = v23_interrupts},
};
// ITC's V2.3 edition changes only choice boxes. It has no renames and no entry changes.
constexpr EditionChanges v23{.boxes = v23_boxes};

}  // namespace

// Built positionally from the label, the name, the completed records table and the V2.3 changes.
// The changes are passed by address, which works because v23 is a namespace-scope constexpr object
// with static storage.
const Module itc{"中断控制器(ITC)", "ITC", completed<records>, &v23};

}  // namespace tavrelo::modules
