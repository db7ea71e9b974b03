// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Checks that AutoSizeLabel sizes itself to its text and puts TAB stops where it measures them.
#include "AutoSizeLabel.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A pixel whose grey value is under 128 counts as ink, so this expects dark text on a light
// ground.
bool columnHasInk(const QImage &image, int x)
{
    for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 128) {
            return true;
        }
    }
    return false;
}

// The first column of the rightmost run of inked columns: where the last glyph starts.
int lastGlyphStart(const QImage &image)
{
    // Walks left from the right edge to the first inked column; an image with no ink ends at -1,
    // which is returned.
    int x = image.width() - 1;
    while (x >= 0 && !columnHasInk(image, x)) {
        --x;
    }
    // Then walks left while the column before is inked; glyphs whose ink columns touch count as
    // one run.
    while (x > 0 && columnHasInk(image, x - 1)) {
        --x;
    }
    return x;
}

} // namespace

class AutoSizeLabelTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sizeFollowsText_data();
    void sizeFollowsText();
    void tabStopsAtEightAverageWidths_data();
    void tabStopsAtEightAverageWidths();
    void tabNeverLetsPiecesTouch_data();
    void tabNeverLetsPiecesTouch();
    void selectableIsNeverFocused();
    void selectedTextCopies();
};

// Every test measures with Fusion and a 9 point application font, the size the 9 point tab rows
// also ask for.
void AutoSizeLabelTest::initTestCase()
{
    QApplication::setStyle("Fusion");
    QFont font = QApplication::font();
    font.setPointSize(9);
    QApplication::setFont(font);
}

void AutoSizeLabelTest::sizeFollowsText_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    // Each row sets "first", then "second"; the label must fit the second text whether it grew or
    // shrank, including to and from empty.
    QTest::newRow("grows") << "Ohm"
                           << "4,7 Kilo Ohm";
    QTest::newRow("shrinks") << "Temperature Coefficient 50 ppm/K"
                             << "5%";
    QTest::newRow("from empty") << ""
                                << "Kilo";
    QTest::newRow("to empty") << "Kilo"
                              << "";
}

void AutoSizeLabelTest::sizeFollowsText()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    QWidget window;
    auto *label = new AutoSizeLabel(&window);
    label->move(12, 34);
    label->setCaption(first);
    label->setCaption(second);

    const QFontMetricsF metrics(label->font());
    // Resizing to the text must keep the label where it was placed.
    QCOMPARE(label->pos(), QPoint(12, 34));
    QCOMPARE(label->caption(), second);
    // Width and height are whole pixels while the metrics are fractional, hence the 1 pixel
    // tolerance.
    QVERIFY(std::abs(label->width() - metrics.horizontalAdvance(second)) <= 1);
    QVERIFY(std::abs(label->height() - metrics.height()) <= 1);
    QCOMPARE(label->sizeHint(), label->size());
}

void AutoSizeLabelTest::tabStopsAtEightAverageWidths_data()
{
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pointSize");

    // Each case runs once plain and once selectable, since the two paint the text in different
    // ways.
    QTest::newRow("plain, first stop") << false << "a\tb" << 9;
    QTest::newRow("selectable, first stop") << true << "a\tb" << 9;
    QTest::newRow("plain, two tabs") << false << "a\tb\tc" << 9;
    QTest::newRow("selectable, two tabs") << true << "a\tb\tc" << 9;
    QTest::newRow("plain, text past a stop") << false << "WWWWWWWWWW\tb" << 9;
    QTest::newRow("selectable, text past a stop") << true << "WWWWWWWWWW\tb" << 9;
    QTest::newRow("plain, larger font") << false << "a\tb" << 14;
    QTest::newRow("selectable, larger font") << true << "a\tb" << 14;
    // "^" stands for as many narrow letters as end the text less than a space before a stop.
    QTest::newRow("plain, text just short of a stop") << false << "^\tb" << 9;
    QTest::newRow("selectable, text just short of a stop") << true << "^\tb" << 9;
}

void AutoSizeLabelTest::tabStopsAtEightAverageWidths()
{
    QFETCH(bool, selectable);
    QFETCH(QString, text);
    QFETCH(int, pointSize);

    QWidget window;
    auto *label = new AutoSizeLabel(&window);
    QFont font = label->font();
    font.setPointSize(pointSize);
    const QFontMetricsF metrics(font);
    // The expected stop distance: with an average character width of 6 pixels, a stop every 48.
    const qreal tab = metrics.averageCharWidth() * 8;
    const qreal space = metrics.horizontalAdvance(' ');
    if (text.startsWith('^')) {
        QString narrow;
        // Builds the longest run of "l" still narrower than one stop distance; the check below
        // makes sure the gap left before the stop is under a space wide, so the row takes the stop
        // after.
        while (metrics.horizontalAdvance(narrow + 'l') < tab)
            narrow += 'l';
        QVERIFY(tab - metrics.horizontalAdvance(narrow) < space);
        text.replace('^', narrow);
    }
    label->setSelectable(selectable);
    label->setCaption(text);
    // The font changes after the text so the stops must follow a font change on their own.
    label->setFont(font);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QCOMPARE(label->tabStopDistance(), tab);
    // Each TAB moves to the first stop strictly right of the text before it, or to the one after
    // where that is less than a space away.
    const QStringList segments = text.split('\t');
    // The same rule as the label, traced: "a\tb" with tab 48 and "a" 7 wide ends at 7, the first
    // stop after it is 48, and the gap 41 is at least a space, so "b" starts at 48.
    qreal stop = 0;
    for (qsizetype i = 0; i + 1 < segments.size(); ++i) {
        const qreal end = stop + metrics.horizontalAdvance(segments.at(i));
        stop = (std::floor(end / tab) + 1) * tab;
        if (stop - end < space)
            stop += tab;
    }
    const QChar last = text.back();
    // The label must end where the last character ends after the last stop.
    QVERIFY2(std::abs(label->width() - (stop + metrics.horizontalAdvance(last))) <= 1.5,
             qPrintable(QString("width %1, tab %2").arg(label->width()).arg(tab)));

    if (selectable) {
        // A press builds the selection machinery, which then paints the text.
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(1, label->height() / 2));
        QVERIFY(label->findChild<QTextDocument *>());
    }
    const int glyph = lastGlyphStart(label->grab().toImage());
    // A glyph's ink starts its left bearing past where the character is placed, so the last
    // glyph's first inked column should be the stop plus the bearing.
    const qreal bearing = metrics.leftBearing(last);
    QVERIFY2(std::abs(glyph - (stop + bearing)) <= 1.5,
             qPrintable(QString("glyph at %1, tab %2").arg(glyph).arg(tab)));
}

void AutoSizeLabelTest::tabNeverLetsPiecesTouch_data()
{
    QTest::addColumn<QList<qreal>>("pieces");
    QTest::addColumn<QList<qreal>>("stops");

    // Pieces are the widths of the text before each TAB, each counted from the previous stop;
    // stops are the positions expected with a stop distance of 50 and a minimum gap of 4.
    QTest::newRow("empty piece: the first stop") << QList<qreal>{0} << QList<qreal>{50};
    QTest::newRow("wide gap: the next stop") << QList<qreal>{20, 10} << QList<qreal>{50, 100};
    QTest::newRow("gap of exactly the minimum: kept") << QList<qreal>{46} << QList<qreal>{50};
    // 47 leaves 3 before 50, so 100; then 100 + 49 = 149 leaves 1 before 150, so 200.
    QTest::newRow("gap under the minimum: the stop after")
        << QList<qreal>{47, 49} << QList<qreal>{100, 200};
    // Text ending exactly on a stop needs a stop strictly to its right, so 100.
    QTest::newRow("text on a stop: the one after") << QList<qreal>{50} << QList<qreal>{100};
    // Text 130 wide passes two stops; the next is 150, 20 away.
    QTest::newRow("text over several stops") << QList<qreal>{130} << QList<qreal>{150};
}

void AutoSizeLabelTest::tabNeverLetsPiecesTouch()
{
    QFETCH(QList<qreal>, pieces);
    QFETCH(QList<qreal>, stops);
    QCOMPARE(AutoSizeLabel::TabPositions(pieces, 50, 4), stops);
}

void AutoSizeLabelTest::selectableIsNeverFocused()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QPushButton("Before", &window);
    auto *label = new AutoSizeLabel(&window);
    auto *after = new QPushButton("After", &window);
    layout->addWidget(before);
    layout->addWidget(label);
    layout->addWidget(after);
    label->setSelectable(true);
    label->setCaption("4,7 Kilo Ohm\tTolerance +- 5%");
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus(Qt::TabFocusReason);

    // A selectable label still takes no focus by itself.
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // Clicking the label must leave focus on the button that had it.
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
    QCOMPARE(QApplication::focusWidget(), before);
    // Tab from the first button must skip the label and land on the second.
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), after);
}

void AutoSizeLabelTest::selectedTextCopies()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton("Focus", &window);
    auto *label = new AutoSizeLabel(&window);
    layout->addWidget(button);
    layout->addWidget(label);
    label->setSelectable(true);
    label->setCaption("4,7 Kilo Ohm");
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    button->setFocus();
    QApplication::clipboard()->clear();

    // Nothing for selecting is built before the user presses on the text.
    QCOMPARE(label->findChild<QTextDocument *>(), nullptr);
    const int middle = label->height() / 2;
    // Dragging from the first to the last pixel column selects the whole caption.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(1, middle));
    QTest::mouseMove(label, QPoint(label->width() - 1, middle));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, middle));
    QCOMPARE(label->selectedText(), QString("4,7 Kilo Ohm"));

    // Ctrl+C goes to the focused button, and the label's selection must still reach the clipboard.
    QTest::keyClick(button, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QString("4,7 Kilo Ohm"));
}

QTEST_MAIN(AutoSizeLabelTest)
#include "AutoSizeLabelTest.moc"
