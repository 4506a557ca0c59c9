// The settings that change what a snippet says: which edition of the library
// the user builds against, and whether enum arguments are cast to their
// parameter's type. Front ends keep them between runs; the defaults write
// exactly what a fresh panel always wrote.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavrelo {

enum class Edition : std::uint8_t {
    classic,  // the spellings the panels were written for (u8, I2C_EVENT_MASTER_START_SENT, ...)
    v23,      // library V2.3
};

struct Settings {
    Edition edition = Edition::classic;
    bool casts = false;  // (GPIO_Pin_TypeDef)GPIO_PIN_3, (GPIO_Pin_TypeDef)(GPIO_PIN_6 | GPIO_PIN_7)
    bool operator==(const Settings&) const = default;
};

// "classic" and "2.3", as the command line and the settings files write them.
constexpr std::string_view edition_name(Edition edition) { return edition == Edition::v23 ? "2.3" : "classic"; }
constexpr std::optional<Edition> edition_named(std::string_view name) {
    if (name == "classic") return Edition::classic;
    if (name == "2.3") return Edition::v23;
    return std::nullopt;
}

}  // namespace tavrelo
