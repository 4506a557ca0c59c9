// TIM3: the two-channel sister of TIM2. Its entries follow TIM2's in the
// same order without the channel-3 entries; they are declared in
// tim2_tim3.h, shared with TIM2.
#include "modules/modules.h"
#include "modules/tim2_tim3.h"

namespace tavrelo::modules {
namespace {

using tim = Tim2Entries<'3'>;

// The entries, in tree order.
constexpr auto records = module_table(
    tim::deinit,
    tim::time_base_init,
    tim::oc1_init,
    tim::oc2_init,
    tim::ic_init,
    tim::pwmi_config,
    tim::cmd,
    tim::it_config,
    tim::internal_clock_config,
    tim::update_disable_config,
    tim::update_request_config,
    tim::select_one_pulse_mode,
    tim::prescaler_config,
    tim::forced_oc1_config,
    tim::forced_oc2_config,
    tim::arr_preload_config,
    tim::cc_preload_control,
    tim::oc1_preload_config,
    tim::oc2_preload_config,
    tim::generate_event,
    tim::oc1_polarity_config,
    tim::oc2_polarity_config,
    tim::ccx_cmd,
    tim::select_ocxm,
    tim::set_counter,
    tim::set_autoreload,
    tim::set_compare1,
    tim::set_compare2,
    tim::set_ic1_prescaler,
    tim::set_ic2_prescaler,
    tim::get_capture1,
    tim::get_capture2,
    tim::get_counter,
    tim::get_prescaler,
    tim::get_flag_status,
    tim::clear_flag,
    tim::get_it_status,
    tim::clear_it_pending_bit);

}  // namespace

const Module tim3{"定时器3(TIM3)", "TIM3", records};

}  // namespace tavrelo::modules
