// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Checks RadioGroup's selection signal, keyboard behaviour, caption changes and fit in the window.
#include "RadioGroup.h"

#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// The three ways into the selection: a mouse click, a key press and a call from code.
// selectionChange checks which of them emit clicked.
enum class Action { ClickItem, PressKey, SetIndex };

// Four captions, reused as the items of the shown window and as the items replaced in
// newItemsStartUnselected.
const QStringList Bands{"3 ", "4 ", "5 ", "6 "};

// A shown, active window holding a group of the four band counts in one row.
struct Window
{
    QWidget widget;
    // before and after sit on either side of the group in the layout, so Tab and Backtab can enter
    // and leave the group from both sides.
    QLineEdit *before = new QLineEdit(&widget);
    RadioGroup *group = new RadioGroup(&widget);
    QLineEdit *after = new QLineEdit(&widget);

    Window()
    {
        auto *layout = new QVBoxLayout(&widget);
        layout->addWidget(before);
        layout->addWidget(group);
        layout->addWidget(after);
        group->setTitle(" Number of Bands ");
        group->setColumns(4);
        group->setItems(Bands);
        widget.show();
    }
};

} // namespace

class RadioGroupTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selectionChange_data();
    void selectionChange();
    void tabReachesOnlyTheSelection_data();
    void tabReachesOnlyTheSelection();
    void textsReplaceableKeepingSelection();
    void newItemsStartUnselected();
    void itemsFillRowByRow_data();
    void itemsFillRowByRow();
    void buttonsFitTheWindowsGeometry_data();
    void buttonsFitTheWindowsGeometry();
};

// Fixes the style and the font so that button size hints, and so the fixed sizes below, match on
// every platform.
void RadioGroupTest::initTestCase()
{
    QApplication::setStyle("Fusion");
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
}

// A start of -1 means nothing is selected. Arrow keys move the selection by one along either axis
// and stop at the ends without a signal. Setting a different index from code, including -1, emits
// clicked once; setting the same index emits nothing.
void RadioGroupTest::selectionChange_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedSignals");

    QTest::newRow("click on another item") << 1 << Action::ClickItem << 3 << 3 << 1;
    QTest::newRow("click on the selected item") << 1 << Action::ClickItem << 1 << 1 << 0;
    QTest::newRow("click when none selected") << -1 << Action::ClickItem << 0 << 0 << 1;
    QTest::newRow("right moves to next") << 1 << Action::PressKey << int(Qt::Key_Right) << 2 << 1;
    QTest::newRow("down moves to next") << 1 << Action::PressKey << int(Qt::Key_Down) << 2 << 1;
    QTest::newRow("left moves to previous") << 2 << Action::PressKey << int(Qt::Key_Left) << 1 << 1;
    QTest::newRow("up moves to previous") << 2 << Action::PressKey << int(Qt::Key_Up) << 1 << 1;
    QTest::newRow("left stops at first") << 0 << Action::PressKey << int(Qt::Key_Left) << 0 << 0;
    QTest::newRow("down stops at last") << 3 << Action::PressKey << int(Qt::Key_Down) << 3 << 0;
    QTest::newRow("code selects another") << 0 << Action::SetIndex << 2 << 2 << 1;
    QTest::newRow("code selects the same") << 2 << Action::SetIndex << 2 << 2 << 0;
    QTest::newRow("code clears the selection") << 2 << Action::SetIndex << -1 << -1 << 1;
}

void RadioGroupTest::selectionChange()
{
    QFETCH(int, start);
    QFETCH(Action, action);
    QFETCH(int, argument);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedSignals);

    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    RadioGroup &group = *window.group;
    group.setItemIndex(start);
    // The spy starts after the start index is set, so that setup is never counted.
    QSignalSpy clicked(&group, &RadioGroup::clicked);

    switch (action) {
    case Action::ClickItem:
        QTest::mouseClick(group.button(argument), Qt::LeftButton);
        break;
    case Action::PressKey:
        // The key goes to the start button. Afterwards focus must have moved along with the
        // selection.
        group.button(start)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(group.button(start), Qt::Key(argument));
        QCOMPARE(QApplication::focusWidget(), group.button(expectedIndex));
        break;
    case Action::SetIndex:
        group.setItemIndex(argument);
        break;
    }

    QCOMPARE(group.itemIndex(), expectedIndex);
    QCOMPARE(clicked.count(), expectedSignals);
    // Exactly the expected button is checked, or none when the index is -1.
    for (int i = 0; i < group.count(); ++i) {
        QCOMPARE(group.button(i)->isChecked(), i == expectedIndex);
    }
}

void RadioGroupTest::tabReachesOnlyTheSelection_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("tabStop");

    // With no selection, the first button is the one tab stop.
    QTest::newRow("none selected enters at first") << -1 << 0;
    QTest::newRow("first selected") << 0 << 0;
    QTest::newRow("inner item selected") << 2 << 2;
    QTest::newRow("last selected") << 3 << 3;
}

void RadioGroupTest::tabReachesOnlyTheSelection()
{
    QFETCH(int, selected);
    QFETCH(int, tabStop);

    Window window;
    QVERIFY(QTest::qWaitForWindowActive(&window.widget));
    // Selecting another item first proves the tab stop follows the selection.
    window.group->setItemIndex(selected == 0 ? 1 : 0);
    window.group->setItemIndex(selected);
    window.before->setFocus(Qt::TabFocusReason);

    // Tab from before lands on the tab stop, and the next Tab skips the other buttons and leaves
    // for after. Backtab retraces the same two steps.
    QTest::keyClick(window.before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.group->button(tabStop));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window.after);
    QTest::keyClick(window.after, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window.group->button(tabStop));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), window.before);
}

void RadioGroupTest::textsReplaceableKeepingSelection()
{
    // The group is never shown, so text changes are checked without any painting.
    RadioGroup group;
    group.setItems({"English", "Danish"});
    group.setItemIndex(1);
    QSignalSpy clicked(&group, &RadioGroup::clicked);

    group.setTitle(" Sprog ");
    // Replacing texts must keep index 1 checked and emit nothing.
    group.setItemText(0, "Engelsk");
    group.setItemText(1, "Dansk");

    QCOMPARE(group.title(), QString(" Sprog "));
    QCOMPARE(group.itemText(0), QString("Engelsk"));
    QCOMPARE(group.button(1)->text(), QString("Dansk"));
    QCOMPARE(group.itemIndex(), 1);
    QVERIFY(group.button(1)->isChecked());
    QCOMPARE(clicked.count(), 0);
}

void RadioGroupTest::newItemsStartUnselected()
{
    RadioGroup group;
    group.setItems(Bands);
    group.setItemIndex(2);
    QSignalSpy clicked(&group, &RadioGroup::clicked);

    // Replacing the items resets the index to -1 silently. A later selection from code signals
    // once.
    group.setItems({"English", "Danish"});

    QCOMPARE(group.count(), 2);
    QCOMPARE(group.itemIndex(), -1);
    QCOMPARE(clicked.count(), 0);
    group.setItemIndex(1);
    QCOMPARE(group.itemIndex(), 1);
    QCOMPARE(clicked.count(), 1);
}

void RadioGroupTest::itemsFillRowByRow_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("columns");

    QTest::newRow("four in four columns") << 4 << 4;
    // Five items in two columns give two full rows and a third row holding one item.
    QTest::newRow("five in two columns") << 5 << 2;
    QTest::newRow("three in one column") << 3 << 1;
}

void RadioGroupTest::itemsFillRowByRow()
{
    QFETCH(int, items);
    QFETCH(int, columns);

    RadioGroup group;
    QStringList texts;
    for (int i = 0; i < items; ++i) {
        texts << QString::number(i);
    }
    // Columns set after the items must rearrange the existing buttons.
    group.setItems(texts);
    group.setColumns(columns);
    // Height grows by 25 per item above a base of 40, so that even a single column of all items
    // has room.
    group.resize(400, 40 + 25 * items);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));

    for (int i = 0; i < items; ++i) {
        const QRect first = group.button(0)->geometry();
        const QRect cell = group.button(i)->geometry();
        // For example, i = 3 with 2 columns gives row 1, column 1.
        const int row = i / columns;
        const int column = i % columns;
        // Only row 0 shares the first button's top, and only column 0 shares its left edge. Each
        // later cell in a row sits right of its neighbour on the same top.
        QCOMPARE(cell.top() == first.top(), row == 0);
        QCOMPARE(cell.left() == first.left(), column == 0);
        if (column > 0) {
            QVERIFY(cell.left() > group.button(i - 1)->geometry().right());
            QCOMPARE(cell.top(), group.button(i - 1)->geometry().top());
        }
    }
}

void RadioGroupTest::buttonsFitTheWindowsGeometry_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QSize>("size");

    // Each row gives a caption, items laid out in one row, and the fixed size the group is given.
    QTest::newRow("band count") << " Number of Bands " << Bands << QSize(217, 52);
    QTest::newRow("language") << " Language " << QStringList{"English", "Danish"} << QSize(161, 52);
}

void RadioGroupTest::buttonsFitTheWindowsGeometry()
{
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    QFETCH(QSize, size);

    QWidget window;
    auto *group = new RadioGroup(&window);
    group->setTitle(caption);
    group->setColumns(static_cast<int>(items.size()));
    group->setItems(items);
    // Placed at 8, 8 with exactly the row's size. Once shown, the group must keep that size.
    group->setGeometry(QRect(QPoint(8, 8), size));
    window.resize(400, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(group->size(), size);
    const QRect inside = group->contentsRect();
    for (int i = 0; i < group->count(); ++i) {
        const QRadioButton *radio = group->button(i);
        // Every button must lie inside the group's contents rect and be at least its size hint, so
        // no caption is cut. The button text names the failure.
        QVERIFY2(inside.contains(radio->geometry()), qPrintable(radio->text()));
        QVERIFY2(radio->width() >= radio->sizeHint().width(), qPrintable(radio->text()));
        QVERIFY2(radio->height() >= radio->sizeHint().height(), qPrintable(radio->text()));
    }
}

QTEST_MAIN(RadioGroupTest)
#include "RadioGroupTest.moc"
