// UART3: UART2 without half-duplex, IrDA, smart card, guard time and
// prescaler. Its entries are declared in uart_lists.h, shared with UART1
// and UART2.
#include "modules/modules.h"
#include "modules/uart_lists.h"

namespace tavrelo::modules {
namespace {

using uart = UartEntries<'3'>;

// The entries, in tree order.
constexpr auto records = module_table(
    uart::deinit,
    uart::init,
    uart::cmd,
    uart::it_config,
    uart::lin_break_detection_config,
    uart::lin_cmd,
    uart::wake_up_config,
    uart::receiver_wake_up_cmd,
    uart::receive_data8,
    uart::receive_data9,
    uart::send_data8,
    uart::send_data9,
    uart::send_break,
    uart::set_address,
    uart::get_flag_status,
    uart::clear_flag,
    uart::get_it_status,
    uart::clear_it_pending_bit,
    uart::lin_config);

}  // namespace

const Module uart3{"通用异步收发器3(UART3)", "UART3", records};

}  // namespace tavrelo::modules
