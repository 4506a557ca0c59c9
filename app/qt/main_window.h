// The main window: navigation tree, code pane, Copy button, and the current
// panel right of the tree.
#pragma once

#include <QDialog>
#include <QPointer>
#include <optional>
#include <unordered_map>

#include "app/qt/dialog_units.h"
#include "catalogue/catalogue.h"

class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace tavrelo::qt {

class MainWindow final : public QDialog {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);

    QTreeWidget* tree() const { return tree_; }
    QPlainTextEdit* code_pane() const { return code_pane_; }
    QPushButton* copy_button() const { return copy_button_; }
    QWidget* panel() const { return panel_; }  // the current panel, or null
    const DialogUnits& units() const { return units_; }

    // Empties the tree and fills it from the catalogue: the About item, then
    // each module node with its entries; all collapsed, nothing selected.
    void fill_tree();

    // Replaces the current panel with a fresh one for the entry bound to
    // `item`; module nodes (bound to nothing) change nothing.
    void switch_panel(const QTreeWidgetItem* item);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void on_selection_changed();

    DialogUnits units_;
    QTreeWidget* tree_;
    QPlainTextEdit* code_pane_;
    QPushButton* copy_button_;
    QPointer<QWidget> panel_;
    // What each tree item opens: an entry, or the About panel (no entry).
    std::unordered_map<const QTreeWidgetItem*, std::optional<Entry>> bindings_;
};

}  // namespace tavrelo::qt
