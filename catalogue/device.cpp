/*
 * Answers which modules, entries and list tokens a device has by binary search over its sorted
 * tables. It also keeps the device and edition settings consistent: choosing a device pulls in its
 * edition, and choosing another edition drops the device. Each such change carries a notice for
 * the front end.
 */
#include "catalogue/device.h"

#include <algorithm>
#include <string>

namespace tavrelo {
namespace {

// Correct only because the device tables are kept sorted; on an unsorted span a present item can
// be reported missing.
bool sorted_contains(std::span<const std::string_view> sorted, std::string_view item) {
    return std::binary_search(sorted.begin(), sorted.end(), item);
}

// Folds ASCII letters only; every other byte must match exactly.
bool same_in_any_case(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

bool Device::has_module(std::string_view module) const { return sorted_contains(modules, module); }

bool Device::has_entry(std::string_view module, int position) const {
    // Entries are keyed as module name, colon and 1-based position, e.g. "CLK:16".
    return has_module(module) &&
           !sorted_contains(entries_absent, std::string(module) + ":" + std::to_string(position));
}

// Tokens are listed by absence, so any token missing from the table counts as present.
bool Device::has_token(std::string_view token) const { return !sorted_contains(tokens_absent, token); }

std::optional<const Device*> device_named(std::string_view name, std::span<const Device> among) {
    // A present optional holding nullptr means every device, while nullopt means no device has the
    // name. "全部" is compared exactly; "all" and device names match in any ASCII case.
    if (same_in_any_case(name, all_devices_name) || name == all_devices_caption) return nullptr;
    for (const Device& device : among)
        if (same_in_any_case(name, device.name)) return &device;
    return std::nullopt;
}

std::string_view device_name(const Device* device) { return device ? device->name : all_devices_name; }

std::string_view device_caption(const Device* device) { return device ? device->name : all_devices_caption; }

SettingsChange with_device(const Settings& settings, const Device* device) {
    SettingsChange change{settings, {}};
    change.settings.device = device;
    // A null device keeps the current edition and gives no notice.
    if (device != nullptr && device->edition != settings.edition) {
        change.settings.edition = device->edition;
        change.notice = "已改用 " + std::string(device->edition.caption()) + " 写法：" + std::string(device->name) +
                        " 的资料来自 " + std::string(device->edition.caption()) + " 库";
    }
    return change;
}

SettingsChange with_edition(const Settings& settings, Edition edition) {
    SettingsChange change{settings, {}};
    change.settings.edition = edition;
    if (settings.device != nullptr && settings.device->edition != edition) {
        change.settings.device = nullptr;
        change.notice = "芯片已改为" + std::string(all_devices_caption) + "：" + std::string(settings.device->name) +
                        " 的资料来自 " + std::string(settings.device->edition.caption()) + " 库";
    }
    return change;
}

// Reapplying the device aligns the edition with it; the notice is dropped.
Settings settled(Settings settings) { return with_device(settings, settings.device).settings; }

std::string written_for(const Settings& settings) {
    if (settings.device == nullptr) return {};
    return "芯片：" + std::string(settings.device->name);
}

}  // namespace tavrelo
