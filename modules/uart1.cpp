// UART1: initialisation, the peripheral and its half-duplex, IrDA, LIN and
// smart-card functions, wake-up, data, address, guard time, prescaler, flags
// and interrupts. Its entries are declared in uart_entries.h, shared with
// UART2 and UART3.
#include "catalogue/edition.h"
#include "modules/modules.h"
#include "modules/uart_entries.h"

namespace tavrelo::modules {
namespace {

using uart = UartEntries<'1'>;

// The entries, in tree order.
constexpr auto records = module_table(
    uart::spelled<uart::deinit>,                      // UART1_DeInit
    uart::spelled<uart::init>,                        // UART1_Init
    uart::spelled<uart::cmd>,                         // UART1_Cmd
    uart::spelled<uart::it_config>,                   // UART1_ITConfig
    uart::spelled<uart::half_duplex_cmd>,             // UART1_HalfDuplexCmd
    uart::spelled<uart::irda_config>,                 // UART1_IrDAConfig
    uart::spelled<uart::irda_cmd>,                    // UART1_IrDACmd
    uart::spelled<uart::lin_break_detection_config>,  // UART1_LINBreakDetectionConfig
    uart::spelled<uart::lin_cmd>,                     // UART1_LINCmd
    uart::spelled<uart::smart_card_cmd>,              // UART1_SmartCardCmd
    uart::spelled<uart::smart_card_nack_cmd>,         // UART1_SmartCardNACKCmd
    uart::spelled<uart::wake_up_config>,              // UART1_WakeUpConfig
    uart::spelled<uart::receiver_wake_up_cmd>,        // UART1_ReceiverWakeUpCmd
    uart::spelled<uart::receive_data8>,               // UART1_ReceiveData8
    uart::spelled<uart::receive_data9>,               // UART1_ReceiveData9
    uart::spelled<uart::send_data8>,                  // UART1_SendData8
    uart::spelled<uart::send_data9>,                  // UART1_SendData9
    uart::spelled<uart::send_break>,                  // UART1_SendBreak
    uart::spelled<uart::set_address>,                 // UART1_SetAddress
    uart::spelled<uart::set_guard_time>,              // UART1_SetGuardTime
    uart::spelled<uart::set_prescaler>,               // UART1_SetPrescaler
    uart::spelled<uart::get_flag_status>,             // UART1_GetFlagStatus
    uart::spelled<uart::clear_flag>,                  // UART1_ClearFlag
    uart::spelled<uart::get_it_status>,               // UART1_GetITStatus
    uart::spelled<uart::clear_it_pending_bit>);       // UART1_ClearITPendingBit

// ---- library V2.3 (catalogue/edition.h) -------------------------------------

constexpr EntryChange v23_entries[] = {
    {.function = "UART1_Init",
     .prototype = "void UART1_Init(uint32_t BaudRate,\n"
                  "     UART1_WordLength_TypeDef WordLength,\n"
                  "     UART1_StopBits_TypeDef StopBits, UART1_Parity_TypeDef Parity,\n"
                  "     UART1_SyncMode_TypeDef SyncMode, UART1_Mode_TypeDef Mode);"},
    {.function = "UART1_LINBreakDetectionConfig",
     .prototype = "void UART1_LINBreakDetectionConfig(\n"
                  "     UART1_LINBreakDetectionLength_TypeDef UART1_LINBreakDetectionLength);"},
};
constexpr EditionChanges v23{.entries = v23_entries};

}  // namespace

const Module uart1{.label = "通用异步收发器1(UART1)", .name = "UART1", .records = completed<records>,
                   .v23 = &v23};

}  // namespace tavrelo::modules
