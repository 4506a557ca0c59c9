// I2C: the inter-IC bus interface; the Chinese texts call it IIC, the
// library's identifiers keep the I2C prefix.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"

#include <span>

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

// Only the first text spells "THigh" with a capital H.
constexpr Choice duty_cycles[] = {
    {"Tlow/THigh = 2", "I2C_DUTYCYCLE_2"},
    {"Tlow/Thigh = 16/9", "I2C_DUTYCYCLE_16_9"},
};
// Parameter 3 of I2C_Init and I2C_FastModeDutyCycleConfig share this list. In V2.3 both of those
// entries rename their duty-cycle parameter to I2C_DutyCycle.
constexpr ChoiceList duty_cycle_list{duty_cycles};

// Parameter 4 of I2C_Init and I2C_AcknowledgeConfig share this list, so both offer the same three
// rows in the same order.
constexpr Choice acknowledges[] = {
    {"没有应答", "I2C_ACK_NONE"},
    {"应答当前字节", "I2C_ACK_CURR"},
    {"应答下一个字节", "I2C_ACK_NEXT"},
};
constexpr ChoiceList acknowledge_list{acknowledges};

// Only parameter 5 of I2C_Init uses this list, and its group label speaks of the slave-mode
// address length.
constexpr Choice address_modes[] = {
    {"7位", "I2C_ADDMODE_7BIT"},
    {"10位", "I2C_ADDMODE_10BIT"},
};
constexpr ChoiceList address_mode_list{address_modes};

// I2C_ITConfig offers these rows in a combinable box, so several interrupts can be picked for one
// call.
constexpr Choice interrupts[] = {
    {"错误中断", "I2C_IT_ERR"},
    {"事件中断", "I2C_IT_EVT"},
    {"缓冲中断", "I2C_IT_BUF"},
};
constexpr ChoiceList interrupt_list{interrupts};

// These are the eleven events for I2C_CheckEvent. Under V2.3, four tokens are renamed by
// v23_renames while keeping their rows, and v23_boxes adds the five rows of v23_events. That
// edition's box therefore lists eleven plus five, sixteen events.
constexpr Choice events[] = {
    {"收到的地址匹配(从模式)", "I2C_EVENT_SLAVE_ADDRESS_MATCHED"},
    {"接收数据寄存器非空(从模式)", "I2C_EVENT_SLAVE_BYTE_RECEIVED"},
    {"发送数据寄存器为空(从模式)", "I2C_EVENT_SLAVE_BYTE_TRANSMITTED"},
    {"应答失败(从模式)", "I2C_EVENT_SLAVE_ACK_FAILURE"},
    {"检测到停止条件(从模式)", "I2C_EVENT_SLAVE_STOP_DETECTED"},
    {"起始条件已发送(主模式)", "I2C_EVENT_MASTER_START_SENT"},
    {"地址发送结束(主模式)", "I2C_EVENT_MASTER_ADDRESS_ACKED"},
    {"接收数据寄存器非空(主模式)", "I2C_EVENT_MASTER_BYTE_RECEIVED"},
    {"发送数据寄存器为空(主模式)", "I2C_EVENT_MASTER_BYTE_TRANSMITTING"},
    {"数据字节发送结束(主模式)", "I2C_EVENT_MASTER_BYTE_TRANSMITTED"},
    {"已经将第一个地址字节发送出去(主模式)", "I2C_EVENT_MASTER_HEADER_ACKED"},
};
constexpr ChoiceList event_list{events};

// This list is parameter 2 of I2C_Send7bitAddress. The address itself is typed into a text field.
constexpr Choice directions[] = {
    {"发送", "I2C_DIRECTION_TX"},
    {"接收", "I2C_DIRECTION_RX"},
};
constexpr ChoiceList direction_list{directions};

// All sixteen flags are offered to I2C_GetFlagStatus. Their indexes matter because
// clearable_flag_list slices this array, so reordering or dropping rows here changes which flags
// the clear panel offers.
constexpr Choice flags[] = {
    {"发送数据寄存器空标志", "I2C_FLAG_TXEMPTY"},
    {"接收数据寄存器非空标志", "I2C_FLAG_RXNOTEMPTY"},
    {"停止条件检测位", "I2C_FLAG_STOPDETECTION"},
    {"10位头序列发送位", "I2C_FLAG_HEADERSENT"},
    {"字节发送结束位", "I2C_FLAG_TRANSFERFINISHED"},
    {"地址已被发送(主模式)/地址匹配(从模式)标志", "I2C_FLAG_ADDRESSSENTMATCHED"},
    {"起始位发送标志", "I2C_FLAG_STARTDETECTION"},
    {"停机(Halt)模式唤醒标志", "I2C_FLAG_WAKEUPFROMHALT"},
    {"上溢/下溢标志", "I2C_FLAG_OVERRUNUNDERRUN"},
    {"应答失败标志", "I2C_FLAG_ACKNOWLEDGEFAILURE"},
    {"仲裁失败(主模式)标志", "I2C_FLAG_ARBITRATIONLOSS"},
    {"总线错误标志", "I2C_FLAG_BUSERROR"},
    {"广播呼叫头序列(从模式)标志", "I2C_FLAG_GENERALCALL"},
    {"发送/接收标志", "I2C_FLAG_TRANSMITTERRECEIVER"},
    {"总线忙标志", "I2C_FLAG_BUSBUSY"},
    {"主/从模式标志", "I2C_FLAG_MASTERSLAVE"},
};
constexpr ChoiceList flag_list{flags};

// Only the flags that software can clear: the stop flag (named a little
// differently on this panel) and the nine rows after it in the flag list.
constexpr Choice clearable_stop_flag[] = {
    {"停止位检测位", "I2C_FLAG_STOPDETECTION"},
};
// subspan(3, 9) takes indexes 3 to 11: I2C_FLAG_HEADERSENT through I2C_FLAG_BUSERROR. It leaves
// out TXEMPTY, RXNOTEMPTY and the four rows from index 12 on. With the stop row in front, the box
// has ten rows. flags must keep at least twelve rows for the slice to stay in range.
constexpr ChoiceList clearable_flag_list{clearable_stop_flag, std::span<const Choice>(flags).subspan(3, 9)};

// These twelve pending bits for I2C_GetITStatus follow the same order as the first twelve rows of
// flags, with ITPENDINGBIT in place of FLAG.
constexpr Choice pending_bits[] = {
    {"发送数据寄存器空", "I2C_ITPENDINGBIT_TXEMPTY"},
    {"接收数据寄存器非空", "I2C_ITPENDINGBIT_RXNOTEMPTY"},
    {"停止位检测", "I2C_ITPENDINGBIT_STOPDETECTION"},
    {"10位头序列发送", "I2C_ITPENDINGBIT_HEADERSENT"},
    {"字节发送结束", "I2C_ITPENDINGBIT_TRANSFERFINISHED"},
    {"地址已被发送(主模式)/地址匹配(从模式)", "I2C_ITPENDINGBIT_ADDRESSSENTMATCHED"},
    {"起始位发送", "I2C_ITPENDINGBIT_STARTDETECTION"},
    {"停机(Halt)模式唤醒", "I2C_ITPENDINGBIT_WAKEUPFROMHALT"},
    {"上溢/下溢", "I2C_ITPENDINGBIT_OVERRUNUNDERRUN"},
    {"应答失败", "I2C_ITPENDINGBIT_ACKNOWLEDGEFAILURE"},
    {"仲裁失败(主模式)", "I2C_ITPENDINGBIT_ARBITRATIONLOSS"},
    {"总线错误", "I2C_ITPENDINGBIT_BUSERROR"},
};
// The clear list below slices this array from index 2, keeping STOPDETECTION through BUSERROR, ten
// rows. The first two rows here must stay the buffer bits for that slice to drop them.
constexpr ChoiceList pending_bit_list{pending_bits};

// The clear panel offers the pending bits without the two buffer bits.
constexpr ChoiceList clearable_pending_bit_list{std::span<const Choice>(pending_bits).subspan(2)};

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    bare_call(entry("恢复IIC相关寄存器到默认值"), "void I2C_DeInit(void);"),

    // Its three number fields start empty, unlike the module's other fields.
    entry("初始化IIC"),
        prototype("void I2C_Init(u32 OutputClockFrequencyHz, u16 OwnAddress,\n"
                  "     I2C_DutyCycle_TypeDef DutyCycle, I2C_Ack_TypeDef Ack,\n"
                  "     I2C_AddMode_TypeDef AddMode, u8 InputClockFrequencyMHz);"),
        description(),
        group("参数1：32位输出时钟频率"), text_field(1005), label("(Hz)"),
        group("参数2：16位自身地址"), text_field(1014),
        group("参数3:占空比(快速模式有效)"), choice(1004, duty_cycle_list),
        group("参数4:应答"), choice(1006, acknowledge_list),
        group("参数5:从模式地址长度"), choice(1007, address_mode_list),
        group("参数6：8位输入时钟频率"), text_field(1015), label("(MHz)"),
        returns(no_return),
        call(),

    new_state_call(entry("启用或关闭IIC"), "void I2C_Cmd(FunctionalState NewState);", off),

    new_state_call(entry("启用或关闭广播呼叫"), "void I2C_GeneralCallCmd(FunctionalState NewState);", off),

    new_state_call(entry("启用或关闭起始位"), "void I2C_GenerateSTART(FunctionalState NewState);", off),

    new_state_call(entry("启用或关闭停止位"), "void I2C_GenerateSTOP(FunctionalState NewState);", off),

    new_state_call(entry("启用或关闭软件复位"), "void I2C_SoftwareResetCmd(FunctionalState NewState);", off),

    new_state_call(entry("启用或关闭时钟延展"), "void I2C_StretchClockCmd(FunctionalState NewState);", off),

    choice_call(entry("启用或禁用I2C的应答和应答位置"),
        "void I2C_AcknowledgeConfig(I2C_Ack_TypeDef Ack);", "参数1: 应答方式", acknowledge_list),

    choice_call(entry("配置快速模式下的占空比"),
        "void I2C_FastModeDutyCycleConfig(I2C_DutyCycle_TypeDef DutyCycle);", "参数1: 占空比", duty_cycle_list),

    choice_new_state_call(entry("中断配置"),
        "void I2C_ITConfig(I2C_IT_TypeDef ITName, FunctionalState NewState);", "参数1: 中断名",
        choice(1004, interrupt_list, combinable), on),

    status_query(entry("检测指定事件状态"),
        "ErrorStatus I2C_CheckEvent(I2C_Event_TypeDef I2C_Event);", "参数1: 事件", event_list, status_return,
        "status", "//ERROR 错误\n//SUCCESS 完成"),

    value_read(entry("接收数据"), "u8 I2C_ReceiveData(void);", "返回值：8位收到的数据", "data"),

    two_control_call(entry("发送7位地址"),
        "void I2C_Send7bitAddress(\n     u8 Address, I2C_Direction_TypeDef Direction);", "参数1:8位地址",
        text_field(1005, "0x00"), "参数2:方向", choice(1004, direction_list)),

    field_call(entry("发送数据"), "void I2C_SendData(u8 Data);", "参数1：8位数值",
        text_field(1005, "0x00")),

    // The flag query's comment heading has a full-width colon, the
    // interrupt query's an ASCII one.
    status_query(entry("获取指定的标志状态"), "FlagStatus I2C_GetFlagStatus(I2C_Flag_TypeDef Flag);",
        "参数1:标志", flag_list, set_status_return, "flag_status", reset_set_comment),

    choice_call(entry("清除指定标志"), "void I2C_ClearFlag(I2C_Flag_TypeDef Flag);", "参数1: 标志",
        choice(1004, clearable_flag_list, combinable)),

    status_query(entry("获取指定的中断状态"),
        "ITStatus I2C_GetITStatus(I2C_ITPendingBit_TypeDef ITPendingBit);", "参数1: 中断源", pending_bit_list,
        interrupt_status_return, "it_status", reset_set_comment_ascii),

    choice_call(entry("清除指定的中断标志"),
        "void I2C_ClearITPendingBit(I2C_ITPendingBit_TypeDef ITPendingBit);", "参数1: 中断标志",
        choice(1004, clearable_pending_bit_list, combinable))
);

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

// V2.3 tells the address-matched events apart by direction: the renamed item
// takes one direction, the other is added.
constexpr TokenRename v23_renames[] = {
    {"I2C_EVENT_SLAVE_ADDRESS_MATCHED", "I2C_EVENT_SLAVE_RECEIVER_ADDRESS_MATCHED", "收到的地址匹配(从接收模式)"},
    {"I2C_EVENT_MASTER_START_SENT", "I2C_EVENT_MASTER_MODE_SELECT"},
    {"I2C_EVENT_MASTER_ADDRESS_ACKED", "I2C_EVENT_MASTER_TRANSMITTER_MODE_SELECTED", "地址发送结束(主发送模式)"},
    {"I2C_EVENT_MASTER_HEADER_ACKED", "I2C_EVENT_MASTER_MODE_ADDRESS10"},
};
// Under V2.3 these rows are added to the I2C_CheckEvent box through v23_boxes. The last two tokens
// are OR expressions of an event and I2C_FLAG_GENERALCALL, so the text written into the call is an
// expression rather than a single identifier.
constexpr Choice v23_events[] = {
    {"收到的地址匹配(从发送模式)", "I2C_EVENT_SLAVE_TRANSMITTER_ADDRESS_MATCHED"},
    {"地址发送结束(主接收模式)", "I2C_EVENT_MASTER_RECEIVER_MODE_SELECTED"},
    {"收到广播呼叫地址(从模式)", "I2C_EVENT_SLAVE_GENERALCALLADDRESS_MATCHED"},
    {"接收数据寄存器非空,广播呼叫(从模式)", "I2C_EVENT_SLAVE_BYTE_RECEIVED | I2C_FLAG_GENERALCALL"},
    {"发送数据寄存器为空,广播呼叫(从模式)", "I2C_EVENT_SLAVE_BYTE_TRANSMITTED | I2C_FLAG_GENERALCALL"},
};
// V2.3 clears only the SR2 flags; the SR1 ones clear by reading the registers.
constexpr std::string_view v23_sr1_flags[] = {
    "I2C_FLAG_STOPDETECTION", "I2C_FLAG_HEADERSENT", "I2C_FLAG_TRANSFERFINISHED",
    "I2C_FLAG_ADDRESSSENTMATCHED", "I2C_FLAG_STARTDETECTION",
};
// This list is withdrawn from the I2C_ClearITPendingBit box in V2.3 and mirrors v23_sr1_flags name
// for name. Of that box's ten rows, the five left are WAKEUPFROMHALT through BUSERROR, and the
// same five flags remain in the I2C_ClearFlag box.
constexpr std::string_view v23_sr1_pending_bits[] = {
    "I2C_ITPENDINGBIT_STOPDETECTION", "I2C_ITPENDINGBIT_HEADERSENT", "I2C_ITPENDINGBIT_TRANSFERFINISHED",
    "I2C_ITPENDINGBIT_ADDRESSSENTMATCHED", "I2C_ITPENDINGBIT_STARTDETECTION",
};
// Each change names its entry by function and the control it edits. The control number has to be
// the one the entry's box was built with, as the two clear entries show with choice(1004, ...).
constexpr BoxChange v23_boxes[] = {
    {.function = "I2C_CheckEvent", .control = 1004, .added = v23_events},
    {.function = "I2C_ClearFlag", .control = 1004, .withdrawn = v23_sr1_flags},
    {.function = "I2C_ClearITPendingBit", .control = 1004, .withdrawn = v23_sr1_pending_bits},
};
// Only V2.3 has it; it follows the module's own entries.
constexpr auto v23_records = value_read(entry("读取最近一次事件"),
    "I2C_Event_TypeDef I2C_GetLastEvent(void);", "返回值：最近一次事件", "event", "", "读取最近一次IIC事件");
// Parameters V2.3 names otherwise.
constexpr EntryChange v23_entries[] = {
    {.function = "I2C_Init",
     .parameter_names = "OutputClockFrequencyHz, OwnAddress, I2C_DutyCycle, Ack, AddMode, InputClockFrequencyMHz"},
    {.function = "I2C_FastModeDutyCycleConfig", .parameter_names = "I2C_DutyCycle"},
    {.function = "I2C_ITConfig", .parameter_names = "I2C_IT, NewState"},
    {.function = "I2C_GetFlagStatus", .parameter_names = "I2C_Flag"},
    {.function = "I2C_ClearFlag", .parameter_names = "I2C_FLAG"},
    {.function = "I2C_GetITStatus", .parameter_names = "I2C_ITPendingBit"},
    {.function = "I2C_ClearITPendingBit", .parameter_names = "I2C_ITPendingBit"},
};
// This gathers all four kinds of V2.3 change for the module: token renames, box additions and
// withdrawals, parameter renames, and the added I2C_GetLastEvent entry. In the parameter renames,
// I2C_ClearFlag takes I2C_FLAG while I2C_GetFlagStatus takes I2C_Flag, and each is kept as
// written.
constexpr EditionChanges v23{.renames = v23_renames, .boxes = v23_boxes, .entries = v23_entries,
                            .added = completed<v23_records>};

}  // namespace

// These are the same four fields in designated form, and the V2.3 pointer carries the changes
// above.
const Module i2c{.label = "芯片间总线接口(IIC)", .name = "I2C", .records = completed<records>, .v23 = &v23};

}  // namespace tavrelo::modules
