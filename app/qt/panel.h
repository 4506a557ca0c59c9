// Function panels and the About panel. A function panel is built with Qt
// layouts from the core's view of the entry: its fixed texts and its groups
// in the core's order and columns, so it grows with the window and never cuts
// a text short (the scroll area around it scrolls instead).
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QWidget>

#include "catalogue/catalogue.h"
#include "catalogue/session.h"

namespace tavrelo::qt {

// A function panel: prototype, description, groups with their controls,
// return line and Copy button. It draws the session's open panel and hands
// every change the user makes to the session, which decides what it means.
class Panel final : public QWidget {
    Q_OBJECT
public:
    explicit Panel(Session& session, QWidget* parent = nullptr);

    const Entry& entry() const { return entry_; }
    // The widget with this control id (1 is Copy), or null.
    QWidget* control(int id) const { return controls_.value(id); }
    // The controls in the order Tab reaches them, Copy last.
    const QList<QWidget*>& focus_chain() const { return focus_chain_; }

    // Takes the Copy button out of the panel's own layout, for a host that
    // keeps it in view below a scrolling panel; the host then owns it.
    QWidget* take_copy_button();

    // Every control as the session's values say.
    void draw();

    // The snippet of the values shown, LF line ends.
    QString snippet() const;

    // As narrow as its widest text, and no height of its own: how high it
    // must be depends on how wide it is (heightForWidth), which is what the
    // scroll area asks.
    QSize minimumSizeHint() const override;

signals:
    // Copy was pressed.
    void copied();
    // The user changed a value; the session may have something to say.
    void changed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PanelBuilder;
    void draw_box(int id);
    void after(int id, Session::Result result);

    Session& session_;
    Entry entry_;
    QHash<int, QWidget*> controls_;
    QList<QWidget*> focus_chain_;
    QLayout* copy_row_ = nullptr;
};

// The About panel: the About picture.
class AboutPanel final : public QWidget {
    Q_OBJECT
public:
    explicit AboutPanel(QWidget* parent = nullptr);
};

// "id 1004": how a control carries its id for screen readers and UI automation.
QString control_description(int id);

// A prototype as shown: line breaks only between parameters (after "(" and
// after each ", "), never inside a type or a name.
QString breakable_prototype(const QString& prototype);

}  // namespace tavrelo::qt
