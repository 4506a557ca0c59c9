// The settings that change what a snippet says: which edition of the library
// the user builds against, which device the code is for, and whether enum
// arguments are cast to their parameter's type. Front ends keep them between
// runs; the defaults write exactly what a fresh panel always wrote.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace tavrelo {

struct Module;
struct EditionChanges;
struct Device;

// One row of the editions table (edition.h): an edition is the tree of the
// edition it derives from, changed as its rows say.
struct EditionRow {
    std::string_view name;         // "classic", "2.3": the command line's and the kept settings' word
    std::string_view caption;      // "经典", "V2.3": what a front end's setting shows
    std::string_view absent_note;  // the panel of an entry whose function the edition lacks
    const EditionRow* base = nullptr;  // none: the module tables as declared
    // What the edition changes in one module; null (or a null answer): nothing
    // beyond `common`.
    const EditionChanges* (*changes)(const Module&) = nullptr;
    const EditionChanges* common = nullptr;  // what it changes in every module
};

extern const EditionRow classic_edition_row, v23_edition_row;

// An edition: a handle on its row, compared by identity.
class Edition {
public:
    // The editions the program offers, as `editions()` lists them. Front ends
    // loop over `editions()` rather than naming these.
    static const Edition classic;  // the spellings the panels were written for (u8, I2C_EVENT_MASTER_START_SENT, ...)
    static const Edition v23;      // library V2.3

    constexpr Edition() = default;
    constexpr explicit Edition(const EditionRow& row) : row_(&row) {}

    const EditionRow& row() const { return *row_; }
    std::string_view name() const { return row_->name; }
    std::string_view caption() const { return row_->caption; }
    std::string_view absent_note() const { return row_->absent_note; }
    std::optional<Edition> base() const {
        return row_->base ? std::optional<Edition>(Edition(*row_->base)) : std::nullopt;
    }
    constexpr bool operator==(const Edition&) const = default;

private:
    const EditionRow* row_ = &classic_edition_row;
};

inline constexpr Edition Edition::classic{};
inline constexpr Edition Edition::v23{v23_edition_row};

struct Settings {
    Edition edition = Edition::classic;
    bool casts = false;  // (GPIO_Pin_TypeDef)GPIO_PIN_3, (GPIO_Pin_TypeDef)(GPIO_PIN_6 | GPIO_PIN_7)
    // The device the code is for (device.h); none: every device, the whole
    // catalogue. A device's facts are of one edition, which then applies
    // whatever `edition` says (see with_device).
    const Device* device = nullptr;
    bool operator==(const Settings&) const = default;
};

// The editions in the order a setting lists them: classic first.
std::span<const Edition> editions();

// "classic" and "2.3", as the command line and the settings files write them.
inline std::string_view edition_name(Edition edition) { return edition.name(); }
std::optional<Edition> edition_named(std::string_view name);

}  // namespace tavrelo
