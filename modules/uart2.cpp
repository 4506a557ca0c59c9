// UART2: the UART1 entries for the second peripheral, and its LIN
// configuration. Its entries are declared in uart_entries.h, shared with
// UART1 and UART3.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/uart_entries.h"

namespace tavrelo::modules {
namespace {

using uart = UartEntries<'2'>;

// The entries, in tree order: UART1's 25, then the LIN configuration.
constexpr auto records = module_table(
    uart::spelled<uart::deinit>,                      // UART2_DeInit
    uart::spelled<uart::init>,                        // UART2_Init
    uart::spelled<uart::cmd>,                         // UART2_Cmd
    uart::spelled<uart::it_config>,                   // UART2_ITConfig
    uart::spelled<uart::half_duplex_cmd>,             // UART2_HalfDuplexCmd
    uart::spelled<uart::irda_config>,                 // UART2_IrDAConfig
    uart::spelled<uart::irda_cmd>,                    // UART2_IrDACmd
    uart::spelled<uart::lin_break_detection_config>,  // UART2_LINBreakDetectionConfig
    uart::spelled<uart::lin_cmd>,                     // UART2_LINCmd
    uart::spelled<uart::smart_card_cmd>,              // UART2_SmartCardCmd
    uart::spelled<uart::smart_card_nack_cmd>,         // UART2_SmartCardNACKCmd
    uart::spelled<uart::wake_up_config>,              // UART2_WakeUpConfig
    uart::spelled<uart::receiver_wake_up_cmd>,        // UART2_ReceiverWakeUpCmd
    uart::spelled<uart::receive_data8>,               // UART2_ReceiveData8
    uart::spelled<uart::receive_data9>,               // UART2_ReceiveData9
    uart::spelled<uart::send_data8>,                  // UART2_SendData8
    uart::spelled<uart::send_data9>,                  // UART2_SendData9
    uart::spelled<uart::send_break>,                  // UART2_SendBreak
    uart::spelled<uart::set_address>,                 // UART2_SetAddress
    uart::spelled<uart::set_guard_time>,              // UART2_SetGuardTime
    uart::spelled<uart::set_prescaler>,               // UART2_SetPrescaler
    uart::spelled<uart::get_flag_status>,             // UART2_GetFlagStatus
    uart::spelled<uart::clear_flag>,                  // UART2_ClearFlag
    uart::spelled<uart::get_it_status>,               // UART2_GetITStatus
    uart::spelled<uart::clear_it_pending_bit>,        // UART2_ClearITPendingBit
    uart::spelled<uart::lin_config>);                 // UART2_LINConfig

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr TokenRename v23_renames[] = {
    {"UART2_FLAG_OR", "UART2_FLAG_OR_LHE", "溢出错误/LIN头错误标志"},
};
// Under V2.3 this single row is added to the interrupt boxes of UART2_ITConfig and
// UART2_GetITStatus. Its token is spelled in full with the UART2_ prefix, whereas the shared rows
// in uart_entries.h leave out the prefix and let the module's ChoiceList put it in front.
constexpr Choice v23_lin_header_interrupt[] = {{"LIN头检测中断", "UART2_IT_LHDF"}};
// Same token as the row above, but with the pending-flag caption. Only UART2_ClearITPendingBit
// takes it.
constexpr Choice v23_lin_header_pending_bit[] = {{"LIN头检测中断标志", "UART2_IT_LHDF"}};
// Both rows go to UART2_GetFlagStatus and to UART2_ClearFlag. Under V2.3 the clear-flag box, which
// otherwise offers only RXNE and LBDF, therefore also offers the LIN header and sync-field flags.
constexpr Choice v23_lin_flags[] = {
    {"LIN头检测标志", "UART2_FLAG_LHDF"},
    {"LIN同步域标志", "UART2_FLAG_LSF"},
};
// Each change names its entry by its full function name and gives the control id of the box it
// extends; 1004 is the id the clear-flag panel gives its choice box in uart_entries.h. Interrupt
// rows go to ITConfig and GetITStatus, flag rows to GetFlagStatus and ClearFlag, and the
// pending-bit row to ClearITPendingBit only.
constexpr BoxChange v23_boxes[] = {
    {.function = "UART2_ITConfig", .control = 1004, .added = v23_lin_header_interrupt},
    {.function = "UART2_GetFlagStatus", .control = 1004, .added = v23_lin_flags},
    {.function = "UART2_ClearFlag", .control = 1004, .added = v23_lin_flags},
    {.function = "UART2_GetITStatus", .control = 1004, .added = v23_lin_header_interrupt},
    {.function = "UART2_ClearITPendingBit", .control = 1004, .added = v23_lin_header_pending_bit},
};
// Full V2.3 prototypes for the three entries whose panel prototype in uart_entries.h is shortened
// to "(...)": Init, LINBreakDetectionConfig and LINConfig. UART2's Init keeps all six parameters,
// SyncMode included, so unlike UART3 no control is dropped here.
constexpr EntryChange v23_entries[] = {
    {.function = "UART2_Init",
     .prototype = "void UART2_Init(uint32_t BaudRate,\n"
                  "     UART2_WordLength_TypeDef WordLength,\n"
                  "     UART2_StopBits_TypeDef StopBits, UART2_Parity_TypeDef Parity,\n"
                  "     UART2_SyncMode_TypeDef SyncMode, UART2_Mode_TypeDef Mode);"},
    {.function = "UART2_LINBreakDetectionConfig",
     .prototype = "void UART2_LINBreakDetectionConfig(\n"
                  "     UART2_LINBreakDetectionLength_TypeDef UART2_LINBreakDetectionLength);"},
    {.function = "UART2_LINConfig",
     .prototype = "void UART2_LINConfig(UART2_LinMode_TypeDef UART2_Mode,\n"
                  "     UART2_LinAutosync_TypeDef UART2_Autosync,\n"
                  "     UART2_LinDivUp_TypeDef UART2_DivUp);"},
};
// Gathers the token rename, the box additions and the prototypes. UART1 has no rename or box
// change, so its EditionChanges carries only prototypes.
constexpr EditionChanges v23{.renames = v23_renames, .boxes = v23_boxes, .entries = v23_entries};

}  // namespace

// The module points at the file-local v23. That object has static storage, so the pointer stays
// valid for the life of the program.
const Module uart2{.label = "通用异步收发器2(UART2)", .name = "UART2", .records = completed<records>,
                   .v23 = &v23};

}  // namespace tavrelo::modules
