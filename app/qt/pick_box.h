// A choice box whose parameter takes several values OR-ed together: its
// drop-down list carries a check box per item. A click or Space in the open
// list ticks or unticks an item and leaves the list open; Return or Escape
// closes it. Choosing an item the usual way (the arrow keys on the closed
// box) picks that item alone. The last ticked item cannot be unticked, so
// something is always picked. The edit field shows the picks joined by " | "
// and, as in every choice box, takes a typed value instead.
#pragma once

#include <QComboBox>
#include <vector>

namespace tavrelo::qt {

class PickBox final : public QComboBox {
    Q_OBJECT
public:
    explicit PickBox(QWidget* parent = nullptr);

    // Ticks exactly these items (list indices).
    void set_picks(const std::vector<int>& indices);
    // The ticked items in list order; empty when the edit field holds
    // something else than they spell (a typed value).
    std::vector<int> picks() const;
    // Ticks or unticks one item, as a click in the open list does.
    void toggle(int index);

    // The picks as the edit field shows them.
    QString picks_text() const;

    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<int> ticked() const;
    void show_picks();
    bool quiet_ = false;  // the box itself is changing its current item
};

}  // namespace tavrelo::qt
