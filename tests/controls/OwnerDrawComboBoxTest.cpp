// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Checks that OwnerDrawComboBox hands every item to its owner and tells user picks from code.
#include "OwnerDrawComboBox.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>

namespace {

const QColor Paint(255, 0, 255);

// One drawItem emission as the owner saw it: the item index, the rectangle to fill, the style
// state, and whether a canvas was set during the call, so tests can also check that the canvas is
// gone afterwards.
struct DrawRequest
{
    int index;
    QRect rect;
    QStyle::State state;
    bool hadCanvas;
};

// A shown box of 145 x 22 with numbered items whose owner fills every item with one colour.
// The window's first focus goes to a line edit, so the box is drawn without focus unless given it.
struct Owner
{
    QWidget window;
    // Created before the box, so it comes first in the window's tab chain. Tests that want the box
    // focused call setFocus on it themselves.
    QLineEdit *firstFocus = new QLineEdit(&window);
    OwnerDrawComboBox *box = new OwnerDrawComboBox(&window);
    // Filled by the drawItem handler in the order of emission. Tests clear it once the window has
    // settled, so only the paint under test is counted.
    QList<DrawRequest> requests;

    // Items are named "Item 0" upward so that accessible texts can be compared. Passing zero gives
    // an empty box whose current index is -1.
    explicit Owner(int items = 3)
    {
        for (int i = 0; i < items; ++i) {
            box->addItem(QString("Item %1").arg(i));
        }
        firstFocus->setGeometry(10, 100, 100, 22);
        box->setGeometry(10, 10, 145, 22);
        // The box is the context object, so the connection ends with the box. The handler records
        // the request before painting and paints through control->canvas(), which it dereferences,
        // so the canvas must be set while the signal runs.
        QObject::connect(
            box, &OwnerDrawComboBox::drawItem, box,
            [this](OwnerDrawComboBox *control, int index, const QRect &rect, QStyle::State state) {
                requests.append({index, rect, state, control->canvas() != nullptr});
                control->canvas()->fillRect(rect, Paint);
            });
        window.resize(300, 300);
        window.show();
    }

    // Builds a non-editable combo-box option from the box's own state and frame and asks the box's
    // style for the edit-field rectangle. Tests expect the rect handed to the owner to equal it
    // exactly.
    QRect editField() const
    {
        QStyleOptionComboBox option;
        option.initFrom(box);
        option.editable = false;
        option.frame = box->hasFrame();
        return box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                            QStyle::SC_ComboBoxEditField, box);
    }
};

// Counts pixels exactly equal to Paint, with the bottom and right edges included because QRect's
// bottom() and right() are inclusive. A full fill of a 120 x 18 field therefore gives 2160.
int countPainted(const QImage &image, const QRect &area)
{
    int painted = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            painted += image.pixelColor(x, y) == Paint ? 1 : 0;
        }
    }
    return painted;
}

// Key, wheel and list click are user inputs; setting the index or the text are changes from code.
// changeOnlyForUserPicks expects change only for the first group.
enum class Action { KeyPress, Wheel, PickInList, SetCurrentIndex, SetItemText };

// Ways a drop-down list opens and closes.
enum class Way { AltDown, F4, Escape, Return, AccessibleAction, PlatformClose };
// How listBuiltOnFirstOpening opens the list: a key click using the row's key and modifiers, or
// the accessible show-menu action.
enum class Opening { Key, ScreenReader };

} // namespace

// Each test slot builds its own Owner, so no window, selection or focus carries over from one test
// to the next.
class OwnerDrawComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void closedBoxAsksOwnerForCurrentItem();
    void ownerPaintFillsEditField();
    void focusFrameDrawnOverItem();
    void nothingDrawnWithoutCurrentItem();
    void changeOnlyForUserPicks_data();
    void changeOnlyForUserPicks();
    void listRowsHaveItemHeight_data();
    void listRowsHaveItemHeight();
    void listShowsDropDownCountRows_data();
    void listShowsDropDownCountRows();
    void openStateFollowsEveryOpeningAndClosing_data();
    void openStateFollowsEveryOpeningAndClosing();
    void listBuiltOnFirstOpening_data();
    void listBuiltOnFirstOpening();
};

// Fixes the style and the font size so that rectangles, row heights and pixel counts do not depend
// on the platform style or the desktop font.
void OwnerDrawComboBoxTest::initTestCase()
{
    QApplication::setStyle("Fusion");
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
}

void OwnerDrawComboBoxTest::closedBoxAsksOwnerForCurrentItem()
{
    Owner owner;
    owner.box->setCurrentIndex(1);
    // Waiting for activation lets the window's first paints, and their drawItem calls, finish
    // before the list is cleared.
    QVERIFY(QTest::qWaitForWindowActive(&owner.window));
    owner.requests.clear();

    // One off-screen render of the closed box. It must ask for exactly the current item, in the
    // style's edit field, without focus, because the line edit holds it.
    owner.box->grab();

    QCOMPARE(owner.requests.size(), 1);
    const DrawRequest &request = owner.requests.first();
    QCOMPARE(request.index, 1);
    QCOMPARE(request.rect, owner.editField());
    QVERIFY(request.state & QStyle::State_Enabled);
    QVERIFY(!(request.state & QStyle::State_HasFocus));
    QVERIFY(request.hadCanvas);
    // The canvas exists only while the signal runs and is reset once it returns.
    QCOMPARE(owner.box->canvas(), nullptr);
}

void OwnerDrawComboBoxTest::ownerPaintFillsEditField()
{
    Owner owner;
    owner.box->setCurrentIndex(0);
    QVERIFY(QTest::qWaitForWindowActive(&owner.window));
    QVERIFY(!owner.box->hasFocus());

    const QImage image = owner.box->grab().toImage();
    const QRect field = owner.editField();

    // Every pixel of the edit field must carry the owner's colour.
    QCOMPARE(countPainted(image, field), field.width() * field.height());
    // The owner's canvas is clipped to the item, so the frame and arrow stay the style's.
    QCOMPARE(countPainted(image, owner.box->rect()), field.width() * field.height());
}

void OwnerDrawComboBoxTest::focusFrameDrawnOverItem()
{
    Owner owner;
    owner.box->setCurrentIndex(0);
    QVERIFY(QTest::qWaitForWindowActive(&owner.window));
    owner.box->setFocus(Qt::TabFocusReason);
    QVERIFY(owner.box->hasFocus());
    owner.requests.clear();

    const QImage image = owner.box->grab().toImage();
    const QRect field = owner.editField();

    QVERIFY(!owner.requests.isEmpty());
    // With focus, the item is requested as focused and selected.
    QVERIFY(owner.requests.last().state & QStyle::State_HasFocus);
    QVERIFY(owner.requests.last().state & QStyle::State_Selected);
    // Fewer Paint pixels than the field holds means the style drew over part of the owner's fill
    // after the signal returned.
    QVERIFY(countPainted(image, field) < field.width() * field.height());
}

void OwnerDrawComboBoxTest::nothingDrawnWithoutCurrentItem()
{
    // With no items there is no current item, so no request may be made and no Paint pixel may
    // appear.
    Owner owner(0);
    QVERIFY(QTest::qWaitForWindowExposed(&owner.window));
    owner.requests.clear();

    const QImage image = owner.box->grab().toImage();

    QVERIFY(owner.requests.isEmpty());
    QCOMPARE(countPainted(image, owner.box->rect()), 0);
}

// All rows use five items. For example, End from index 1 lands on 4, and Down on 4 stays there
// without a change. A wheel delta of -120 is one notch down and moves to 2. Renaming the current
// item from code changes nothing.
void OwnerDrawComboBoxTest::changeOnlyForUserPicks_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("argument");
    QTest::addColumn<int>("expectedIndex");
    QTest::addColumn<int>("expectedChanges");

    QTest::newRow("down key on closed box") << 1 << Action::KeyPress << int(Qt::Key_Down) << 2 << 1;
    QTest::newRow("up key on closed box") << 1 << Action::KeyPress << int(Qt::Key_Up) << 0 << 1;
    QTest::newRow("end key on closed box") << 1 << Action::KeyPress << int(Qt::Key_End) << 4 << 1;
    QTest::newRow("down key on last item") << 4 << Action::KeyPress << int(Qt::Key_Down) << 4 << 0;
    QTest::newRow("wheel down") << 1 << Action::Wheel << -120 << 2 << 1;
    QTest::newRow("mouse pick in list") << 1 << Action::PickInList << 3 << 3 << 1;
    QTest::newRow("current index from code") << 1 << Action::SetCurrentIndex << 3 << 3 << 0;
    QTest::newRow("item text from code") << 1 << Action::SetItemText << 1 << 1 << 0;
}

void OwnerDrawComboBoxTest::changeOnlyForUserPicks()
{
    QFETCH(int, start);
    QFETCH(Action, action);
    QFETCH(int, argument);
    QFETCH(int, expectedIndex);
    QFETCH(int, expectedChanges);

    Owner owner(5);
    owner.box->setCurrentIndex(start);
    QVERIFY(QTest::qWaitForWindowActive(&owner.window));
    // The box takes focus so that key clicks reach it as they would from a user.
    owner.box->setFocus(Qt::TabFocusReason);
    // The spy starts after the start index is set, so that setup is never counted as a change.
    QSignalSpy change(owner.box, &OwnerDrawComboBox::change);

    switch (action) {
    case Action::KeyPress:
        QTest::keyClick(owner.box, Qt::Key(argument));
        break;
    case Action::Wheel: {
        const QPointF centre = QRectF(owner.box->rect()).center();
        // Only a vertical angle delta, with no pixel delta and no inversion, sent straight to the
        // box rather than through the window.
        QWheelEvent wheel(centre, owner.box->mapToGlobal(centre), QPoint(), QPoint(0, argument),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(owner.box, &wheel);
        break;
    }
    case Action::PickInList: {
        owner.box->showPopup();
        QAbstractItemView *list = owner.box->view();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // Centre of the target row in viewport coordinates, taken from the view's own layout.
        const QPoint row = list->visualRect(list->model()->index(argument, 0)).center();
        // The list ignores a release that closely follows its opening, as if from the opening
        // click.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        break;
    }
    case Action::SetCurrentIndex:
        owner.box->setCurrentIndex(argument);
        break;
    case Action::SetItemText:
        owner.box->setItemText(argument, "Renamed");
        break;
    }

    QCOMPARE(owner.box->currentIndex(), expectedIndex);
    QCOMPARE(change.count(), expectedChanges);
}

void OwnerDrawComboBoxTest::listRowsHaveItemHeight_data()
{
    QTest::addColumn<int>("itemHeight");

    // The box's default height, and a value that differs from it.
    QTest::newRow("default height") << int(OwnerDrawComboBox::DefaultItemHeight);
    QTest::newRow("taller rows") << 24;
}

void OwnerDrawComboBoxTest::listRowsHaveItemHeight()
{
    QFETCH(int, itemHeight);

    Owner owner(6);
    owner.box->setItemHeight(itemHeight);
    QVERIFY(QTest::qWaitForWindowExposed(&owner.window));
    owner.box->showPopup();
    QAbstractItemView *list = owner.box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    // Cleared after the popup is exposed, so only the explicit viewport grab below is counted. The
    // test expects all six rows to be requested in that grab.
    owner.requests.clear();

    list->viewport()->grab();

    QCOMPARE(owner.requests.size(), 6);
    for (const DrawRequest &request : std::as_const(owner.requests)) {
        QCOMPARE(request.rect.height(), itemHeight);
        // Each request must cover its whole row exactly as the view lays it out.
        QCOMPARE(request.rect, list->visualRect(list->model()->index(request.index, 0)));
    }
    owner.box->hidePopup();
}

void OwnerDrawComboBoxTest::listShowsDropDownCountRows_data()
{
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("dropDownCount");
    QTest::addColumn<int>("rowsShown");
    QTest::addColumn<bool>("scrolls");

    // rowsShown is the lesser of the item count and dropDownCount. Scrolling happens only when
    // items exceed it: 12 items with a count of 10 show 10 rows and leave 2 to scroll to.
    QTest::newRow("all twelve fit") << 12 << 12 << 12 << false;
    QTest::newRow("ten of twelve") << 12 << 10 << 10 << true;
    QTest::newRow("fewer items than rows") << 5 << 12 << 5 << false;
}

void OwnerDrawComboBoxTest::listShowsDropDownCountRows()
{
    QFETCH(int, items);
    QFETCH(int, dropDownCount);
    QFETCH(int, rowsShown);
    QFETCH(bool, scrolls);

    Owner owner(items);
    owner.box->setDropDownCount(dropDownCount);
    QVERIFY(QTest::qWaitForWindowExposed(&owner.window));
    owner.box->showPopup();
    QAbstractItemView *list = owner.box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));

    // Integer division counts whole rows. With 20-pixel rows, a 200-pixel viewport gives 10.
    QCOMPARE(list->viewport()->height() / owner.box->itemHeight(), rowsShown);
    // A scroll range above zero means some rows lie below the visible ones.
    QCOMPARE(list->verticalScrollBar()->maximum() > 0, scrolls);
    owner.box->hidePopup();
}

void OwnerDrawComboBoxTest::openStateFollowsEveryOpeningAndClosing_data()
{
    QTest::addColumn<Way>("opening");
    QTest::addColumn<Way>("closing");
    QTest::addColumn<int>("expectedIndex");

    // Escape and a platform close keep index 1. Down then Return inside the list picks index 2.
    // The accessible action toggles, so the same way both opens and closes the list.
    QTest::newRow("Alt+Down, Escape") << Way::AltDown << Way::Escape << 1;
    QTest::newRow("F4, pick the next item with Return") << Way::F4 << Way::Return << 2;
    QTest::newRow("screen reader's action opens and closes")
        << Way::AccessibleAction << Way::AccessibleAction << 1;
    QTest::newRow("closed by the platform, not by the box")
        << Way::AltDown << Way::PlatformClose << 1;
}

void OwnerDrawComboBoxTest::openStateFollowsEveryOpeningAndClosing()
{
    QFETCH(Way, opening);
    QFETCH(Way, closing);
    QFETCH(int, expectedIndex);

    Owner owner(5);
    owner.box->setCurrentIndex(1);
    QVERIFY(QTest::qWaitForWindowActive(&owner.window));
    owner.box->setFocus(Qt::TabFocusReason);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(owner.box);
    // The box must always report expandable, with expanded and collapsed opposite to each other.
    const auto stateIs = [face](bool expanded) {
        const QAccessible::State state = face->state();
        return state.expandable && state.expanded == expanded && state.collapsed != expanded;
    };
    QVERIFY(stateIs(false));
    // The spy starts after the closed state is checked, so exactly one opening and one closing are
    // counted.
    QSignalSpy droppedDown(owner.box, &OwnerDrawComboBox::droppedDownChanged);
    const auto act = [&](Way way) {
        switch (way) {
        case Way::AltDown:
            QTest::keyClick(owner.box, Qt::Key_Down, Qt::AltModifier);
            break;
        case Way::F4:
            QTest::keyClick(owner.box, Qt::Key_F4);
            break;
        case Way::Escape:
            // While the list is open, keys are sent to the list view rather than to the box.
            QTest::keyClick(owner.box->view(), Qt::Key_Escape);
            break;
        case Way::Return:
            QTest::keyClick(owner.box->view(), Qt::Key_Down);
            QTest::keyClick(owner.box->view(), Qt::Key_Return);
            break;
        case Way::AccessibleAction:
            face->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
            break;
        case Way::PlatformClose:
            // Closes the active popup widget itself, calling nothing on the box, to check that the
            // open state still follows.
            QApplication::activePopupWidget()->close();
            break;
        }
    };

    act(opening);
    QVERIFY(owner.box->isDroppedDown());
    QVERIFY(stateIs(true));
    act(closing);
    QVERIFY(!owner.box->isDroppedDown());
    QVERIFY(stateIs(false));
    QCOMPARE(owner.box->currentIndex(), expectedIndex);
    // Exactly one change to true, then one to false, with no repeats.
    QCOMPARE(droppedDown.count(), 2);
    QCOMPARE(droppedDown.at(0).at(0).toBool(), true);
    QCOMPARE(droppedDown.at(1).at(0).toBool(), false);
}

void OwnerDrawComboBoxTest::listBuiltOnFirstOpening_data()
{
    QTest::addColumn<Opening>("opening");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Alt+Down") << Opening::Key << int(Qt::Key_Down) << int(Qt::AltModifier);
    QTest::newRow("F4") << Opening::Key << int(Qt::Key_F4) << int(Qt::NoModifier);
    // Space opens the list too.
    QTest::newRow("Space") << Opening::Key << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("screen reader's show-menu action") << Opening::ScreenReader << 0 << 0;
}

void OwnerDrawComboBoxTest::listBuiltOnFirstOpening()
{
    QFETCH(Opening, opening);
    QFETCH(int, key);
    QFETCH(int, modifiers);

    // Accessibility is switched on before the box exists, so the accessible interfaces queried
    // below are live.
    QAccessible::setActive(true);
    Owner owner(12);
    owner.box->setDropDownCount(12);
    QVERIFY(QTest::qWaitForWindowActive(&owner.window));
    owner.box->setFocus(Qt::TabFocusReason);
    // The box has already painted once, so painting alone must not create the list's rows.
    owner.box->grab();
    QAccessibleInterface *box = QAccessible::queryAccessibleInterface(owner.box);
    // Before opening, the box already reports one accessible child, and the current item's text as
    // its value.
    QCOMPARE(box->childCount(), 1);
    QCOMPARE(box->text(QAccessible::Value), QString("Item 0"));
    // Qt itself may make the list's container early (6.8 does on a font change); the rows are
    // ours only once the list first opens.
    QVERIFY(!owner.box->hasDropDownView());

    if (opening == Opening::Key) {
        QTest::keyClick(owner.box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    } else {
        box->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    }
    QAbstractItemView *list = owner.box->view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window()));
    owner.requests.clear();
    list->viewport()->grab();

    // Twelve rows fit because dropDownCount is 12, so all twelve are drawn without scrolling.
    QCOMPARE(list->viewport()->height() / owner.box->itemHeight(), 12);
    QCOMPARE(owner.requests.size(), 12);
    // The single accessible child is the list view itself. It has one child per row, named after
    // the item text.
    QAccessibleInterface *rows = box->child(0);
    QCOMPARE(rows->object(), list);
    QCOMPARE(box->indexOfChild(rows), 0);
    QCOMPARE(rows->childCount(), 12);
    QCOMPARE(rows->child(11)->text(QAccessible::Name), QString("Item 11"));
    owner.box->hidePopup();
}

QTEST_MAIN(OwnerDrawComboBoxTest)
#include "OwnerDrawComboBoxTest.moc"
