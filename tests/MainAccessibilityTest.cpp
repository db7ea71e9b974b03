// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Tests of the window without a mouse and through a screen reader's eyes, in both languages.
#include "Main.h"

#include "AutoSizeLabel.h"
#include "OwnerDrawComboBox.h"
#include "RadioGroup.h"
#include "TestSupport.h"

#include <QAccessible>
#include <QClipboard>
#include <QRadioButton>
#include <QTest>

// Each slot builds its own window in a fresh program folder from TestSupport, so no test depends
// on another's settings file.
class MainAccessibilityTest : public QObject
{
    Q_OBJECT

private slots:
    // Accessibility is switched on once before any test, so that the queries below return
    // interfaces with names.
    void initTestCase() { QAccessible::setActive(true); }
    void bandListsAreNamedByTheirCaptions_data();
    void bandListsAreNamedByTheirCaptions();
    void resultAndItemsAreExposed();
    void keyboardAloneReachesEveryFunction();
    void resultCanBeSelectedAndCopiedWithoutBeingATabStop();

private:
    // Returns a marker instead of dereferencing null, so a widget without an interface fails a
    // QCOMPARE readably rather than crashing.
    static QString accessibleText(QObject *object, QAccessible::Text kind)
    {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(kind) : QStringLiteral("<no interface>");
    }
};

// Rows pair a LanguageGrp index (0 English, 1 Danish) with the six band captions and both group
// titles expected as accessible names, spaces included.
void MainAccessibilityTest::bandListsAreNamedByTheirCaptions_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("bandCountGroup");
    QTest::addColumn<QString>("languageGroup");

    QTest::newRow("English") << 0
                             << QStringList{"First Band", "Second Band", "Third Band",
                                            "Multiplier", "Tolerance",   "Temperature Coefficient"}
                             << " Number of Bands "
                             << " Language ";
    QTest::newRow("Danish") << 1
                            << QStringList{"Første ring",   "Anden ring", "Tredie ring",
                                           "Multiplikator", "Tolerance",  "Temperaturkoefficient"}
                            << " Antal ringe "
                            << " Sprog ";
}

void MainAccessibilityTest::bandListsAreNamedByTheirCaptions()
{
    QFETCH(int, language);
    QFETCH(QStringList, names);
    QFETCH(QString, bandCountGroup);
    QFETCH(QString, languageGroup);
    ProgramFolder folder;
    TForm1 form(folder.executable());
    // Switching the language before reading names shows that the names follow the captions, not
    // the texts the window was built with.
    form.LanguageGrp->setItemIndex(language);
    // Item 3 selects six bands, so all six lists are in use when their names are read.
    form.NumberBands->setItemIndex(3);

    const QList<OwnerDrawComboBox *> bands = {form.Band1, form.Band2, form.Band3,
                                              form.Band4, form.Band5, form.Band6};
    for (int i = 0; i < bands.size(); ++i)
        QCOMPARE(accessibleText(bands[i], QAccessible::Name), names[i]);
    QCOMPARE(accessibleText(form.NumberBands, QAccessible::Name), bandCountGroup);
    QCOMPARE(accessibleText(form.LanguageGrp, QAccessible::Name), languageGroup);
    // The chosen language's radio button is named by its own item text, so this holds in either
    // language.
    QCOMPARE(accessibleText(form.LanguageGrp->button(language), QAccessible::Name),
             form.LanguageGrp->itemText(language));
}

void MainAccessibilityTest::resultAndItemsAreExposed()
{
    ProgramFolder folder;
    TForm1 form(folder.executable());
    // Band1 at 4 reads Yellow and Band2 at 7 reads Violet, the digits of the 47 Kilo Ohm checked
    // below; RefreshResult is called directly before the label is read.
    form.Band1->setCurrentIndex(4);
    form.Band2->setCurrentIndex(7);
    form.Band4->setCurrentIndex(2);
    form.RefreshResult();
    QCOMPARE(accessibleText(form.ResultLabel, QAccessible::Name), QStringLiteral("47 Kilo Ohm"));
    QCOMPARE(accessibleText(form.Band1, QAccessible::Value), QStringLiteral("Yellow"));
    // The closed list's text interface carries the shown item; reading from 0 to characterCount
    // takes all of it.
    QAccessibleTextInterface *selected =
        QAccessible::queryAccessibleInterface(form.Band2)->textInterface();
    QVERIFY(selected);
    QCOMPARE(selected->text(0, selected->characterCount()), QStringLiteral("Violet"));

    // The open list's rows read as the colour names.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(form.Band4);
    QStringList rows;
    // Only the child that has children of its own, the list view, contributes rows. Gold and
    // Silver occur only in the multiplier list, Band4.
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface *child = list->child(i); child && child->childCount() > 0)
            for (int row = 0; row < child->childCount(); ++row)
                rows << child->child(row)->text(QAccessible::Name);
    QVERIFY2(rows.contains("Gold") && rows.contains("Silver"), qPrintable(rows.join(',')));
}

void MainAccessibilityTest::keyboardAloneReachesEveryFunction()
{
    ProgramFolder folder;
    TForm1 form(folder.executable());
    // Keys go to QApplication::focusWidget, which is set only for an exposed, active window, hence
    // show, wait and activate first.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.activateWindow();
    form.NumberBands->button(1)->setFocus();

    // Right arrow in the band-count group: five bands, the tolerance list appears.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(form.NumberBands->itemIndex(), 2);
    QVERIFY(!form.Band5->isHidden());

    // Tab to the first digit and step it: the result follows at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Band1);
    // Band1 steps from 0 to 1. With five bands the tolerance list's first item supplies the 1%.
    QTest::keyClick(form.Band1, Qt::Key_Down);
    QCOMPARE(form.ResultLabel->text(), QStringLiteral("100 Ohm\tTolerance +- 1%"));

    // On to the tolerance list, then to the language group, and pick Danish with an arrow.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.Band5);
    // End picks the last tolerance item, turning 1% into 10% at once.
    QTest::keyClick(form.Band5, Qt::Key_End);
    QCOMPARE(form.ResultLabel->text(), QStringLiteral("100 Ohm\tTolerance +- 10%"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form.LanguageGrp->button(0));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(form.LanguageGrp->itemIndex(), 1);
    QCOMPARE(form.Label1->text(), QStringLiteral("Første ring"));
    // The arrow key alone writes Danish to the settings file as code 2.
    QCOMPARE(folder.readIni(), NewIniText("[Language]\nUsed=2\n"));

    // Shift+Tab walks back, skipping the hidden coefficient list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), form.Band5);
}

void MainAccessibilityTest::resultCanBeSelectedAndCopiedWithoutBeingATabStop()
{
    ProgramFolder folder;
    TForm1 form(folder.executable());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Band1->setCurrentIndex(1);
    form.RefreshResult();
    // The result line starts outside the Tab chain, before any click.
    QCOMPARE(form.ResultLabel->focusPolicy() & Qt::TabFocus, 0);

    const int y = form.ResultLabel->height() / 2;
    // Press at the left edge and release at the right edge, both at mid-height, so the drag covers
    // the whole line.
    QTest::mousePress(form.ResultLabel, Qt::LeftButton, {}, QPoint(1, y));
    // Selecting is set up on the first press and leaves the line out of the focus chain.
    QVERIFY(form.ResultLabel->textInteractionFlags() & Qt::TextSelectableByMouse);
    QCOMPARE(form.ResultLabel->focusPolicy() & Qt::TabFocus, 0);
    QTest::mouseMove(form.ResultLabel, QPoint(form.ResultLabel->width() - 1, y));
    QTest::mouseRelease(form.ResultLabel, Qt::LeftButton, {},
                        QPoint(form.ResultLabel->width() - 1, y));
    QCOMPARE(form.ResultLabel->selectedText(), QStringLiteral("100 Ohm"));
    // Ctrl+C is sent to the form; the clipboard must then hold exactly the mouse selection.
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("100 Ohm"));
}

QTEST_MAIN(MainAccessibilityTest)
#include "MainAccessibilityTest.moc"
