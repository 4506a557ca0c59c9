// UART2: the UART1 entries for the second peripheral, and its LIN
// configuration. Its entries are declared in uart_lists.h, shared with
// UART1 and UART3.
#include "modules/modules.h"
#include "modules/uart_lists.h"

namespace tavrelo::modules {
namespace {

using uart = UartEntries<'2'>;

// The entries, in tree order: UART1's 25, then the LIN configuration.
constexpr auto records = module_table(
    uart::deinit,
    uart::init,
    uart::cmd,
    uart::it_config,
    uart::half_duplex_cmd,
    uart::irda_config,
    uart::irda_cmd,
    uart::lin_break_detection_config,
    uart::lin_cmd,
    uart::smart_card_cmd,
    uart::smart_card_nack_cmd,
    uart::wake_up_config,
    uart::receiver_wake_up_cmd,
    uart::receive_data8,
    uart::receive_data9,
    uart::send_data8,
    uart::send_data9,
    uart::send_break,
    uart::set_address,
    uart::set_guard_time,
    uart::set_prescaler,
    uart::get_flag_status,
    uart::clear_flag,
    uart::get_it_status,
    uart::clear_it_pending_bit,
    uart::lin_config);

}  // namespace

const Module uart2{"通用异步收发器2(UART2)", "UART2", records};

}  // namespace tavrelo::modules
