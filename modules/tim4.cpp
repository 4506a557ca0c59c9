// TIM4: the 8-bit basic timer, with its time base, prescaler, counter and
// auto-reload registers, one update interrupt, flag and event. Its entries are
// declared in tim4_tim6.h, shared with TIM6.
#include "modules/modules.h"
#include "modules/tim4_tim6.h"

namespace tavrelo::modules {
namespace {

using tim = Tim4Entries<'4'>;

// The entries, in tree order.
constexpr auto records = module_table(
    tim::deinit,
    tim::time_base_init,
    tim::cmd,
    tim::it_config,
    tim::update_disable_config,
    tim::update_request_config,
    tim::select_one_pulse_mode,
    tim::prescaler_config,
    tim::arr_preload_config,
    tim::generate_event,
    tim::set_counter,
    tim::set_autoreload,
    tim::get_counter,
    tim::get_prescaler,
    tim::get_flag_status,
    tim::clear_flag,
    tim::get_it_status,
    tim::clear_it_pending_bit);

}  // namespace

const Module tim4{"定时器4(TIM4)", "TIM4", records};

}  // namespace tavrelo::modules
