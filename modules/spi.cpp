// SPI: the serial peripheral interface; initialisation, data, hardware CRC,
// the bidirectional line, flags and interrupts.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr Choice first_bits[] = {
    {"先发送MSB", "SPI_FIRSTBIT_MSB"},
    {"先发送LSB", "SPI_FIRSTBIT_LSB"},
};
// Box 1004 of SPI_Init, under the first group (frame format). MSB first is the first row.
constexpr ChoiceList first_bit_list{first_bits};

// Eight rows, each text naming the divisor of fMASTER that its token selects, doubling from 2 to
// 256.
constexpr Choice baud_rate_prescalers[] = {
    {"fMASTER/2", "SPI_BAUDRATEPRESCALER_2"},
    {"fMASTER/4", "SPI_BAUDRATEPRESCALER_4"},
    {"fMASTER/8", "SPI_BAUDRATEPRESCALER_8"},
    {"fMASTER/16", "SPI_BAUDRATEPRESCALER_16"},
    {"fMASTER/32", "SPI_BAUDRATEPRESCALER_32"},
    {"fMASTER/64", "SPI_BAUDRATEPRESCALER_64"},
    {"fMASTER/128", "SPI_BAUDRATEPRESCALER_128"},
    {"fMASTER/256", "SPI_BAUDRATEPRESCALER_256"},
};
// Box 1005 of SPI_Init, the baud rate group.
constexpr ChoiceList baud_rate_list{baud_rate_prescalers};

// Master comes first, then slave.
constexpr Choice modes[] = {
    {"主模式", "SPI_MODE_MASTER"},
    {"从模式", "SPI_MODE_SLAVE"},
};
// Box 1006 of SPI_Init.
constexpr ChoiceList mode_list{modes};

// SCK idle low is the first row, idle high the second.
constexpr Choice clock_polarities[] = {
    {"空闲状态时SCK保持低电平", "SPI_CLOCKPOLARITY_LOW"},
    {"空闲状态时SCK保持高电平", "SPI_CLOCKPOLARITY_HIGH"},
};
// Box 1007 of SPI_Init, the clock polarity group.
constexpr ChoiceList clock_polarity_list{clock_polarities};

// The first row samples on the first edge, the second row on the second edge.
constexpr Choice clock_phases[] = {
    {"数据采样从第一个时钟边沿开始", "SPI_CLOCKPHASE_1EDGE"},
    {"数据采样从第二个时钟边沿开始", "SPI_CLOCKPHASE_2EDGE"},
};
// Box 1008 of SPI_Init, the clock phase group.
constexpr ChoiceList clock_phase_list{clock_phases};

// Each text names the line setup its token selects: two lines full duplex or
// receive only, one bidirectional line receiving or sending.
constexpr Choice data_directions[] = {
    {"双线单向数据模式", "SPI_DATADIRECTION_2LINES_FULLDUPLEX"},
    {"双线单向只接收模式", "SPI_DATADIRECTION_2LINES_RXONLY"},
    {"单线双向只接收模式", "SPI_DATADIRECTION_1LINE_RX"},
    {"单线双向只发送模式", "SPI_DATADIRECTION_1LINE_TX"},
};
// Box 1009 of SPI_Init. The SPI_BiDirectionalLineConfig panel has its own two-row direction_list.
constexpr ChoiceList data_direction_list{data_directions};

// SPI_NSS_SOFT is software slave management switched on.
constexpr Choice slave_managements[] = {
    {"使能软件从设备管理", "SPI_NSS_SOFT"},
    {"禁止软件从设备管理", "SPI_NSS_HARD"},
};
// Box 1010 of SPI_Init. The eighth group, the CRC polynomial, is text field 1014 rather than a
// box.
constexpr ChoiceList slave_management_list{slave_managements};

// Seven interrupts for SPI_ITConfig, including the combined SPI_IT_ERR. V2.3 withdraws OVR, MODF
// and CRCERR from this box by token, which leaves four: WKUP, TXE, RXNE and ERR.
constexpr Choice interrupts[] = {
    {"唤醒中断", "SPI_IT_WKUP"},
    {"溢出中断", "SPI_IT_OVR"},
    {"模式错误中断", "SPI_IT_MODF"},
    {"CRC错误中断", "SPI_IT_CRCERR"},
    {"发送缓冲区空中断", "SPI_IT_TXE"},
    {"接收缓冲区不为空中断", "SPI_IT_RXNE"},
    {"错误中断", "SPI_IT_ERR"},
};
// Used only by box 1004 of SPI_ITConfig.
constexpr ChoiceList interrupt_list{interrupts};

// Receive is the first row and transmit the second. It is the only choice for SPI_GetCRC.
constexpr Choice crcs[] = {
    {"接收", "SPI_CRC_RX"},
    {"发送", "SPI_CRC_TX"},
};
// The parameter list of the SPI_GetCRC status query.
constexpr ChoiceList crc_list{crcs};

// The two directions of the bidirectional line, receive first.
constexpr Choice directions[] = {
    {"接收模式", "SPI_DIRECTION_RX"},
    {"发送模式", "SPI_DIRECTION_TX"},
};
// The only box of SPI_BiDirectionalLineConfig.
constexpr ChoiceList direction_list{directions};

// All seven flags can be read, including BSY, TXE and RXNE, which the clear panel does not offer.
constexpr Choice flags[] = {
    {"忙标志", "SPI_FLAG_BSY"},
    {"溢出标志", "SPI_FLAG_OVR"},
    {"模式错误标志", "SPI_FLAG_MODF"},
    {"CRC错误标志", "SPI_FLAG_CRCERR"},
    {"唤醒标志", "SPI_FLAG_WKUP"},
    {"发送缓冲区空", "SPI_FLAG_TXE"},
    {"接收缓冲区非空", "SPI_FLAG_RXNE"},
};
// Used only by SPI_GetFlagStatus.
constexpr ChoiceList flag_list{flags};

// Two of the seven flags, with the same texts and tokens they have in flags, in the same relative
// order.
constexpr Choice clearable_flags[] = {
    {"CRC错误标志", "SPI_FLAG_CRCERR"},
    {"唤醒标志", "SPI_FLAG_WKUP"},
};
// Used only by SPI_ClearFlag.
constexpr ChoiceList clearable_flag_list{clearable_flags};

// The status panel's own order, without the combined error interrupt.
constexpr Choice interrupt_statuses[] = {
    {"CRC错误中断", "SPI_IT_CRCERR"},
    {"唤醒中断", "SPI_IT_WKUP"},
    {"溢出中断", "SPI_IT_OVR"},
    {"模式错误中断", "SPI_IT_MODF"},
    {"接收缓冲区不为空中断", "SPI_IT_RXNE"},
    {"发送缓冲区空中断", "SPI_IT_TXE"},
};
// The parameter list of SPI_GetITStatus. Its tokens are the six of interrupt_list other than
// SPI_IT_ERR, with CRCERR moved to the front and RXNE before TXE.
constexpr ChoiceList interrupt_status_list{interrupt_statuses};

// The same two tokens that clearable_flags offers, but as interrupt pending bits, with texts
// ending in 中断标志.
constexpr Choice pending_bits[] = {
    {"CRC错误中断标志", "SPI_IT_CRCERR"},
    {"唤醒中断标志", "SPI_IT_WKUP"},
};
// Used only by SPI_ClearITPendingBit.
constexpr ChoiceList pending_bit_list{pending_bits};

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    bare_call(entry("恢复SPI相关寄存器到默认值"), "void SPI_DeInit(void);"),

    // Eight groups; after the first, the captions carry only the number.
    entry("初始化SPI"),
        prototype("void SPI_Init(SPI_FirstBit_TypeDef FirstBit,\n"
                  "     SPI_BaudRatePrescaler_TypeDef BaudRatePrescaler,\n"
                  "     SPI_Mode_TypeDef Mode, SPI_ClockPolarity_TypeDef ClockPolarity,\n"
                  "     SPI_ClockPhase_TypeDef ClockPhase, SPI_DataDirection_TypeDef Data_Direction,\n"
                  "     SPI_NSS_TypeDef Slave_Management, u8 CRCPolynomial);"),
        description(),
        group("参数1:帧格式"), choice(1004, first_bit_list),
        group("2:波特率分频值"), choice(1005, baud_rate_list),
        group("3:模式"), choice(1006, mode_list),
        group("4:时钟极性"), choice(1007, clock_polarity_list),
        group("5:时钟相位"), choice(1008, clock_phase_list),
        group("6:数据方向"), choice(1009, data_direction_list),
        group("7:从设备管理"), choice(1010, slave_management_list),
        group("8:CRC多项式"), text_field(1014, "0x00"),
        returns(no_return),
        call(),

    // Its template number is out of the module's sequence (TIM1 has 274).
    switch_call(entry("启用或关闭SPI"), "void SPI_Cmd(FunctionalState NewState);",
        param1_state, on_off(off), no_return_ascii),

    two_control_call(entry("中断配置"), "void SPI_ITConfig(SPI_IT_TypeDef SPI_IT, FunctionalState NewState);",
        "参数1: 中断名", choice(1004, interrupt_list), "参数2: 状态", on_off(on)),

    field_call(entry("发送数据"), "void SPI_SendData(u8 Data);", "参数1：8位数值",
        text_field(1005, "0x00")),

    value_read(entry("接收数据"), "u8 SPI_ReceiveData(void);", "返回值：8位无符号数值", "u8_data", "", "接收一个数据"),

    // The internal slave select: "主模式" sets it (ENABLE), "从模式" clears it.
    switch_call(entry("内部从设备选择"), "void SPI_NSSInternalSoftwareCmd(FunctionalState NSS_NewState);", "参数1: 状态",
        on_off(off, "主模式", "从模式")),

    bare_call(entry("发送CRC值"), "void SPI_TransmitCRC(void);"),

    switch_call(entry("启用或关闭硬件CRC计算"),
        "void SPI_CalculateCRCCmd(FunctionalState NewState);", "参数1: 状态", on_off(off)),

    status_query(entry("获得发送或接收的CRC值"),
        "u8 SPI_GetCRC(SPI_CRC_TypeDef SPI_CRC);", "参数1: 接收/发送", crc_list, "返回值：8位无符号值", "u8_crc"),

    bare_call(entry("复位SPI_RXCRCR、SPI_TXCRCR寄存器"), "void SPI_ResetCRC(void);"),

    value_read(entry("获得CRC多项式寄存器的值"), "u8 SPI_GetCRCPolynomial(void);", "返回值：8位无符号值", "u8_value"),

    choice_call(entry("选择在双向模式下的数据传输方向"), "void SPI_BiDirectionalLineConfig(\n"
        "     SPI_Direction_TypeDef SPI_Direction);", "参数1: 数据传输方向", direction_list),

    status_query(entry("获得指定标志位的置位状态"),
        "FlagStatus SPI_GetFlagStatus(SPI_Flag_TypeDef SPI_FLAG);", "参数1: 标志", flag_list, set_status_return,
        "fs", fs_comment),

    choice_call(entry("清除指定标志"),
        "void SPI_ClearFlag(SPI_Flag_TypeDef SPI_FLAG);", "参数1: 标志", clearable_flag_list),

    status_query(entry("获得指定的中断状态"), "ITStatus SPI_GetITStatus(SPI_IT_TypeDef SPI_IT);",
        "参数1: 中断", interrupt_status_list, interrupt_status_return, "its", its_comment),

    choice_call(entry("清除指定中断标志位"),
        "void SPI_ClearITPendingBit(SPI_IT_TypeDef SPI_IT);", "参数1: 中断", pending_bit_list)
);

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

// V2.3 switches only the interrupts that have an enable bit.
constexpr std::string_view v23_status_only[] = {"SPI_IT_OVR", "SPI_IT_MODF", "SPI_IT_CRCERR"};
// Withdrawal works by token, so each string in v23_status_only must match a token of
// interrupt_list exactly. Otherwise the row stays in the V2.3 box.
constexpr BoxChange v23_boxes[] = {
    {.function = "SPI_ITConfig", .control = 1004, .withdrawn = v23_status_only},
};
// Parameters V2.3 names otherwise.
constexpr EntryChange v23_entries[] = {
    {.function = "SPI_NSSInternalSoftwareCmd", .parameter_names = "NewState"},
};
// The entry change gives SPI_NSSInternalSoftwareCmd the parameter name NewState, where the
// prototype above names it NSS_NewState.
constexpr EditionChanges v23{.boxes = v23_boxes, .entries = v23_entries};

}  // namespace

// The same four fields that itc fills positionally, here given by designated initializers.
const Module spi{.label = "串行外设接口(SPI)", .name = "SPI", .records = completed<records>, .v23 = &v23};

}  // namespace tavrelo::modules
