// UART2: the UART1 entries for the second peripheral, and its LIN
// configuration. Its entries are declared in uart_entries.h, shared with
// UART1 and UART3.
#include "modules/modules.h"
#include "modules/uart_entries.h"

namespace tavrelo::modules {
namespace {

using uart = UartEntries<'2'>;

// The entries, in tree order: UART1's 25, then the LIN configuration.
constexpr auto records = module_table(
    uart::deinit,                      // UART2_DeInit
    uart::init,                        // UART2_Init
    uart::cmd,                         // UART2_Cmd
    uart::it_config,                   // UART2_ITConfig
    uart::half_duplex_cmd,             // UART2_HalfDuplexCmd
    uart::irda_config,                 // UART2_IrDAConfig
    uart::irda_cmd,                    // UART2_IrDACmd
    uart::lin_break_detection_config,  // UART2_LINBreakDetectionConfig
    uart::lin_cmd,                     // UART2_LINCmd
    uart::smart_card_cmd,              // UART2_SmartCardCmd
    uart::smart_card_nack_cmd,         // UART2_SmartCardNACKCmd
    uart::wake_up_config,              // UART2_WakeUpConfig
    uart::receiver_wake_up_cmd,        // UART2_ReceiverWakeUpCmd
    uart::receive_data8,               // UART2_ReceiveData8
    uart::receive_data9,               // UART2_ReceiveData9
    uart::send_data8,                  // UART2_SendData8
    uart::send_data9,                  // UART2_SendData9
    uart::send_break,                  // UART2_SendBreak
    uart::set_address,                 // UART2_SetAddress
    uart::set_guard_time,              // UART2_SetGuardTime
    uart::set_prescaler,               // UART2_SetPrescaler
    uart::get_flag_status,             // UART2_GetFlagStatus
    uart::clear_flag,                  // UART2_ClearFlag
    uart::get_it_status,               // UART2_GetITStatus
    uart::clear_it_pending_bit,        // UART2_ClearITPendingBit
    uart::lin_config);                 // UART2_LINConfig

}  // namespace

const Module uart2{"通用异步收发器2(UART2)", "UART2", records};

}  // namespace tavrelo::modules
