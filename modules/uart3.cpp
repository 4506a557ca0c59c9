// UART3: UART2 without half-duplex, IrDA, smart card, guard time and
// prescaler. Its entries are declared in uart_entries.h, shared with UART1
// and UART2.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/uart_entries.h"

namespace tavrelo::modules {
namespace {

using uart = UartEntries<'3'>;

// The entries, in tree order.
constexpr auto records = module_table(
    uart::spelled<uart::deinit>,                      // UART3_DeInit
    uart::spelled<uart::init>,                        // UART3_Init
    uart::spelled<uart::cmd>,                         // UART3_Cmd
    uart::spelled<uart::it_config>,                   // UART3_ITConfig
    uart::spelled<uart::lin_break_detection_config>,  // UART3_LINBreakDetectionConfig
    uart::spelled<uart::lin_cmd>,                     // UART3_LINCmd
    uart::spelled<uart::wake_up_config>,              // UART3_WakeUpConfig
    uart::spelled<uart::receiver_wake_up_cmd>,        // UART3_ReceiverWakeUpCmd
    uart::spelled<uart::receive_data8>,               // UART3_ReceiveData8
    uart::spelled<uart::receive_data9>,               // UART3_ReceiveData9
    uart::spelled<uart::send_data8>,                  // UART3_SendData8
    uart::spelled<uart::send_data9>,                  // UART3_SendData9
    uart::spelled<uart::send_break>,                  // UART3_SendBreak
    uart::spelled<uart::set_address>,                 // UART3_SetAddress
    uart::spelled<uart::get_flag_status>,             // UART3_GetFlagStatus
    uart::spelled<uart::clear_flag>,                  // UART3_ClearFlag
    uart::spelled<uart::get_it_status>,               // UART3_GetITStatus
    uart::spelled<uart::clear_it_pending_bit>,        // UART3_ClearITPendingBit
    uart::spelled<uart::lin_config>);                 // UART3_LINConfig

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr TokenRename v23_renames[] = {
    {"UART3_FLAG_OR", "UART3_FLAG_OR_LHE", "溢出错误/LIN头错误标志"},
};
// Same LIN header row as UART2's, with the UART3_ prefix written into the token. It is added to
// UART3_ITConfig and UART3_GetITStatus.
constexpr Choice v23_lin_header_interrupt[] = {{"LIN头检测中断", "UART3_IT_LHDF"}};
// Caption for the pending-bit box. It has the same token as the row above and is used only by
// UART3_ClearITPendingBit.
constexpr Choice v23_lin_header_pending_bit[] = {{"LIN头检测中断标志", "UART3_IT_LHDF"}};
// Under V2.3 both rows are added to UART3_GetFlagStatus and to UART3_ClearFlag.
constexpr Choice v23_lin_flags[] = {
    {"LIN头检测标志", "UART3_FLAG_LHDF"},
    {"LIN同步域标志", "UART3_FLAG_LSF"},
};
// V2.3 has no half stop bits on UART3.
constexpr std::string_view v23_half_stop_bits[] = {"UART3_STOPBITS_0_5", "UART3_STOPBITS_1_5"};
// Besides the additions UART2 makes, this list withdraws rows from control 1006, the stop-bit box
// of Init. Its tokens are the module prefix plus the shared rows' STOPBITS_0_5 and STOPBITS_1_5.
// Of the four stop-bit rows, the one captioned 保留 and the 1.5-bit row therefore go, leaving 1 and
// 2 stop bits.
constexpr BoxChange v23_boxes[] = {
    {.function = "UART3_Init", .control = 1006, .withdrawn = v23_half_stop_bits},
    {.function = "UART3_ITConfig", .control = 1004, .added = v23_lin_header_interrupt},
    {.function = "UART3_GetFlagStatus", .control = 1004, .added = v23_lin_flags},
    {.function = "UART3_ClearFlag", .control = 1004, .added = v23_lin_flags},
    {.function = "UART3_GetITStatus", .control = 1004, .added = v23_lin_header_interrupt},
    {.function = "UART3_ClearITPendingBit", .control = 1004, .added = v23_lin_header_pending_bit},
};
// V2.3's UART3 has no synchronous mode.
constexpr int v23_sync_mode[] = {1008};
// Init's V2.3 prototype has five parameters. The dropped field lists control 1008, the
// synchronous-mode box in Init's panel, which matches the SyncMode parameter that this prototype
// lacks. base_prototype spells the six-parameter form, with u32 and SyncMode. The two LIN entries
// match UART2's apart from the number.
constexpr EntryChange v23_entries[] = {
    {.function = "UART3_Init",
     .prototype = "void UART3_Init(uint32_t BaudRate,\n"
                  "     UART3_WordLength_TypeDef WordLength,\n"
                  "     UART3_StopBits_TypeDef StopBits, UART3_Parity_TypeDef Parity,\n"
                  "     UART3_Mode_TypeDef Mode);",
     .dropped = v23_sync_mode,
     .base_prototype = "void UART3_Init(u32 BaudRate, UART3_WordLength_TypeDef WordLength,\n"
                       "     UART3_StopBits_TypeDef StopBits, UART3_Parity_TypeDef Parity,\n"
                       "     UART3_SyncMode_TypeDef SyncMode, UART3_Mode_TypeDef Mode);"},
    {.function = "UART3_LINBreakDetectionConfig",
     .prototype = "void UART3_LINBreakDetectionConfig(\n"
                  "     UART3_LINBreakDetectionLength_TypeDef UART3_LINBreakDetectionLength);"},
    {.function = "UART3_LINConfig",
     .prototype = "void UART3_LINConfig(UART3_LinMode_TypeDef UART3_Mode,\n"
                  "     UART3_LinAutosync_TypeDef UART3_Autosync,\n"
                  "     UART3_LinDivUp_TypeDef UART3_DivUp);"},
};
// Carries the same three kinds of change as UART2's: the rename, the box changes and the
// prototypes.
constexpr EditionChanges v23{.renames = v23_renames, .boxes = v23_boxes, .entries = v23_entries};

}  // namespace

// These positional fields fill label, name, records and v23 in the same order that uart2.cpp names
// them. Designated initializers must follow declaration order, so the two forms set the same
// fields.
const Module uart3{"通用异步收发器3(UART3)", "UART3", completed<records>, &v23};

}  // namespace tavrelo::modules
