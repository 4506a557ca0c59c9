// Devices: which of the catalogue's modules, entries and list items each
// device of the library has, read from the library's headers for that device
// (the table is generated, modules/devices.cpp). With a device chosen
// (`Settings::device`) the catalogue offers only what the device has:
//
//   - modules and entries the device lacks are hidden: not in the tree, not
//     found by search or by MODULE:N, which still names the same entry as in
//     the whole catalogue;
//   - every list offers only the device's items; the items after one it
//     lacks move up, as after an item an edition withdraws;
//   - the facts are of one edition (V2.3), so a device brings its edition
//     with it: choose one through `with_device`, which says so.
//
// For front ends (the offered tree itself is in edition.h, over Settings):
//
//   for (const Device& d : devices()) ...        the setting's rows, after 全部;
//                                                 d.family heads each run of rows
//   device_named("stm8s003")                      the command line and kept state
//   device_name(settings.device)                  "STM8S003", or "all"
//   with_device(settings, &device)                a device chosen: the new settings
//                                                 and the notice to show, if any
//   written_for(settings)                         "芯片：STM8S003" for the panel
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/settings.h"

namespace tavrelo {

struct Device {
    std::string_view name;    // the library's device macro: "STM8S003"
    std::string_view family;  // the common part names it is listed under: "STM8S003/103 低成本/入门"
    Edition edition;          // the edition the facts below are of
    // Each sorted, as the library spells them.
    std::span<const std::string_view> modules;         // the modules it has: "ADC1"
    std::span<const std::string_view> entries_absent;  // entries of those modules it lacks: "CLK:16"
    std::span<const std::string_view> tokens_absent;   // list tokens it lacks: "ITC_IRQ_PORTF"

    bool has_module(std::string_view module) const;
    bool has_entry(std::string_view module, int position) const;
    bool has_token(std::string_view token) const;
};

// The library's devices, grouped by family; they live with the modules.
std::span<const Device> devices();

// The setting's first row, every device: the whole catalogue.
inline constexpr std::string_view all_devices_caption = "全部";
inline constexpr std::string_view all_devices_name = "all";

// "STM8S003" (any case) for that device, "all" or "全部" for none (every
// device); nothing for a name no device has.
std::optional<const Device*> device_named(std::string_view name, std::span<const Device> among = devices());
std::string_view device_name(const Device* device);  // "STM8S003", or "all"
std::string_view device_caption(const Device* device);  // "STM8S003", or "全部"

// Settings after a change of one setting, and what the change did besides,
// for the front end to say (empty when nothing).
struct SettingsChange {
    Settings settings;
    std::string notice;
};
// A device chosen: its facts' edition comes with it ("已改用 V2.3 写法：...").
SettingsChange with_device(const Settings& settings, const Device* device);
// An edition chosen: a device whose facts are of another edition goes back
// to every device ("芯片已改为全部：...").
SettingsChange with_edition(const Settings& settings, Edition edition);
// Settings as they are read back (kept state, the command line): a device
// brings its edition.
Settings settled(Settings settings);

// What the panel says it writes for: "芯片：STM8S003"; empty without a device.
std::string written_for(const Settings& settings);

}  // namespace tavrelo
