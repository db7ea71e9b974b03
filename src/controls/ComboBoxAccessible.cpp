// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Accessible interface of the owner-drawn drop-down list.
#include "ComboBoxAccessible.h"

#include "OwnerDrawComboBox.h"

#include <QAbstractItemView>

ComboBoxAccessible::ComboBoxAccessible(OwnerDrawComboBox *comboBox)
    : QAccessibleWidget(comboBox, QAccessible::ComboBox)
{
}

OwnerDrawComboBox *ComboBoxAccessible::comboBox() const
{
    // The constructor takes an OwnerDrawComboBox, so the wrapped widget is always one and the
    // static_cast holds.
    return static_cast<OwnerDrawComboBox *>(widget());
}

void *ComboBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Handing out the text interface lets a screen reader read the selected item as text over
    // AT-SPI; every other interface type is left to QAccessibleWidget.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ComboBoxAccessible::text(int startOffset, int endOffset) const
{
    // Offsets index the current item's text, so for "Red" offsets 1 to 3 give "ed".
    return comboBox()->currentText().mid(startOffset, endOffset - startOffset);
}

int ComboBoxAccessible::characterCount() const
{
    return static_cast<int>(comboBox()->currentText().size());
}

// There is never a selection, so any index reports the empty range 0 to 0.
void ComboBoxAccessible::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}

QRect ComboBoxAccessible::characterRect(int) const
{
    return {};
}

// -1 tells the reader that no character lies under any point, since no character geometry is
// reported.
int ComboBoxAccessible::offsetAtPoint(const QPoint &) const
{
    return -1;
}

QString ComboBoxAccessible::attributes(int offset, int *startOffset, int *endOffset) const
{
    *startOffset = offset;
    *endOffset = offset;
    return {};
}

QString ComboBoxAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return comboBox()->currentText();
    // Without a caption, the name falls back to the selected item, as Qt's own combo box interface
    // does.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return comboBox()->currentText();
    return QAccessibleWidget::text(kind);
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.expandable = true;
    // Read from the box's own flag, which holds even before the list view exists.
    state.expanded = comboBox()->isDroppedDown();
    state.collapsed = !state.expanded;
    return state;
}

// The list counts as the one child before it is built; only a reader asking for it builds it.
int ComboBoxAccessible::childCount() const
{
    return 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    // Index 0 builds the list through dropDownView() on this first request.
    if (index != 0)
        return nullptr;
    return QAccessible::queryAccessibleInterface(comboBox()->dropDownView());
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const OwnerDrawComboBox *box = comboBox();
    // Before dropDownView() has run, every child is answered -1.
    return child && box->hasDropDownView() && child->object() == box->view() ? 0 : -1;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    // Both actions toggle the list, closing it when it is already open.
    if (actionName == showMenuAction() || actionName == pressAction()) {
        if (comboBox()->isDroppedDown())
            comboBox()->hidePopup();
        else
            comboBox()->showPopup();
    } else
        QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface *ComboBoxAccessible::Factory(const QString &className, QObject *object)
{
    // The widget check makes the static_cast to a widget subclass sound for objects of that class
    // name.
    if (className == QLatin1String(OwnerDrawComboBox::staticMetaObject.className()) &&
        object->isWidgetType())
        return new ComboBoxAccessible(static_cast<OwnerDrawComboBox *>(object));
    return nullptr;
}
