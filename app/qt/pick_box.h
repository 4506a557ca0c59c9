// Choice boxes. A PickBox's parameter takes several values OR-ed together: its
// drop-down list carries a check box per item. A click or Space in the open
// list asks to tick or untick an item and leaves the list open; Return or
// Escape closes it. What is ticked, and what the edit field shows, is the
// session's to say (the panel draws it).
#pragma once

#include <QComboBox>
#include <vector>

namespace tavrelo::qt {

// A panel's choice box. Screen readers get its caption as its name and what
// it shows as its value (Qt's own interface names a box on Linux by its value).
class ChoiceComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ChoiceComboBox(QWidget* parent = nullptr);
};

class PickBox final : public ChoiceComboBox {
    Q_OBJECT
public:
    explicit PickBox(QWidget* parent = nullptr);

    // Ticks exactly these items (list indices), the first one current.
    void show_picks(const std::vector<int>& indices);
    // The ticked items in list order.
    std::vector<int> ticked() const;
    // As a click on an item in the open list.
    void toggle(int index) { emit toggled(index); }

    void showPopup() override;

signals:
    void toggled(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tavrelo::qt
