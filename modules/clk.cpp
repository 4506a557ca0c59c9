// CLK: oscillators, clock switching, prescalers, clock output, clock
// security system, flags and interrupts.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr Choice peripherals_before_timers[] = {
    {"I2C", "CLK_PERIPHERAL_I2C"},
    {"SPI", "CLK_PERIPHERAL_SPI"},
    {"UART1", "CLK_PERIPHERAL_UART1"},
    {"UART2", "CLK_PERIPHERAL_UART2"},
    {"UART3", "CLK_PERIPHERAL_UART3"},
};
// The peripheral list is split around the timers so that the numbered timer rows can sit between
// the UARTs and AWU. These three rows come last.
constexpr Choice peripherals_after_timers[] = {
    {"AWU", "CLK_PERIPHERAL_AWU"},
    {"ADC", "CLK_PERIPHERAL_ADC"},
    {"CAN", "CLK_PERIPHERAL_CAN"},
};
// The parts are joined in the order given: five named rows, then the NumberRule rows, then three
// more. With first = 1 and count = 6, the rule yields TIMER1 to TIMER6 as shown texts and
// CLK_PERIPHERAL_TIMER1 to CLK_PERIPHERAL_TIMER6 as written tokens. The list therefore has 5 + 6 +
// 3 = 14 rows, and TIMER1 is the sixth.
constexpr ChoiceList peripheral_list{
    peripherals_before_timers,
    NumberRule{.count = 6, .first = 1, .display_prefix = "TIMER", .token_prefix = "CLK_PERIPHERAL_TIMER"},
    peripherals_after_timers};

// Both rows feed three entries: CLK_ITConfig, CLK_GetITStatus and CLK_ClearITPendingBit. A row
// added here appears in all three panels.
constexpr Choice interrupts[] = {
    {"时钟安全系统检测标志", "CLK_IT_CSSD"},
    {"时钟切换中断标志", "CLK_IT_SWIF"},
};
constexpr ChoiceList interrupt_list{interrupts};

// This list is chosen in parameter 2 of CLK_ClockSwitchConfig. clock_source_notes below describes
// the same three tokens, in the same order, for the read of the current source, so the two should
// change together.
constexpr Choice clock_sources[] = {
    {"内部高速振荡器", "CLK_SOURCE_HSI"},
    {"内部低速振荡器", "CLK_SOURCE_LSI"},
    {"外部高速振荡器", "CLK_SOURCE_HSE"},
};
constexpr ChoiceList clock_source_list{clock_sources};

// These four tokens are also the first four rows of system_dividers, where they carry longer
// labels. Only CLK_HSIPrescalerConfig uses this short list, because it takes an HSI divider alone.
constexpr Choice hsi_dividers[] = {
    {"1 分频", "CLK_PRESCALER_HSIDIV1"},
    {"2 分频", "CLK_PRESCALER_HSIDIV2"},
    {"4 分频", "CLK_PRESCALER_HSIDIV4"},
    {"8 分频", "CLK_PRESCALER_HSIDIV8"},
};
constexpr ChoiceList hsi_divider_list{hsi_dividers};

// These are the thirteen sources for CLK_CCOConfig's single box. As elsewhere, the first string is
// what the row shows and the second is the token written into the call.
constexpr Choice output_sources[] = {
    {"内部高速振荡器/分频值", "CLK_OUTPUT_HSI"},
    {"内部低速振荡器", "CLK_OUTPUT_LSI"},
    {"外部高速振荡器", "CLK_OUTPUT_HSE"},
    {"CPU时钟 1 分频", "CLK_OUTPUT_CPU"},
    {"CPU时钟 2 分频", "CLK_OUTPUT_CPUDIV2"},
    {"CPU时钟 4 分频", "CLK_OUTPUT_CPUDIV4"},
    {"CPU时钟 8 分频", "CLK_OUTPUT_CPUDIV8"},
    {"CPU时钟 16 分频", "CLK_OUTPUT_CPUDIV16"},
    {"CPU时钟 32 分频", "CLK_OUTPUT_CPUDIV32"},
    {"CPU时钟 64 分频", "CLK_OUTPUT_CPUDIV64"},
    {"fHSI", "CLK_OUTPUT_HSIRC"},
    {"fMASTER", "CLK_OUTPUT_MASTER"},
    {"其它/fCPU", "CLK_OUTPUT_OTHERS"},
};
constexpr ChoiceList output_source_list{output_sources};

// CLK_SYSCLKConfig takes either kind of prescaler, so this list holds the four HSI dividers
// followed by the eight CPU dividers, twelve rows in all. CPUDIV1 is the fifth row.
constexpr Choice system_dividers[] = {
    {"内部高速振荡器 1 分频", "CLK_PRESCALER_HSIDIV1"},
    {"内部高速振荡器 2 分频", "CLK_PRESCALER_HSIDIV2"},
    {"内部高速振荡器 4 分频", "CLK_PRESCALER_HSIDIV4"},
    {"内部高速振荡器 8 分频", "CLK_PRESCALER_HSIDIV8"},
    {"CPU时钟 1 分频", "CLK_PRESCALER_CPUDIV1"},
    {"CPU时钟 2 分频", "CLK_PRESCALER_CPUDIV2"},
    {"CPU时钟 4 分频", "CLK_PRESCALER_CPUDIV4"},
    {"CPU时钟 8 分频", "CLK_PRESCALER_CPUDIV8"},
    {"CPU时钟 16 分频", "CLK_PRESCALER_CPUDIV16"},
    {"CPU时钟 32 分频", "CLK_PRESCALER_CPUDIV32"},
    {"CPU时钟 64 分频", "CLK_PRESCALER_CPUDIV64"},
    {"CPU时钟 128 分频", "CLK_PRESCALER_CPUDIV128"},
};
constexpr ChoiceList system_divider_list{system_dividers};

// There are only two rows, and the second token is labelled as no division.
constexpr Choice swim_dividers[] = {
    {"2 分频", "CLK_SWIMDIVIDER_2"},
    {"不分频", "CLK_SWIMDIVIDER_OTHER"},
};
constexpr ChoiceList swim_divider_list{swim_dividers};

constexpr ChoiceList can_divider_list{NumberRule{
    .count = 8, .first = 1, .display_prefix = "时钟频率 = HSE/", .token_prefix = "CLK_CANDIVIDER_"}};

// No first is given, so, as with the GPIO pin rule, the rows start at 0. That gives eight values,
// 0 to 7, written as CLK_HSITRIMVALUE_0 to CLK_HSITRIMVALUE_7.
constexpr ChoiceList hsi_trim_list{NumberRule{
    .count = 8, .display_prefix = "校准值为 ", .token_prefix = "CLK_HSITRIMVALUE_"}};

// These nine flags are read only through CLK_GetFlagStatus. The two interrupt flags, which also
// have a clear entry, are kept in interrupts instead.
constexpr Choice flags[] = {
    {"内部低速振荡器就绪标志位", "CLK_FLAG_LSIRDY"},
    {"内部高速振荡器就绪标志位", "CLK_FLAG_HSIRDY"},
    {"外部高速振荡器就绪标志位", "CLK_FLAG_HSERDY"},
    {"时钟切换中断标志位", "CLK_FLAG_SWIF"},
    {"时钟切换忙标志位", "CLK_FLAG_SWBSY"},
    {"时钟安全系统检测标志位", "CLK_FLAG_CSSD"},
    {"辅助振荡器开关状态位", "CLK_FLAG_AUX"},
    {"时钟输出忙标志位", "CLK_FLAG_CCOBSY"},
    {"时钟输出就绪标志位", "CLK_FLAG_CCORDY"},
};
constexpr ChoiceList flag_list{flags};

// What the clock source read returns, under its return line.
constexpr auto clock_source_notes = notes("    CLK_SOURCE_HSI,时钟源为内部高速振荡器",
                                          "    CLK_SOURCE_LSI,时钟源为内部低速振荡器",
                                          "    CLK_SOURCE_HSE,时钟源为外部高速振荡器");

// Both status queries pass this snippet together with the variable name "flags_tatus", and the
// snippet tests that same identifier. Renaming the variable in one place means renaming it in the
// other, or the test no longer names the variable the result was assigned to.
constexpr const char* flag_test = "if (flags_tatus == SET)  //SET or RESET\n{};";

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    bare_call(entry("恢复时钟寄存器到默认值"), "void CLK_DeInit(void);", no_return, "恢复相关的时钟寄存器到默认值"),

    new_state_call(entry("启用或关闭外部高速振荡器"),
        "void CLK_HSECmd(FunctionalState NewState);", off, "启用或关闭外部高速振荡器(HSE)"),

    new_state_call(entry("启用或关闭内部高速振荡器"),
        "void CLK_HSICmd(FunctionalState NewState);", on, "启用或关闭内部高速振荡器(HSI)"),

    new_state_call(entry("启用或关闭内部低速振荡器"),
        "void CLK_LSICmd(FunctionalState NewState);", off, "启用或关闭内部低速振荡器(LSI)"),

    new_state_call(entry("启用或关闭时钟输出功能"),
        "void CLK_CCOCmd(FunctionalState NewState);", off, "启用或关闭钟输出功能"),

    new_state_call(entry("启动或关闭时钟切换"),
        "void CLK_ClockSwitchCmd(FunctionalState NewState);", off),

    new_state_call(entry("启用或关闭快速唤醒"),
        "void CLK_FastHaltWakeUpCmd(FunctionalState NewState);", off),

    // The buttons name the regulator's state in active halt, which the
    // library's ENABLE switches off: "启用" is 1003, "关闭" is 1002 (on).
    switch_call(entry("启用或关闭活跃停机模式下的电压调节器"),
        "void CLK_SlowActiveHaltWakeUpCmd(FunctionalState NewState);", param1_new_state,
        radio_pair(1003, "启用", 1002, "关闭", 1003, 1002)),

    choice_new_state_call(entry("启用或关闭指定的外设时钟"),
        "void CLK_PeripheralClockConfig(\n"
        "     CLK_Peripheral_TypeDef CLK_Peripheral,\n"
        "     FunctionalState NewState);", "参数1: 要启用或关闭时钟的外设", peripheral_list, on),

    entry("系统时钟切换配置"),
        prototype("ErrorStatus CLK_ClockSwitchConfig(CLK_SwitchMode_TypeDef\n"
                  "            CLK_SwitchMode, CLK_Source_TypeDef CLK_NewClock, \n"
                  "            FunctionalState ITState, CLK_CurrentClockState_TypeDef\n"
                  "            CLK_CurrentClockState);"),
        description(),
        group("参数1: 切换模式"),
            radio_pair(1007, "手动切换", 1008, "自动切换", 1007, 1007, "CLK_SWITCHMODE_MANUAL", "CLK_SWITCHMODE_AUTO"),
        group("参数2: 新的时钟源"), choice(1004, clock_source_list),
        group("参数3: 启用或关闭切换中断"), radio_pair(1010, "启用", 1011, "关闭", 1010, 1010),
        group("参数4: 切换到新的时钟源后关闭或继续开启旧时钟源"),
            radio_pair(1005, "继续启用", 1006, "关闭", 1005, 1005, "CLK_CURRENTCLOCKSTATE_ENABLE",
                       "CLK_CURRENTCLOCKSTATE_DISABLE"),
        returns("返回值: 切换成功返回SUCCESS, 否则返回ERROR "),
        assigned_call("clk_return_status",
                      "if (clk_return_status == SUCCESS)  //SUCCESS or ERROR\n{};"),

    choice_call(entry("配置HSI分频器"),
        "void CLK_HSIPrescalerConfig(CLK_Prescaler_TypeDef HSIPrescaler);", "参数1: 分频值", hsi_divider_list,
        no_return, "配置内部高速振荡器(HSI)的分频器"),

    entry("配置时钟输出脚的时钟源"),
        prototype("void CLK_CCOConfig(CLK_Output_TypeDef CLK_CCO);"),
        description("配置时钟输出脚(CCO)的时钟源"),
        group("参数1: 时钟源"), choice(1004, output_source_list),
        note("注意：\n    时钟输出脚必须配置为上拉输入或推挽输出模式。"),
        returns(no_return),
        call(),

    choice_new_state_call(entry("启用或关闭指定的时钟中断"),
        "void CLK_ITConfig(CLK_IT_TypeDef CLK_IT, FunctionalState NewState);", "参数1: 中断源,中断配置和标志由软件清零",
        interrupt_list, off),

    choice_call(entry("配置系统时钟分频器"),
        "void CLK_SYSCLKConfig(CLK_Prescaler_TypeDef CLK_Prescaler);", "参数1: 分频值", system_divider_list),

    choice_call(entry("配置SWIM时钟分频器"),
        "void CLK_SWIMConfig(CLK_SWIMDivider_TypeDef CLK_SWIMDivider);", "参数1: 分频值", swim_divider_list),

    choice_call(entry("配置CAN时钟频率"),
        "void CLK_CANConfig(CLK_CANDivider_TypeDef CLK_CANDivider);", "参数1: 频率", can_divider_list),

    bare_call(entry("启用时钟安全系统"),
        "void CLK_ClockSecuritySystemEnable(void);", no_return, "启用时钟安全系统，一旦启用就不能关闭，直到下一次复位。"),

    // The prototype as the library prints it lacks its "(", so the entry names its function.
    entry("清除时钟切换忙标志", "CLK_SYSCLKEmergencyClear"),
        prototype("void CLK_SYSCLKEmergencyClearvoid);"),
        description("清除时钟切换忙(SWBSY)标志，以复位时钟切换过程。"),
        note("如果由于某种原因时钟切换没有成功，软件可通过清除标志位SWBSY以复位当前的切换操作，"
             "使寄存器CLK_SWR恢复原值(原时钟源)。"),
        no_params(),
        returns(no_return),
        call(),

    choice_call(entry("修正内部高速振荡器频率"), "void CLK_AdjustHSICalibrationValue(\n"
        "     CLK_HSITrimValue_TypeDef CLK_HSICalibrationValue);", "参数1:校准值", hsi_trim_list),

    value_read(entry("获得系统时钟频率"), "u32 CLK_GetClockFreq(void);", "返回值：32位的时钟频率值", "u32_clk_freq"),

    value_read(entry("获得系统时钟源"), "CLK_Source_TypeDef CLK_GetSYSCLKSource(void);", "返回值：",
        clock_source_notes, "clk_source",
        "if (clk_source == CLK_SOURCE_HSI)  //CLK_SOURCE_HSI or CLK_SOURCE_LSI or CLK_SOURCE_HSE\n{};"),

    status_query(entry("获得时钟状态"), "FlagStatus CLK_GetFlagStatus(CLK_Flag_TypeDef CLK_FLAG);",
        "参数1:时钟标志", flag_list, "返回值:", reset_set_notes, "flags_tatus", flag_test, "获得时钟标志状态"),

    status_query(entry("获得时钟中断状态"), "ITStatus CLK_GetITStatus(CLK_IT_TypeDef CLK_IT);",
        "参数1:时钟中断标志", interrupt_list, "返回值:", reset_set_notes, "flags_tatus", flag_test, "获得时钟中断标志状态"),

    choice_call(entry("清除时钟中断标志位"),
        "void CLK_ClearITPendingBit(CLK_IT_TypeDef CLK_IT);", "参数1:时钟中断标志", interrupt_list, "返回值: 无")
);

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr EntryChange v23_entries[] = {
    {.function = "CLK_CANConfig", .absent = true},
};
// Under V2.3 the only change is that the CAN clock entry is marked absent. The function string has
// to match the name the entry carries, which for this entry comes from its prototype.
constexpr EditionChanges v23{.entries = v23_entries};

}  // namespace

// The fields are, in order: the panel label, the module name, the finished record table and a
// pointer to the V2.3 changes. flash and i2c spell out the same fields by name.
const Module clk{"时钟管理", "CLK", completed<records>, &v23};

}  // namespace tavrelo::modules
