// Function panels and the About panel: modeless child dialogs of the main window.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "catalogue/settings.h"
#include "catalogue/snippet.h"

namespace tavrelo::win {

// Sent to the main window after a panel's Copy: wparam TRUE when the
// clipboard took the snippet, lparam the panel's const Entry*.
inline constexpr UINT WM_APP_SNIPPET_DELIVERED = WM_APP + 10;

// Creates the panel of `entry` (the About panel when `entry` is null) as a
// hidden child of `parent`, its controls at their defaults; its Copy writes
// with `settings` as they are when it is pressed, so `settings` must outlive
// the panel. An entry that writes no snippet in its edition has its Copy
// disabled. Null if the panel cannot be made.
HWND create_panel(HINSTANCE instance, HWND parent, const Entry* entry, const Settings& settings);

// The three control queries, answered by a panel's real controls.
class PanelControls final : public ControlQueries {
public:
    explicit PanelControls(HWND panel) : panel_(panel) {}
    int selected_index(int choice_id) const override;
    bool is_checked(int button_id) const override;
    std::string text(int field_id) const override;
    std::vector<int> picks(int choice_id) const override;

private:
    HWND panel_;
};

}  // namespace tavrelo::win
