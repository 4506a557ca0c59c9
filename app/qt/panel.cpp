#include "app/qt/panel.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <type_traits>
#include <variant>

#include "app/qt/application.h"
#include "app/qt/code_pane.h"
#include "app/qt/pick_box.h"
#include "app/qt/text.h"
#include "catalogue/device.h"
#include "catalogue/keys.h"
#include "catalogue/layout.h"
#include "catalogue/panel_view.h"

namespace tavrelo::qt {

QString control_description(int id) { return QStringLiteral("id %1").arg(id); }

QString breakable_prototype(const QString& prototype) {
    constexpr QChar no_break(0x00A0), may_break(0x200B);
    QString shown;
    shown.reserve(prototype.size() + 16);
    for (qsizetype i = 0; i < prototype.size(); ++i) {
        const QChar c = prototype[i];
        const bool after_comma = i > 0 && prototype[i - 1] == u',';
        if (c == u' ' && !after_comma)
            shown += no_break;
        else
            shown += c;
        if (c == u'(') shown += may_break;
    }
    return shown;
}

namespace {

void name_control(QWidget* widget, int id, const QString& name) {
    widget->setObjectName(QStringLiteral("control_%1").arg(id));
    widget->setProperty("controlId", id);
    widget->setAccessibleName(name);
    widget->setAccessibleDescription(control_description(id));
}

QLabel* wrapped_label(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);  // prototypes hold "<" and "*"
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The groups of one run, side by side in as many of the core's columns as
// the panel's width holds, row by row in the core's order, each as high as
// its contents at its column's width.
class GroupGrid final : public QLayout {
public:
    explicit GroupGrid(int most_columns) : most_columns_(std::max(1, most_columns)) {}
    ~GroupGrid() override {
        while (QLayoutItem* item = takeAt(0)) delete item;
    }

    void addItem(QLayoutItem* item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override { return items_.value(index); }
    QLayoutItem* takeAt(int index) override {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override { return arrange(QRect(0, 0, width, 0), false); }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        arrange(rect, true);
    }
    QSize minimumSize() const override {
        const int width = widest(&QLayoutItem::minimumSize);
        return {width, heightForWidth(width)};
    }
    QSize sizeHint() const override {
        const int columns = std::min(most_columns_, count());
        const int width = columns * widest(&QLayoutItem::sizeHint) + (columns - 1) * gap();
        return {width, heightForWidth(width)};
    }

private:
    int gap() const { return std::max(0, spacing()); }

    int widest(QSize (QLayoutItem::*size)() const) const {
        int w = 0;
        for (const QLayoutItem* item : items_) w = std::max(w, (item->*size)().width());
        return w;
    }

    int columns_for(int width) const {
        const int preferred = std::max(1, widest(&QLayoutItem::sizeHint));
        const int fit = (width + gap()) / (preferred + gap());
        return std::clamp(fit, 1, std::max(1, std::min(most_columns_, count())));
    }

    // Places the items in `rect` (when `apply`); returns the height taken.
    int arrange(const QRect& rect, bool apply) const {
        if (items_.isEmpty()) return 0;
        const int columns = columns_for(rect.width());
        const int column_width = std::max(widest(&QLayoutItem::minimumSize), (rect.width() - (columns - 1) * gap()) / columns);
        int y = rect.y(), row_height = 0;
        for (qsizetype i = 0; i < items_.size(); ++i) {
            QLayoutItem* item = items_[i];
            const int column = static_cast<int>(i % columns);
            if (column == 0 && i > 0) {
                y += row_height + gap();
                row_height = 0;
            }
            const int h = item->hasHeightForWidth() ? item->heightForWidth(column_width) : item->sizeHint().height();
            if (apply) item->setGeometry(QRect(rect.x() + column * (column_width + gap()), y, column_width, h));
            row_height = std::max(row_height, h);
        }
        return y + row_height - rect.y();
    }

    int most_columns_;
    QList<QLayoutItem*> items_;
};

}  // namespace

// Builds one panel, one builder per kind of text and control.
class PanelBuilder {
public:
    explicit PanelBuilder(Panel& panel) : panel_(panel), layout_(new QVBoxLayout(&panel)) {}

    // The panel's pieces top to bottom, each drawn by its role; the groups
    // side by side in as many columns as the core's layout gives them.
    void build() {
        const Entry& entry = panel_.entry_;
        const PanelView view = panel_view(entry, panel_.session_.settings());
        runs_ = column_runs(view);
        for (const PanelPiece& piece : view.pieces) {
            switch (piece.role) {
            case PanelPiece::Role::prototype: add_prototype(qstring(piece.text)); break;
            case PanelPiece::Role::group: add_group(view.groups[static_cast<std::size_t>(piece.group)]); break;
            case PanelPiece::Role::description:
                add_text(qstring(piece.text));
                // The chip the panel writes for, under what the function does.
                if (const std::string chip = written_for(panel_.session_.settings()); !chip.empty())
                    add_text(qstring(chip))->setObjectName(QStringLiteral("written_for"));
                break;
            case PanelPiece::Role::params_line:
            case PanelPiece::Role::note:
            case PanelPiece::Role::returns: add_text(qstring(piece.text)); break;
            }
        }
        layout_->addStretch(1);
        add_copy_button();
    }

private:
    void end_groups() {
        if (group_ != nullptr) flush_label();
        grid_ = nullptr;
        group_ = nullptr;
    }

    void add_prototype(const QString& text) {
        end_groups();
        QLabel* label = wrapped_label(breakable_prototype(text), &panel_);
        label->setFont(code_font());
        label->setAccessibleName(text);
        label->setObjectName(QStringLiteral("prototype"));
        layout_->addWidget(label);
    }

    QLabel* add_text(const QString& text) {
        end_groups();
        QLabel* label = wrapped_label(text, &panel_);
        layout_->addWidget(label);
        return label;
    }

    void add_group(const Group& group) {
        add_group_box(qstring(group.caption));
        for (const Control& control : group.controls) {
            std::visit(
                [this](const auto& c) {
                    using Kind = std::decay_t<decltype(c)>;
                    if constexpr (std::is_same_v<Kind, RadioPair>) add_radio_pair(c);
                    if constexpr (std::is_same_v<Kind, ChoiceBox>) add_choice(c);
                    if constexpr (std::is_same_v<Kind, TextField>) add_text_field(c);
                    if constexpr (std::is_same_v<Kind, Label>) add_label(qstring(c.text));
                },
                control);
        }
        flush_label();
    }

    // Groups of one run share a grid, in the core's columns.
    void add_group_box(const QString& caption) {
        if (group_ != nullptr) flush_label();
        if (grid_ == nullptr) {
            grid_ = new GroupGrid(run_ < runs_.size() ? runs_[run_++].columns : 1);
            layout_->addLayout(grid_);
        }
        group_ = new QGroupBox(caption, &panel_);
        group_rows_ = new QGridLayout(group_);
        group_rows_->setColumnStretch(1, 1);
        row_ = 0;
        grid_->addWidget(group_);
        pending_label_ = nullptr;
    }

    void add_label(const QString& text) {
        flush_label();
        auto* label = new QLabel(text, group_);
        label->setTextFormat(Qt::PlainText);
        pending_label_ = label;
    }

    // A label with no box after it stands on its own row, wrapped.
    void flush_label() {
        if (pending_label_ == nullptr) return;
        pending_label_->setWordWrap(true);
        group_rows_->addWidget(pending_label_, row_++, 0, 1, 2);
        pending_label_ = nullptr;
    }

    // A box takes the row of the label just before it, else a row of its own,
    // and is named by that label, else by its group's caption.
    void place_box(QWidget* box, int id) {
        QLabel* label = std::exchange(pending_label_, nullptr);
        if (label != nullptr) {
            label->setBuddy(box);
            group_rows_->addWidget(label, row_, 0);
            group_rows_->addWidget(box, row_++, 1);
        } else {
            group_rows_->addWidget(box, row_++, 0, 1, 2);
        }
        name_control(box, id, label != nullptr ? label->text() : group_->title());
        add_control(id, box);
    }

    void add_control(int id, QWidget* widget) {
        panel_.controls_.insert(id, widget);
        panel_.focus_chain_.append(widget);
    }

    void add_radio_pair(const RadioPair& pair) {
        QWidget* parent = group_;
        flush_label();
        // Each pair checks on its own, apart from the panel's other pairs.
        auto* buttons = new QButtonGroup(&panel_);
        for (int i = 0; i < 2; ++i) {
            const QString caption = qstring(pair.captions[i]);
            auto* button = new QRadioButton(caption, parent);
            buttons->addButton(button);
            button->setChecked(pair.checked == pair.ids[i]);
            Panel* panel = &panel_;
            QObject::connect(button, &QRadioButton::clicked, panel,
                             [panel, id = pair.ids[i]] { panel->after(id, panel->session_.check(id)); });
            name_control(button, pair.ids[i], caption);
            group_rows_->addWidget(button, row_, i);
            add_control(pair.ids[i], button);
        }
        ++row_;
    }

    void add_choice(const ChoiceBox& choice) {
        const ChoiceList& list = *choice.list;
        // A parameter that takes several values OR-ed gets a list with check boxes.
        QComboBox* box = choice.combinable ? new PickBox(group_) : new ChoiceComboBox(group_);
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);  // typed text never joins the list
        for (std::size_t i = 0; i < list.size(); ++i) {
            box->addItem(qstring(list.display(i)));
            box->setItemData(static_cast<int>(i), qstring(list.token(i)), Qt::ToolTipRole);
        }
        // As wide as its longest item; the list drops down as wide as needed too.
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        box->view()->setMinimumWidth(box->view()->sizeHintForColumn(0) +
                                     box->view()->verticalScrollBar()->sizeHint().width());
        box->setCurrentIndex(choice.default_index);
        Panel* panel = &panel_;
        const int id = choice.id;
        if (auto* picks = qobject_cast<PickBox*>(box)) {
            QObject::connect(picks, &PickBox::toggled, panel,
                             [panel, id](int index) { panel->after(id, panel->session_.toggle_pick(id, index)); });
        }
        // An item chosen in the list (or set by a program that drives the box).
        const auto select = [panel, id](int index) {
            if (index >= 0) panel->after(id, panel->session_.select(id, index));
        };
        QObject::connect(box, &QComboBox::currentIndexChanged, panel, select);
        if (!choice.combinable) QObject::connect(box, &QComboBox::activated, panel, select);
        // Typed text goes to the session as it is typed; the box shows what
        // the session makes of it once the typing is done.
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, panel, [panel, id](const QString& text) {
            panel->session_.type(id, text.toStdString());
            emit panel->changed();
        });
        QObject::connect(box->lineEdit(), &QLineEdit::editingFinished, panel, [panel, id] { panel->draw_box(id); });
        // Show an item from its start, as a drop-down's edit field does.
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] { box->lineEdit()->setCursorPosition(0); });
        box->installEventFilter(panel);  // the wheel goes to the session
        box->setFocusPolicy(Qt::StrongFocus);  // the wheel passing over it gives it no focus
        if (choice.combinable)
            box->setWhatsThis(QStringLiteral("可多选：在下拉列表中单击或按空格键勾选，回车关闭列表"));
        place_box(box, choice.id);
    }

    void add_text_field(const TextField& text_field) {
        auto* field = new QLineEdit(group_);
        field->setMaxLength(static_cast<int>(text_field_limit));
        field->setText(qstring(text_field.initial));
        field->setCursorPosition(0);
        Panel* panel = &panel_;
        QObject::connect(field, &QLineEdit::textEdited, panel, [panel, field, id = text_field.id](const QString& text) {
            panel->session_.set_text(id, text.toStdString());
            // What the session keeps (control characters dropped) is what the field shows.
            const QString kept = qstring(panel->session_.panel()->text(id));
            if (kept != text) {
                const int at = field->cursorPosition() - static_cast<int>(text.size() - kept.size());
                field->setText(kept);
                field->setCursorPosition(std::max(0, at));
            }
            emit panel->changed();
        });
        // Room for the whole 24 characters.
        field->setMinimumWidth(field->fontMetrics().horizontalAdvance(QString(static_cast<int>(text_field_limit), u'0')) +
                               field->fontMetrics().averageCharWidth() * 2);
        place_box(field, text_field.id);
    }

    void add_copy_button() {
        end_groups();
        auto* copy = new QPushButton(QStringLiteral("复制"), &panel_);
        // Not a default button: the main window presses a focused button on
        // Return and gives Return anywhere else to its Copy-all.
        copy->setAutoDefault(false);
        copy->setToolTip(QStringLiteral("把这个调用放到剪贴板上，并加到代码窗格末尾"));
        copy->setEnabled(panel_.entry_.writes_snippet());  // a function the edition lacks writes nothing
        Panel* panel = &panel_;
        QObject::connect(copy, &QPushButton::clicked, panel, [panel] { emit panel->copied(); });
        name_control(copy, 1, QStringLiteral("复制本函数调用"));
        add_control(1, copy);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(copy);
        layout_->addLayout(row);
        panel_.copy_row_ = row;
    }

    Panel& panel_;
    QVBoxLayout* layout_;
    GroupGrid* grid_ = nullptr;          // the run of groups being filled
    QGroupBox* group_ = nullptr;         // the group being filled
    QGridLayout* group_rows_ = nullptr;  // its rows
    QLabel* pending_label_ = nullptr;    // a label waiting for the box it names
    std::vector<ColumnRun> runs_;        // the core's columns for each run of groups
    std::size_t run_ = 0;                // the next run
    int row_ = 0;
};

Panel::Panel(Session& session, QWidget* parent) : QWidget(parent), session_(session), entry_(*session.entry()) {
    setObjectName(QStringLiteral("panel"));
    PanelBuilder(*this).build();
    draw();
}

void Panel::draw() {
    const PanelState* values = session_.panel();
    if (values == nullptr) return;
    for (auto it = controls_.cbegin(); it != controls_.cend(); ++it) {
        if (auto* button = qobject_cast<QRadioButton*>(it.value())) {
            const QSignalBlocker quiet(button);
            button->setChecked(values->is_checked(it.key()));
        } else if (qobject_cast<QComboBox*>(it.value()) != nullptr) {
            draw_box(it.key());
        } else if (auto* field = qobject_cast<QLineEdit*>(it.value())) {
            const QString text = qstring(values->text(it.key()));
            if (field->text() != text) {
                const QSignalBlocker quiet(field);
                field->setText(text);
                field->setCursorPosition(0);
            }
        }
    }
}

// A choice box shows what the session says it shows: its pick, its picks'
// texts joined, or the typed value; its tooltip adds the tokens written.
void Panel::draw_box(int id) {
    auto* box = qobject_cast<QComboBox*>(control(id));
    const PanelState* values = session_.panel();
    if (box == nullptr || values == nullptr) return;
    const QString shown = qstring(values->shown_text(id));
    const QString tip = qstring(values->tokens_tip(id));
    const QSignalBlocker quiet(box);
    if (auto* picks = qobject_cast<PickBox*>(box))
        picks->show_picks(values->picks(id));
    else if (const int index = values->selected_index(id); index >= 0 && index != box->currentIndex())
        box->setCurrentIndex(index);
    if (box->currentText() != shown) {
        box->setEditText(shown);
        box->lineEdit()->setCursorPosition(0);
    }
    box->setToolTip(tip.isEmpty() ? shown : QStringLiteral("%1\n%2").arg(shown, tip));
}

void Panel::after(int id, Session::Result) {
    if (qobject_cast<QComboBox*>(control(id)) != nullptr)
        draw_box(id);
    else
        draw();  // a radio button unchecks its partner
    emit changed();
}

// The wheel over a choice box: what it does is the session's to say (keys
// reach the session through the main window).
bool Panel::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QComboBox*>(watched);
    if (box == nullptr || event->type() != QEvent::Wheel) return QWidget::eventFilter(watched, event);
    const bool focused = box->hasFocus() || box->lineEdit()->hasFocus();
    const Focus under = box->view()->isVisible() ? Focus::open_list : focused ? Focus::choice_box : Focus::unfocused_box;
    const int id = box->property("controlId").toInt();
    const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
    switch (session_.press(Key::wheel, under, {.box = id, .turn = turn < 0 ? 1 : turn > 0 ? -1 : 0}).then) {
    case KeyOutcome::Then::scroll_panel:
        event->ignore();  // goes on to the scrolling parents
        return true;
    case KeyOutcome::Then::nothing:
        draw_box(id);
        emit changed();
        return true;
    default: return false;
    }
}

QWidget* Panel::take_copy_button() {
    if (copy_row_ == nullptr) return nullptr;
    layout()->removeItem(copy_row_);
    delete std::exchange(copy_row_, nullptr);  // the row, not the button
    return control(1);
}

// The layout's own minimum height is its height at its narrowest, one
// group under another and every text wrapped: as a floor it made a wide
// panel twice as high as its content, its 复制 below an empty half.
QSize Panel::minimumSizeHint() const { return {QWidget::minimumSizeHint().width(), 0}; }

QString Panel::snippet() const { return with_lf(session_.snippet()); }

AboutPanel::AboutPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("about_panel"));
    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setPixmap(about_picture());
    picture->setAccessibleName(QStringLiteral("Tavrelo"));
    layout->addWidget(picture, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch(1);
}

QFont code_font() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(QFont().pointSizeF());
    return font;
}

}  // namespace tavrelo::qt
