// CAN: set-up and filters, sending and receiving messages, modes and power,
// register pages, error codes, flags and interrupts of the CAN controller.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/shared_texts.h"

namespace tavrelo::modules {
namespace {

// ---- lists ------------------------------------------------------------------

constexpr Choice master_controls[] = {
    {"关闭所有主控制选项", "CAN_MasterCtrl_AllDisabled"},
    {"开启所有主控制选项", "CAN_MasterCtrl_AllEnabled"},
    {"开启时间触发通信模式", "CAN_MasterCtrl_TimeTriggerCOMMode"},
    {"开启自动离线管理", "CAN_MasterCtrl_AutoBusOffManagement"},
    {"开启自动唤醒模式", "CAN_MasterCtrl_AutoWakeUpMode"},
    {"禁止报文自动重传", "CAN_MasterCtrl_NoAutoReTx"},
    {"接收FIFO锁定模式", "CAN_MasterCtrl_RxFifoLockedMode"},
    {"发送FIFO优先级", "CAN_MasterCtrl_TxFifoPriority"},
};
// Feeds the first box of the CAN_Init panel, which is marked combinable. The rows already carry
// the whole CAN_MasterCtrl_ token, so this list is built without the module prefix that the ADC
// lists add.
constexpr ChoiceList master_control_list{master_controls};

// The four bus modes for CAN_Init's second box. Silent and loop-back come as separate rows,
// including one row for both together, and the box that uses them is not marked combinable.
constexpr Choice modes[] = {
    {"正常模式", "CAN_Mode_Normal"},
    {"环回模式", "CAN_Mode_LoopBack"},
    {"静默模式", "CAN_Mode_Silent"},
    {"静默环回组合模式", "CAN_Mode_Silent_LoopBack"},
};
// Used only by box 1005 of the initialisation panel. CAN_OperatingModeRequest takes its own list,
// operating_mode_list.
constexpr ChoiceList mode_list{modes};

// "1 个时间量", ... written as CAN_SynJumpWidth_1TimeQuantum, ...
constexpr ChoiceList jump_width_list{NumberRule{.count = 4, .first = 1, .display_suffix = " 个时间量",
                                                .token_prefix = "CAN_SynJumpWidth_", .token_suffix = "TimeQuantum"}};
// With .first = 1 the rule counts from one, so its 16 rows run from "1 个时间量" to "16 个时间量". The
// last row is written as CAN_BitSeg1_16TimeQuantum, and no row stands for zero quanta.
constexpr ChoiceList segment1_list{NumberRule{.count = 16, .first = 1, .display_suffix = " 个时间量",
                                              .token_prefix = "CAN_BitSeg1_", .token_suffix = "TimeQuantum"}};
// The same rule as segment 1 with 8 rows, 1 to 8 quanta. The last row is written as
// CAN_BitSeg2_8TimeQuantum.
constexpr ChoiceList segment2_list{NumberRule{.count = 8, .first = 1, .display_suffix = " 个时间量",
                                              .token_prefix = "CAN_BitSeg2_", .token_suffix = "TimeQuantum"}};

// The initialisation panel spells the master clock "fMaster", the clock
// selection panel "fMASTER".
constexpr Choice init_clock_sources[] = {
    {"fMaster", "CAN_ClockSource_Internal"},
    {"外部振荡器", "CAN_ClockSource_External"},
};
// Used only by box 1009 of the initialisation panel. The library V2.3 changes below drop that box
// for that edition.
constexpr ChoiceList init_clock_source_list{init_clock_sources};
// Same two tokens as init_clock_sources, so both spellings lead to the same identifier. Only the
// display text of the first row differs.
constexpr Choice clock_sources[] = {
    {"fMASTER", "CAN_ClockSource_Internal"},
    {"外部振荡器", "CAN_ClockSource_External"},
};
constexpr ChoiceList clock_source_list{clock_sources};

// " 0" to " 5", each digit behind one blank.
constexpr ChoiceList filter_number_list{
    NumberRule{.count = 6, .display_prefix = " ", .token_prefix = "CAN_FilterNumber_"}};

// The filter's activation box lists 关闭 before 开启. Its tokens are the plain DISABLE and ENABLE that
// the FunctionalState parameter takes, not a CAN-specific pair.
constexpr Choice filter_states[] = {
    {"关闭", "DISABLE"},
    {"开启", "ENABLE"},
};
// Unlike the other lists here, its tokens carry no CAN_ prefix.
constexpr ChoiceList filter_state_list{filter_states};

// Two pure modes and two mixed ones. The mixed rows name which part comes first, ID/mask or ID
// list, and each maps to its own CAN_FilterMode_ token.
constexpr Choice filter_modes[] = {
    {"ID/掩码", "CAN_FilterMode_IdMask"},
    {"ID/掩码优先其次ID列表", "CAN_FilterMode_IdMask_IdList"},
    {"ID列表优先其次ID/掩码", "CAN_FilterMode_IdList_IdMask"},
    {"ID列表模式", "CAN_FilterMode_IdList"},
};
constexpr ChoiceList filter_mode_list{filter_modes};

// Four widths for the filter, from 8 to 32 bits, including the mixed 16/8-bit row.
constexpr Choice filter_scales[] = {
    {"8位", "CAN_FilterScale_8Bit"},
    {"16/8位", "CAN_FilterScale_16_8Bit"},
    {"16位", "CAN_FilterScale_16Bit"},
    {"32位", "CAN_FilterScale_32Bit"},
};
constexpr ChoiceList filter_scale_list{filter_scales};

// Three interrupt lists: configuring, reading and clearing word them
// differently, and the pending-message interrupt cannot be cleared.
constexpr Choice interrupts[] = {
    {"发送邮箱空中断", "CAN_IT_TME"},
    {"FIFO消息挂号中断", "CAN_IT_FMP"},
    {"FIFO满中断", "CAN_IT_FF"},
    {"FIFO溢出中断", "CAN_IT_FOV"},
    {"睡眠唤醒中断", "CAN_IT_WKU"},
    {"出错中断", "CAN_IT_ERR"},
    {"错误警告中断", "CAN_IT_EWG"},
    {"错误被动中断", "CAN_IT_EPV"},
    {"离线中断", "CAN_IT_BOF"},
    {"上次错误代码中断", "CAN_IT_LEC"},
};
// The configuration wording, used by CAN_ITConfig's box 1004. That box is marked combinable,
// unlike the status and clearing boxes.
constexpr ChoiceList interrupt_list{interrupts};

// Same ten tokens in the same order as interrupts. Only some display texts differ: 挂起 for 挂号, 唤醒
// for 睡眠唤醒, 错误 for 出错 and 被动错误 for 错误被动.
constexpr Choice interrupt_statuses[] = {
    {"发送邮箱空中断", "CAN_IT_TME"},
    {"FIFO消息挂起中断", "CAN_IT_FMP"},
    {"FIFO满中断", "CAN_IT_FF"},
    {"FIFO溢出中断", "CAN_IT_FOV"},
    {"唤醒中断", "CAN_IT_WKU"},
    {"错误中断", "CAN_IT_ERR"},
    {"错误警告中断", "CAN_IT_EWG"},
    {"被动错误中断", "CAN_IT_EPV"},
    {"离线中断", "CAN_IT_BOF"},
    {"上次错误代码中断", "CAN_IT_LEC"},
};
// Read by the CAN_GetITStatus entry.
constexpr ChoiceList interrupt_status_list{interrupt_statuses};

// The status list less its CAN_IT_FMP row, leaving nine rows. All other texts, tokens and their
// order match interrupt_statuses.
constexpr Choice clearable_interrupts[] = {
    {"发送邮箱空中断", "CAN_IT_TME"},
    {"FIFO满中断", "CAN_IT_FF"},
    {"FIFO溢出中断", "CAN_IT_FOV"},
    {"唤醒中断", "CAN_IT_WKU"},
    {"错误中断", "CAN_IT_ERR"},
    {"错误警告中断", "CAN_IT_EWG"},
    {"被动错误中断", "CAN_IT_EPV"},
    {"离线中断", "CAN_IT_BOF"},
    {"上次错误代码中断", "CAN_IT_LEC"},
};
// Used only by CAN_ClearITPendingBit.
constexpr ChoiceList clearable_interrupt_list{clearable_interrupts};

// Eleven flags read by CAN_GetFlagStatus: the three request-complete flags, one per transmit
// mailbox, then the FIFO, wakeup, error and bus-off flags.
constexpr Choice flags[] = {
    {"请求邮箱0标志", "CAN_FLAG_RQCP0"},
    {"请求邮箱1标志", "CAN_FLAG_RQCP1"},
    {"请求邮箱2标志", "CAN_FLAG_RQCP2"},
    {"FIFO消息挂起标志", "CAN_FLAG_FMP"},
    {"FIFO满标志", "CAN_FLAG_FF"},
    {"FIFO溢出标志", "CAN_FLAG_FOV"},
    {"唤醒标志", "CAN_FLAG_WKU"},
    {"错误警告标志", "CAN_FLAG_EWG"},
    {"被动错误标志", "CAN_FLAG_EPV"},
    {"离线标志", "CAN_FLAG_BOF"},
    {"上次错误标志", "CAN_FLAG_LEC"},
};
// The library V2.3 changes rename the flag type that CAN_GetFlagStatus takes with this list.
constexpr ChoiceList flag_list{flags};

// The flags list less four rows, leaving seven: CAN_FLAG_FMP, CAN_FLAG_EWG, CAN_FLAG_EPV and
// CAN_FLAG_BOF are left out. The remaining rows keep their order and texts.
constexpr Choice clearable_flags[] = {
    {"请求邮箱0标志", "CAN_FLAG_RQCP0"},
    {"请求邮箱1标志", "CAN_FLAG_RQCP1"},
    {"请求邮箱2标志", "CAN_FLAG_RQCP2"},
    {"FIFO满标志", "CAN_FLAG_FF"},
    {"FIFO溢出标志", "CAN_FLAG_FOV"},
    {"唤醒标志", "CAN_FLAG_WKU"},
    {"上次错误标志", "CAN_FLAG_LEC"},
};
// Used only by CAN_ClearFlag. V2.3 renames that entry's parameter to CAN_Flag.
constexpr ChoiceList clearable_flag_list{clearable_flags};

// The controller's operating modes: initialisation, normal and sleep. They are distinct from the
// bus test modes in modes, though both lists show a row titled 正常模式.
constexpr Choice operating_modes[] = {
    {"初始化模式", "CAN_OperatingMode_Initialization"},
    {"正常模式", "CAN_OperatingMode_Normal"},
    {"休眠模式", "CAN_OperatingMode_Sleep"},
};
// Feeds CAN_OperatingModeRequest. That entry shows its answer as mode_status with the Failed and
// Success tokens.
constexpr ChoiceList operating_mode_list{operating_modes};

// The three transmit mailboxes' pages, then the filter, set-up and FIFO pages.
constexpr Choice other_pages[] = {
    {"接收过滤器0,1", "CAN_Page_Filter01"},
    {"接收过滤器2,3", "CAN_Page_Filter23"},
    {"接收过滤器4,5", "CAN_Page_Filter45"},
    {"设置/诊断", "CAN_Page_Config"},
    {"接收FIFO", "CAN_Page_RxFifo"},
};
// Eight rows. The rule first gives "发送邮箱 0" to "发送邮箱 2", written as CAN_Page_TxMailBox0 to
// CAN_Page_TxMailBox2. Then come the five rows of other_pages, in the same order as the comment
// that CAN_GetSelectedPage writes.
constexpr ChoiceList page_list{
    NumberRule{.count = 3, .display_prefix = "发送邮箱 ", .token_prefix = "CAN_Page_TxMailBox"}, other_pages};

// CAN_Transmit's second box. The same two tokens are listed in the comment of CAN_GetReceivedIDE.
constexpr Choice identifier_types[] = {
    {"标准标识符", "CAN_Id_Standard"},
    {"扩展标识符", "CAN_Id_Extended"},
};
constexpr ChoiceList identifier_type_list{identifier_types};

// CAN_Transmit's third box: a data frame or a remote frame. CAN_GetReceivedRTR's comment lists the
// same two tokens.
constexpr Choice frame_types[] = {
    {"数据帧", "CAN_RTR_Data"},
    {"远程帧", "CAN_RTR_Remote"},
};
// Box 1005 of the transmit panel. Box 1006, the data length, follows it.
constexpr ChoiceList frame_type_list{frame_types};

// A data frame carries 0 to 8 bytes: shown in decimal, written "0x00" to
// "0x08". Every length has a single hexadecimal digit, so "0x0" leads it.
constexpr ChoiceList data_length_list{NumberRule{.count = 9, .token_prefix = "0x0"}};

// Three rows shown as "发送邮箱 0" to "发送邮箱 2" and written as CAN_TransmitMailBox_0 to
// CAN_TransmitMailBox_2. CAN_TransmitStatus and CAN_CancelTransmit share it.
constexpr ChoiceList mailbox_list{
    NumberRule{.count = 3, .display_prefix = "发送邮箱 ", .token_prefix = "CAN_TransmitMailBox_"}};

// The index of one of the 8 received bytes, written as shown.
constexpr ChoiceList data_index_list{
    NumberRule{.count = 8, .radix = Radix::hex, .width = 2, .display_prefix = "0x", .token_is_display = true}};

// Mailboxes are numbered from 1 in the comments, from 0 in the identifiers.
constexpr const char* transmit_status_lines =
    "//返回值:\n"
    "//CAN_TxStatus_Failed  发送失败\n"
    "//CAN_TxStatus_Ok  发送完成\n"
    "//CAN_TxStatus_Pending  发送挂起\n"
    "//CAN_TxStatus_NoMailBox  CAN总线单元未提供空邮箱\n"
    "//CAN_TxStatus_MailBoxEmpty  邮箱为空\n"
    "//CAN_TxStatus_MailBox0Ok  邮箱 1 发送完成\n"
    "//CAN_TxStatus_MailBox1Ok  邮箱 2 发送完成\n"
    "//CAN_TxStatus_MailBox2Ok  邮箱 3 发送完成";

// ---- entries, in tree order ------------------------------------------------

constexpr auto records = module_table(
    bare_call(entry("恢复 CAN 寄存器到默认值"), "void CAN_DeInit(void);"),

    entry("初始化 CAN"),
        prototype("CAN_InitStatus_TypeDef CAN_Init(\n"
                  "     CAN_MasterCtrl_TypeDef CAN_MasterCtrl,\n"
                  "     CAN_Mode_TypeDef CAN_Mode,\n"
                  "     CAN_SynJumpWidth_TypeDef CAN_SynJumpWidth,\n"
                  "     CAN_BitSeg1_TypeDef CAN_BitSeg1,\n"
                  "     CAN_BitSeg2_TypeDef CAN_BitSeg2,\n"
                  "     CAN_ClockSource_TypeDef CAN_ClockSource,\n"
                  "     u8 CAN_Prescaler);"),
        description("初始化CAN"),
        group("参数1：时间触发模式"), choice(1004, master_control_list, combinable),
        group("参数2：模式"), choice(1005, mode_list),
        group("参数3：重新同步跳跃宽度"), choice(1006, jump_width_list),
        group("参数4：时间段1占用时间单元"), choice(1007, segment1_list),
        group("参数5：时间段2占用时间单元"), choice(1008, segment2_list),
        group("参数6：时间源"), choice(1009, init_clock_source_list),
        group("参数7: 分频值"), text_field(1014, "0x??"),
        returns("返回值：初始化成功返回CAN_InitStatus_Success\n"
                "否则返回CAN_InitStatus_Failed"),
        assigned_call("can_init_status",
                   "if (can_init_status == CAN_InitStatus_Success) //CAN_InitStatus_Success or CAN_InitStatus_Failed\n"
                   "{};"),

    // Eight identifier and mask bytes, each in its own group; there is no field
    // 1018.
    entry("初始化 CAN 过滤器"),
        prototype("void CAN_FilterInit(\n"
                  "     CAN_FilterNumber_TypeDef CAN_FilterNumber,\n"
                  "     FunctionalState CAN_FilterActivation,\n"
                  "     CAN_FilterMode_TypeDef CAN_FilterMode,\n"
                  "     CAN_FilterScale_TypeDef CAN_FilterScale,\n"
                  "     u8 CAN_FilterID1,\n"
                  "     u8 CAN_FilterID2,\n"
                  "     u8 CAN_FilterID3,\n"
                  "     u8 CAN_FilterID4,\n"
                  "     u8 CAN_FilterIDMask1,\n"
                  "     u8 CAN_FilterIDMask2,\n"
                  "     u8 CAN_FilterIDMask3,\n"
                  "     u8 CAN_FilterIDMask4);"),
        description("初始化CAN过滤器"),
        group("参数1：过滤器编号"), choice(1004, filter_number_list),
        group("参数2：状态"), choice(1005, filter_state_list),
        group("参数3：过滤模式"), choice(1006, filter_mode_list),
        group("参数4：过滤器位宽设置"), choice(1007, filter_scale_list),
        group("5:ID1"), text_field(1014, "0x??"),
        group("6:ID2"), text_field(1015, "0x??"),
        group("7:ID3"), text_field(1016, "0x??"),
        group("8:ID4"), text_field(1017, "0x??"),
        group("9:掩码1"), text_field(1019, "0x??"),
        group("10:掩码2"), text_field(1020, "0x??"),
        group("11:掩码3"), text_field(1021, "0x??"),
        group("12:掩码4"), text_field(1022, "0x??"),
        returns(no_return),
        call(),

    choice_new_state_call(entry("启用或关闭指定的CAN中断源"),
        "void CAN_ITConfig(CAN_IT_TypeDef CAN_IT, FunctionalState NewState);", "参数1: 中断源",
        choice(1004, interrupt_list, combinable), off, "开启或关闭指定的CAN中断源"),

    // The library's own enable/disable pair, not ENABLE/DISABLE.
    switch_call(entry("启用或关闭的ST7的CAN兼容性"),
        "void CAN_ST7CompatibilityCmd(\n     CAN_ST7Compatibility_TypeDef CAN_ST7Compatibility);",
        param1_new_state, radio_pair(1002, "启用", 1003, "关闭", 1003, 1002, "CAN_ST7Compatibility_Enable",
                                     "CAN_ST7Compatibility_Disable")),

    entry("发送消息"),
        prototype("CAN_TxStatus_TypeDef CAN_Transmit(\n"
                  "     u32 CAN_Id, CAN_Id_TypeDef CAN_IDE,\n"
                  "     CAN_RTR_TypeDef CAN_RTR, u8 CAN_DLC,\n"
                  "     u8 *CAN_Data);"),
        description(),
        group("参数1：消息ID"), text_field(1014, "0x????????"),
        group("参数2：ID类型"), choice(1004, identifier_type_list),
        group("参数3：消息类型"), choice(1005, frame_type_list),
        group("参数4：数据长度"), choice(1006, data_length_list),
        group("参数5：发送数据缓冲"), text_field(1015, "can_data"),
        returns("返回值：返回发送状态"),
        assigned_call("can_txstatus",
                   transmit_status_lines),

    new_state_call(entry("启用或关闭时间触发通信模式"), "void CAN_TTComModeCmd(FunctionalState NewState);", off),

    status_query(entry("检测消息发送状态"),
        "CAN_TxStatus_TypeDef CAN_TransmitStatus(\n     CAN_TransmitMailBox_TypeDef CAN_TransmitMailbox);",
        "参数1: 邮箱", mailbox_list, "返回值：发送状态", "can_txstatus", transmit_status_lines),

    // Its template number is out of the module's sequence (ADC1 has 193).
    choice_call(entry("取消一个发送请求"), "void CAN_CancelTransmit(\n"
        "     CAN_TransmitMailBox_TypeDef CAN_TransmitMailbox);", "参数1: 发送邮箱", mailbox_list),

    bare_call(entry("释放FIFO"), "void CAN_FIFORelease(void);"),

    value_read(entry("返回挂起的消息数量"), "CAN_NbrPendingMessage_TypeDef CAN_MessagePending(void);",
        "返回值：消息数量", "can_nbrpm",
        "//返回值:\n"
        "//CAN_NbrPendingMessage_0  没有消息挂起\n"
        "//CAN_NbrPendingMessage_1  1 个消息挂起\n"
        "//CAN_NbrPendingMessage_2  2 个消息挂起\n"
        "//CAN_NbrPendingMessage_3  3 个消息挂起"),

    entry("接收一条信息"),
        prototype("void CAN_Receive(void);"),
        description(),
        note("这条信息包含CAN Id, IDE, RTR DLC, 数据 和 FMI序列号。"),
        no_params(),
        returns(no_return),
        call(),

    value_read(entry("获取接收消息的CAN ID"), "u32 CAN_GetReceivedId(void);", "返回值：32位ID", "can_id"),

    value_read(entry("获取接收消息的ID类型"), "CAN_Id_TypeDef CAN_GetReceivedIDE(void);", "返回值：ID类型",
        "ide", "//返回值:\n//CAN_Id_Standard  标准Id\n//CAN_Id_Extended  扩展Id"),

    value_read(entry("获取远程发送请求类型"), "CAN_RTR_TypeDef CAN_GetReceivedRTR(void);", "返回值：请求类型",
        "rtr", "//返回值:\n//CAN_RTR_Data  数据帧\n//CAN_RTR_Remote  远程帧"),

    // A data frame carries up to 8 bytes.
    value_read(entry("获取接收消息的数据长度"), "u8 CAN_GetReceivedDLC(void);",
        "返回值：0x00-0x08", "dlc", "//返回值: 0x00-0x08"),

    status_query(entry("获取接收消息的数据"), "u8 CAN_GetReceivedData(u8 CAN_DataIndex);", "参数1：数据条目",
        data_index_list, "返回值：8位数据", "data", "//返回值: 8位数据"),

    value_read(entry("获取过滤器匹配序号"), "u8 CAN_GetReceivedFMI(void);",
        "返回值：8位序列号", "fmi", "//返回值: 8位序列号"),

    value_read(entry("获取接收时间戳"),
        "u16 CAN_GetMessageTimeStamp(void);", "返回值：16位时间戳", "time_stamp", "//返回值: 16位时间戳"),

    value_read(entry("进入休眠低功耗模式"), "CAN_Sleep_TypeDef CAN_Sleep(void);",
        "返回值：休眠状态", "sleep", "//返回值: 休眠状态\n//CAN_Sleep_Failed 休眠失败\n//CAN_Sleep_Ok 成功休眠"),

    // Two blanks after CAN_WakeUp_Failed, one after CAN_WakeUp_Ok.
    value_read(entry("唤醒"), "CAN_WakeUp_TypeDef CAN_WakeUp(void);", "返回值：唤醒状态",
        "wakeup", "//返回值: 唤醒状态\n//CAN_WakeUp_Failed  唤醒失败\n//CAN_WakeUp_Ok 成功唤醒"),

    choice_call(entry("选择CAN时钟源"),
        "void CAN_SelectClock(CAN_ClockSource_TypeDef CAN_ClockSource);", "参数1: 时钟源", clock_source_list),

    status_query(entry("选择CAN工作模式"),
        "CAN_ModeStatus_TypeDef CAN_OperatingModeRequest(\n"
        "     CAN_OperatingMode_TypeDef CAN_OperatingMode);", "参数1: 工作模式", operating_mode_list, status_return,
        "mode_status", "//返回值：\n//CAN_ModeStatus_Failed 失败\n//CAN_ModeStatus_Success 成功"),

    value_read(entry("获取错误代码"),
        "CAN_ErrorCode_TypeDef CAN_GetLastErrorCode(void);", "返回值：错误代码", "err_code",
        "//返回值：\n"
        "//CAN_ErrorCode_NoErr 没有错误\n"
        "//CAN_ErrorCode_StuffErr 位填充错误\n"
        "//CAN_ErrorCode_FormErr 格式\n"
        "//CAN_ErrorCode_ACKErr 应答错误\n"
        "//CAN_ErrorCode_BitRecessiveErr 隐性位错误\n"
        "//CAN_ErrorCode_BitDominantErr 显性位错误\n"
        "//CAN_ErrorCode_CRCErr CRC错误\n"
        "//CAN_ErrorCode_SoftwareSetErr 由软件设置的错误"),

    value_read(entry("获取选择的寄存器页面"),
        "CAN_Page_TypeDef CAN_GetSelectedPage(void);", "返回值：寄存器页面", "page",
        "//返回值：寄存器页面\n"
        "//CAN_Page_TxMailBox0 发送邮箱 0\n"
        "//CAN_Page_TxMailBox1 发送邮箱 1\n"
        "//CAN_Page_TxMailBox2 发送邮箱 2\n"
        "//CAN_Page_Filter01 接收过滤器0,1\n"
        "//CAN_Page_Filter23 接收过滤器2,3\n"
        "//CAN_Page_Filter45 接收过滤器4,5\n"
        "//CAN_Page_Config 设置/诊断\n"
        "//CAN_Page_RxFifo 接收FIFO"),

    choice_call(entry("选择页面寄存器"),
        "void CAN_SelectPage(CAN_Page_TypeDef CAN_Page);", "参数1: 页面", page_list),

    status_query(entry("获取指定的标志状态"),
        "FlagStatus CAN_GetFlagStatus(CAN_Flag_TypeDef CAN_Flag);", "参数1: 标志", flag_list, set_status_return,
        "flag_status", reset_set_comment_ascii),

    choice_call(entry("清除指定标志"),
        "void CAN_ClearFlag(CAN_Flag_TypeDef CAN_FLAG);", "参数1: 标志", clearable_flag_list),

    status_query(entry("获取指定的中断状态"), "ITStatus CAN_GetITStatus(CAN_IT_TypeDef CAN_IT);",
        "参数1: 中断源", interrupt_status_list, interrupt_status_return, "it_status", reset_set_comment_ascii),

    choice_call(entry("清除指定的中断标志"),
        "void CAN_ClearITPendingBit(CAN_IT_TypeDef CAN_IT);", "参数1: 中断标志", clearable_interrupt_list)
);

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr TypeRename v23_types[] = {
    {"CAN_Flag_TypeDef", "CAN_FLAG_TypeDef"},
};
// V2.3 has no clock source for the CAN cell.
constexpr int v23_clock_source[] = {1009};
// Three entry changes for V2.3. CAN_Init gets a prototype without the clock-source parameter, with
// uint8_t for the prescaler and seven-blank indents, and drops box 1009. CAN_SelectClock is marked
// absent. CAN_ClearFlag's parameter is renamed CAN_Flag.
constexpr EntryChange v23_entries[] = {
    {.function = "CAN_Init",
     .prototype = "CAN_InitStatus_TypeDef CAN_Init(\n"
                  "       CAN_MasterCtrl_TypeDef CAN_MasterCtrl,\n"
                  "       CAN_Mode_TypeDef CAN_Mode,\n"
                  "       CAN_SynJumpWidth_TypeDef CAN_SynJumpWidth,\n"
                  "       CAN_BitSeg1_TypeDef CAN_BitSeg1,\n"
                  "       CAN_BitSeg2_TypeDef CAN_BitSeg2,\n"
                  "       uint8_t CAN_Prescaler);",
     .dropped = v23_clock_source},
    {.function = "CAN_SelectClock", .absent = true},
    {.function = "CAN_ClearFlag", .parameter_names = "CAN_Flag"},
};
// Bundles the flag-type rename pair with the entry changes. Members not named here keep their
// defaults.
constexpr EditionChanges v23{.types = v23_types, .entries = v23_entries};

}  // namespace

// Uses designated initialisers like adc2, and adds .v23, which awu passes by position. The records
// pass through completed before the module holds them.
const Module can{.label = "控制器局域网(CAN)", .name = "CAN", .records = completed<records>, .v23 = &v23};

}  // namespace tavrelo::modules
