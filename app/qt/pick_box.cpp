#include "app/qt/pick_box.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>

namespace tavrelo::qt {

namespace {

// Frames each item's check box in a shade of the text's colour, so that an
// unticked box shows under any palette: styles draw that frame in a shade of
// the window's colour, which vanishes on a dark list.
class VisibleCheckStyle final : public QProxyStyle {
public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorItemViewItemCheck) return;
        QColor frame = option->palette.color(QPalette::Text);
        frame.setAlphaF(0.6f);
        painter->save();
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

class ChoiceBoxAccessible final : public QAccessibleWidget {
public:
    explicit ChoiceBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return static_cast<QComboBox*>(widget())->currentText();
        return QAccessibleWidget::text(t);  // the name: the caption the panel gave it
    }
    QStringList actionNames() const override { return QStringList{showMenuAction()} + QAccessibleWidget::actionNames(); }
    void doAction(const QString& name) override {
        if (name == showMenuAction())
            static_cast<QComboBox*>(widget())->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }
};

// Asked for the most derived class first, so it answers before Qt's QComboBox one.
QAccessibleInterface* choice_box_accessible(const QString&, QObject* object) {
    if (auto* box = qobject_cast<ChoiceComboBox*>(object)) return new ChoiceBoxAccessible(box);
    return nullptr;
}

}  // namespace

ChoiceComboBox::ChoiceComboBox(QWidget* parent) : QComboBox(parent) {
    static const bool installed = (QAccessible::installFactory(choice_box_accessible), true);
    (void)installed;
}

PickBox::PickBox(QWidget* parent) : ChoiceComboBox(parent) {
    auto* style = new VisibleCheckStyle;
    style->setParent(this);
    view()->setStyle(style);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex&, int first, int last) {
        auto* items = qobject_cast<QStandardItemModel*>(model());
        for (int row = first; row <= last; ++row) {
            items->item(row)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            items->item(row)->setData(Qt::Unchecked, Qt::CheckStateRole);
        }
    });
}

void PickBox::showPopup() {
    QComboBox::showPopup();
    // Ours run before the list's own, which would close it on a click or
    // Return and choose the item under the mouse.
    for (QObject* watched : {static_cast<QObject*>(view()), static_cast<QObject*>(view()->viewport())}) {
        watched->removeEventFilter(this);
        watched->installEventFilter(this);
    }
}

std::vector<int> PickBox::ticked() const {
    std::vector<int> indices;
    for (int row = 0; row < count(); ++row)
        if (itemData(row, Qt::CheckStateRole).toInt() == Qt::Checked) indices.push_back(row);
    return indices;
}

void PickBox::show_picks(const std::vector<int>& indices) {
    for (int row = 0; row < count(); ++row) setItemData(row, Qt::Unchecked, Qt::CheckStateRole);
    for (int row : indices) setItemData(row, Qt::Checked, Qt::CheckStateRole);
    if (!indices.empty() && currentIndex() != indices.front()) setCurrentIndex(indices.front());
}

bool PickBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const QModelIndex index = view()->indexAt(mouse->position().toPoint());
        if (index.isValid()) emit toggled(index.row());
        return true;  // the list stays open
    }
    // The list's own handling would choose the current item on Return even
    // before the key arrives (as a shortcut override): the key is ours.
    if (watched == view() && event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space) {
            key->accept();
            return true;
        }
    }
    if (watched == view() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space) {
            emit toggled(view()->currentIndex().row());
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            hidePopup();  // closes without choosing: the ticks stand
            return true;
        }
    }
    return QComboBox::eventFilter(watched, event);
}

}  // namespace tavrelo::qt
