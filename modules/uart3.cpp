// UART3: UART2 without half-duplex, IrDA, smart card, guard time and
// prescaler. Its entries are declared in uart_entries.h, shared with UART1
// and UART2.
#include "modules/modules.h"
#include "modules/uart_entries.h"

namespace tavrelo::modules {
namespace {

using uart = UartEntries<'3'>;

// The entries, in tree order.
constexpr auto records = module_table(
    uart::deinit,                      // UART3_DeInit
    uart::init,                        // UART3_Init
    uart::cmd,                         // UART3_Cmd
    uart::it_config,                   // UART3_ITConfig
    uart::lin_break_detection_config,  // UART3_LINBreakDetectionConfig
    uart::lin_cmd,                     // UART3_LINCmd
    uart::wake_up_config,              // UART3_WakeUpConfig
    uart::receiver_wake_up_cmd,        // UART3_ReceiverWakeUpCmd
    uart::receive_data8,               // UART3_ReceiveData8
    uart::receive_data9,               // UART3_ReceiveData9
    uart::send_data8,                  // UART3_SendData8
    uart::send_data9,                  // UART3_SendData9
    uart::send_break,                  // UART3_SendBreak
    uart::set_address,                 // UART3_SetAddress
    uart::get_flag_status,             // UART3_GetFlagStatus
    uart::clear_flag,                  // UART3_ClearFlag
    uart::get_it_status,               // UART3_GetITStatus
    uart::clear_it_pending_bit,        // UART3_ClearITPendingBit
    uart::lin_config);                 // UART3_LINConfig

}  // namespace

const Module uart3{"通用异步收发器3(UART3)", "UART3", records};

}  // namespace tavrelo::modules
