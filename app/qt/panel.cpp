#include "app/qt/panel.h"

#include <QButtonGroup>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "app/qt/code_pane.h"
#include "app/qt/text.h"
#include "catalogue/layout.h"

namespace tavrelo::qt {

QString control_description(int id) { return QStringLiteral("id %1").arg(id); }

namespace {

void name_control(QWidget* widget, int id, const QString& name) {
    widget->setObjectName(QStringLiteral("control_%1").arg(id));
    widget->setProperty("controlId", id);
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(control_description(id));
}

}  // namespace

PanelFrame::PanelFrame(const DialogUnits& units, QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFixedSize(units.rect(0, 0, PanelLayout::width, PanelLayout::height).size());
}

Panel::Panel(const Entry& entry, const DialogUnits& units, QWidget* parent) : PanelFrame(units, parent), entry_(entry) {
    for (const LayoutItem& item : layout_panel(entry_).items) add_item(item, units);
}

void Panel::add_item(const LayoutItem& item, const DialogUnits& units) {
    using Kind = LayoutItem::Kind;
    const QString text = qstring(item.text);
    QRect rect = units.rect(item.rect).translated(client_origin());
    // A group's controls live inside its box, so screen readers hear each one
    // with the group's caption; the rest belong to the panel.
    QWidget* parent = this;
    if (group_ != nullptr && item.kind != Kind::group_box && group_->geometry().contains(rect.topLeft())) {
        parent = group_;
        rect.translate(-group_->pos());
    }
    QLabel* label_before = std::exchange(last_label_, nullptr);
    QWidget* widget = nullptr;
    switch (item.kind) {
    case Kind::text: {
        auto* fixed = new QLabel(text, parent);
        fixed->setTextFormat(Qt::PlainText);  // prototypes hold "<" and "*"
        fixed->setWordWrap(true);
        fixed->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        widget = last_label_ = fixed;
        break;
    }
    case Kind::group_box:
        widget = group_ = new QGroupBox(text, this);
        break;
    case Kind::radio: {
        auto* button = new QRadioButton(text, parent);
        // Each pair checks on its own, apart from the panel's other pairs.
        if (item.starts_group || pair_ == nullptr) pair_ = new QButtonGroup(this);
        pair_->addButton(button);
        button->setChecked(item.checked);
        name_control(button, item.id, text);
        widget = button;
        break;
    }
    case Kind::choice: {
        auto* box = new QComboBox(parent);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);  // typed text never joins the list
        const ChoiceList& list = *item.record->list;
        for (std::size_t i = 0; i < list.size(); ++i) box->addItem(qstring(list.display(i)));
        box->setCurrentIndex(0);
        // A box narrower than its longest text drops a list wide enough to read it.
        box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) +
                                     box->view()->verticalScrollBar()->sizeHint().width());
        // Show an item from its start, as a drop-down's edit field does.
        connect(box, &QComboBox::currentIndexChanged, box, [box] { box->lineEdit()->setCursorPosition(0); });
        box->lineEdit()->setCursorPosition(0);
        // The layout's height is the box with its list dropped down.
        box->setMaxVisibleItems(std::max(1, item.rect.height / 8 - 2));
        rect.setHeight(box->sizeHint().height());
        widget = box;
        break;
    }
    case Kind::text_field: {
        auto* field = new QLineEdit(parent);
        field->setMaxLength(static_cast<int>(text_field_limit));
        field->setText(text);
        field->setCursorPosition(0);
        widget = field;
        break;
    }
    case Kind::button: {
        auto* copy = new QPushButton(text, parent);
        // Return belongs to the main window's Copy, wherever the focus is.
        copy->setAutoDefault(false);
        connect(copy, &QPushButton::clicked, this, [this] { emit copied(snippet()); });
        name_control(copy, item.id, text);
        widget = copy;
        break;
    }
    }
    if (item.kind == Kind::choice || item.kind == Kind::text_field) {
        // Named by the label just before it, else by its group's caption.
        if (label_before != nullptr) label_before->setBuddy(widget);
        const QString name = label_before != nullptr ? label_before->text()
                             : parent == group_   ? group_->title()
                                                  : QString();
        name_control(widget, item.id, name);
    }
    if (item.id != 0) controls_.insert(item.id, widget);
    widget->setGeometry(rect);
}

int Panel::selected_index(int choice_id) const {
    const auto* box = qobject_cast<const QComboBox*>(control(choice_id));
    if (box == nullptr) return -1;
    // Text typed into the box selects the item it spells, or nothing.
    if (box->currentIndex() >= 0 && box->currentText() == box->itemText(box->currentIndex()))
        return box->currentIndex();
    return box->findText(box->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
}

bool Panel::is_checked(int button_id) const {
    const auto* button = qobject_cast<const QRadioButton*>(control(button_id));
    return button != nullptr && button->isChecked();
}

std::string Panel::text(int field_id) const {
    const auto* field = qobject_cast<const QLineEdit*>(control(field_id));
    return field == nullptr ? std::string() : field->text().toStdString();
}

QString Panel::snippet() const { return with_lf(build_snippet(entry_, *this)); }

AboutPanel::AboutPanel(const DialogUnits& units, QWidget* parent) : PanelFrame(units, parent) {
    auto* picture = new QLabel(this);
    picture->setPixmap(QPixmap(QStringLiteral(":/tavrelo/about.png")));
    picture->setAccessibleName(QStringLiteral("Tavrelo"));
    picture->setGeometry(QRect(client_origin(), picture->sizeHint()));
}

}  // namespace tavrelo::qt
