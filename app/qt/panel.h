// Function panels and the About panel, drawn from the core's layout.
#pragma once

#include <QFrame>
#include <QHash>
#include <QString>

#include "app/qt/dialog_units.h"
#include "catalogue/catalogue.h"
#include "catalogue/snippet.h"

class QButtonGroup;
class QGroupBox;
class QLabel;

namespace tavrelo::qt {

// Every panel's frame: 289 x 232 dialog units, a thin border.
class PanelFrame : public QFrame {
    Q_OBJECT
public:
    PanelFrame(const DialogUnits& units, QWidget* parent);
    // Where dialog unit (0, 0) is: just inside the border.
    QPoint client_origin() const { return {frameWidth(), frameWidth()}; }
};

// A function panel: prototype, description, groups with their controls,
// return line and Copy button, each control at its default. It answers the
// three control queries from its real widgets.
class Panel final : public PanelFrame, public ControlQueries {
    Q_OBJECT
public:
    Panel(const Entry& entry, const DialogUnits& units, QWidget* parent);

    const Entry& entry() const { return entry_; }
    // The widget with this control id (1 is Copy), or null.
    QWidget* control(int id) const { return controls_.value(id); }

    int selected_index(int choice_id) const override;
    bool is_checked(int button_id) const override;
    std::string text(int field_id) const override;

    // The snippet of the controls' current state, LF line ends.
    QString snippet() const;

signals:
    // Copy was pressed: the snippet to deliver.
    void copied(const QString& snippet);

private:
    void add_item(const LayoutItem& item, const DialogUnits& units);

    Entry entry_;
    QHash<int, QWidget*> controls_;
    QGroupBox* group_ = nullptr;    // the group being filled
    QLabel* last_label_ = nullptr;  // a label just placed, for the box it names
    QButtonGroup* pair_ = nullptr;  // of the radio pair being filled
};

// The About panel: the About picture at the panel's top left corner.
class AboutPanel final : public PanelFrame {
    Q_OBJECT
public:
    AboutPanel(const DialogUnits& units, QWidget* parent);
};

// "id 1004": how a control carries its id for screen readers and UI automation.
QString control_description(int id);

}  // namespace tavrelo::qt
