// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Tests of the main window: start state, band-count modes, user changes, painting, picture, focus.
#include "Main.h"

#include "AutoSizeLabel.h"
#include "Language.h"
#include "OwnerDrawComboBox.h"
#include "RadioGroup.h"
#include "TestSupport.h"
#include "Themes.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>

// Each enumerator's value is its item index in the digit and multiplier lists, from Black at 0 to
// Silver at 11. The tolerance and coefficient lists order their items differently, so the tests
// give those lists plain indexes such as 6 or 8.
enum Colour { Black, Brown, Red, Orange, Yellow, Green, Blue, Violet, Grey, White, Gold, Silver };

// QTEST_MAIN runs initTestCase once and then each private slot in declaration order. A slot ending
// in _data supplies the rows for the slot of the same name, which then runs once per row.
class MainTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void startsInEnglishFourBandModeWithEmptyResult();
    void modes_data();
    void modes();
    void modeSwitchesKeepSelections();
    void keyboardChangeUpdatesResult();
    void mousePickUpdatesResult();
    void closedListPaintsItemColours_data();
    void closedListPaintsItemColours();
    void focusedListsKeepTheirColours_data();
    void focusedListsKeepTheirColours();
    void pictureDecodesAtNaturalSize();
    void doubleSizePicturesAreTheSameDrawing_data();
    void doubleSizePicturesAreTheSameDrawing();
    void tabVisitsShownControlsInOrder();
    void windowHasCaptionSizeAndCloseButtonOnly();
    void pasteSetsTheListsOrSaysWhy_data();
    void pasteSetsTheListsOrSaysWhy();

private:
    // Number is 1-based, from 1 for Band1 to 6 for Band6. Any other number falls outside the
    // six-entry array.
    static OwnerDrawComboBox *band(TForm1 &form, int number);
    // Sets the lists from Band1 onward, one list per entry in items. Lists beyond the last entry
    // keep their current item.
    static void select(TForm1 &form, std::initializer_list<int> items);
    // One program folder shared by every test that doesn't build its own. The first test relies on
    // no settings file having been written into it yet.
    ProgramFolder m_folder;
};

// The program's own style and palette, so the window is drawn as its users see it.
void MainTest::initTestCase()
{
    // Every later test paints and grabs with this style and palette, so colour checks see what
    // users see.
    Themes::SetApplicationTheme(*qApp, Themes::ApplicationTheme);
}

OwnerDrawComboBox *MainTest::band(TForm1 &form, int number)
{
    // The array order matches the band numbers, so number - 1 picks the list.
    OwnerDrawComboBox *bands[] = {form.Band1, form.Band2, form.Band3,
                                  form.Band4, form.Band5, form.Band6};
    return bands[number - 1];
}

void MainTest::select(TForm1 &form, std::initializer_list<int> items)
{
    int number = 1;
    // Entry k of items goes to Band(k+1). For example, {Brown} changes only Band1.
    for (int item : items)
        band(form, number++)->setCurrentIndex(item);
    // The result is asked for explicitly once every list is set, so the caller needn't depend on
    // per-change updates.
    form.RefreshResult();
}

void MainTest::startsInEnglishFourBandModeWithEmptyResult()
{
    TForm1 form(m_folder.executable());
    // The captions don't follow the label numbers: Label6 names the third band, and Label3 to
    // Label5 name the multiplier, tolerance and coefficient bands.
    QCOMPARE(form.Label1->text(), QStringLiteral("First Band"));
    QCOMPARE(form.Label2->text(), QStringLiteral("Second Band"));
    QCOMPARE(form.Label6->text(), QStringLiteral("Third Band"));
    QCOMPARE(form.Label3->text(), QStringLiteral("Multiplier"));
    QCOMPARE(form.Label4->text(), QStringLiteral("Tolerance"));
    QCOMPARE(form.Label5->text(), QStringLiteral("Temperature Coefficient"));
    // NumberBands index 1 means four bands, because modes() derives the band count as index + 3.
    QCOMPARE(form.NumberBands->itemIndex(), 1);
    QCOMPARE(form.LanguageGrp->itemIndex(), 0);
    QVERIFY(!form.Band3->isHidden());
    // In four-band mode only Band5 and Band6 are hidden. Every label stays visible, as the loop
    // below checks.
    QVERIFY(form.Band5->isHidden());
    QVERIFY(form.Band6->isHidden());
    for (QLabel *label :
         {form.Label1, form.Label2, form.Label3, form.Label4, form.Label5, form.Label6})
        QVERIFY(!label->isHidden());
    for (OwnerDrawComboBox *band :
         {form.Band1, form.Band2, form.Band3, form.Band4, form.Band5, form.Band6})
        QCOMPARE(band->currentIndex(), 0);
    // Index 0 of the tolerance list reads "Brown", not "Black". Its order differs from Colour.
    QCOMPARE(form.Band5->currentText(), QStringLiteral("Brown"));
    // Every list sits at index 0, which makes Band1 black, and the result is then empty.
    QCOMPARE(form.ResultLabel->text(), QString());
    // ProgDir holds the folder in the platform's native separators, not Qt's forward slashes.
    QCOMPARE(form.ProgDir, QDir::toNativeSeparators(m_folder.path()));
    QVERIFY2(!m_folder.hasIni(), "no settings file until a language is picked");
}

void MainTest::modes_data()
{
    // Item indexes set from Band1 onward, one per list.
    QTest::addColumn<QList<int>>("bands");
    // Successive NumberBands indexes, applied one after another to the same form.
    QTest::addColumn<QList<int>>("modes");
    // The expected result text after each mode in the modes column.
    QTest::addColumn<QStringList>("results");

    // Brown Black Black Red in four bands reads as 100 × 100 = 10 kΩ. With three bands Band3 is
    // dropped, giving 10 × 100 = 1 kΩ.
    QTest::newRow("third digit comes and goes")
        << QList<int>{Brown, Black, Black, Red} << QList<int>{1, 0, 1}
        << QStringList{"10 Kilo Ohm", "1 Kilo Ohm", "10 Kilo Ohm"};
    // Five bands (index 2) add Band5's index 6 as a 5 % tolerance. Four bands drop it. Six bands
    // add it back along with Band6's index 2 as 50 ppm/K.
    QTest::newRow("tolerance part removed then both parts added")
        << QList<int>{Brown, Black, Black, Red, 6, Red} << QList<int>{2, 1, 3}
        << QStringList{"10 Kilo Ohm\tTolerance +- 5%", "10 Kilo Ohm",
                       "10 Kilo Ohm\tTolerance +- 5%\tTemperature Coefficient 50 ppm/K"};
    // In four bands 0, 0, 2 × 1 gives 2 Ohm. In three bands only two black digits remain, and the
    // result is empty.
    QTest::newRow("hidden third digit no longer counts")
        << QList<int>{Black, Black, Red} << QList<int>{1, 0, 1}
        << QStringList{"2 Ohm", "", "2 Ohm"};
}

void MainTest::modes()
{
    QFETCH(QList<int>, bands);
    QFETCH(QList<int>, modes);
    QFETCH(QStringList, results);
    TForm1 form(m_folder.executable());
    for (int i = 0; i < bands.size(); ++i)
        band(form, i + 1)->setCurrentIndex(bands[i]);
    // Only this one refresh happens before the loop. Each later result must come from the mode
    // change alone.
    form.RefreshResult();
    for (int step = 0; step < modes.size(); ++step) {
        form.NumberBands->setItemIndex(modes[step]);
        // Index + 3 is the band count, so index 0 gives three bands. Band3 shows from four bands
        // on, Band5 from five and Band6 from six.
        const int mode = modes[step] + 3;
        QCOMPARE(form.Band3->isHidden(), mode < 4);
        QCOMPARE(form.Band5->isHidden(), mode < 5);
        QCOMPARE(form.Band6->isHidden(), mode < 6);
        QCOMPARE(form.ResultLabel->text(), results[step]);
    }
}

void MainTest::modeSwitchesKeepSelections()
{
    TForm1 form(m_folder.executable());
    // 1, 0, 5 × 100 = 10 500, written "10,5 Kilo Ohm". Band5 index 3 and Band6 index 4 supply the
    // tolerance and coefficient texts.
    select(form, {Brown, Black, Green, Red, 3, 4});
    // Going down to three bands hides Band3, Band5 and Band6. Going back to six must bring their
    // earlier items back, not reset them.
    form.NumberBands->setItemIndex(0);
    form.NumberBands->setItemIndex(3);
    QCOMPARE(form.Band3->currentIndex(), int(Green));
    QCOMPARE(form.ResultLabel->text(),
             QStringLiteral("10,5 Kilo Ohm\tTolerance +- 0.25%\tTemperature Coefficient 25 ppm/K"));
}

void MainTest::keyboardChangeUpdatesResult()
{
    TForm1 form(m_folder.executable());
    // Key events need a shown, exposed window.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Band1->setFocus();
    // Black to Brown in Band1. In four bands, 1, 0, 0 × 1 = 100 Ohm.
    QTest::keyClick(form.Band1, Qt::Key_Down);
    QCOMPARE(form.Band1->currentIndex(), int(Brown));
    QCOMPARE(form.ResultLabel->text(), QStringLiteral("100 Ohm"));
    form.Band4->setFocus();
    // End selects the last multiplier, Silver (index 11), and 100 × 0.01 gives 1 Ohm.
    QTest::keyClick(form.Band4, Qt::Key_End);
    QCOMPARE(form.ResultLabel->text(), QStringLiteral("1 Ohm"));
    // The key goes straight to Band1 although focus is on Band4. Brown goes back to Black, and a
    // black first band empties the result.
    QTest::keyClick(form.Band1, Qt::Key_Up);
    QCOMPARE(form.ResultLabel->text(), QString());
}

void MainTest::mousePickUpdatesResult()
{
    TForm1 form(m_folder.executable());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.Band2->showPopup();
    QAbstractItemView *view = form.Band2->view();
    // The popup opens in its own window. Clicking before it is exposed could miss the row.
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QRect row = view->visualRect(view->model()->index(Yellow, 0));
    // Clicks the centre of the Yellow row, in viewport coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
    // QTRY_COMPARE waits, because the pick can reach the list only after the click's events are
    // processed.
    QTRY_COMPARE(form.Band2->currentIndex(), int(Yellow));
    // With Black, Yellow, Black and Black in four bands, 0, 4, 0 × 1 gives 40 Ohm.
    QCOMPARE(form.ResultLabel->text(), QStringLiteral("40 Ohm"));
}

void MainTest::closedListPaintsItemColours_data()
{
    // The band number passed to band().
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("item");
    // The exact colour expected behind the item's name.
    QTest::addColumn<QColor>("fill");
    // The text colour, matched loosely by Near.
    QTest::addColumn<QColor>("text");

    QTest::newRow("orange digit in black")
        << 1 << int(Orange) << QColor(255, 165, 0) << QColor(Qt::black);
    QTest::newRow("blue digit in white")
        << 2 << int(Blue) << QColor(0, 0, 255) << QColor(Qt::white);
    // Gold sits at index 10 in the multiplier list but at index 6 in the tolerance list below.
    QTest::newRow("gold multiplier in white")
        << 4 << int(Gold) << QColor(255, 215, 0) << QColor(Qt::white);
    QTest::newRow("gold tolerance in black") << 5 << 6 << QColor(255, 215, 0) << QColor(Qt::black);
    QTest::newRow("grey coefficient in white")
        << 6 << 8 << QColor(128, 128, 128) << QColor(Qt::white);
}

// Antialiased text has few pixels of exactly its colour.
static bool Near(const QColor &a, const QColor &b)
{
    // The colours are near when the summed channel distance is under 90. For example,
    // (230,230,230) against white gives 75 and counts, while (200,200,200) gives 165 and does not.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           90;
}

void MainTest::closedListPaintsItemColours()
{
    QFETCH(int, number);
    QFETCH(int, item);
    QFETCH(QColor, fill);
    QFETCH(QColor, text);
    TForm1 form(m_folder.executable());
    // Six bands (index 3), so Band5 and Band6 are shown and can be grabbed.
    form.NumberBands->setItemIndex(3);
    OwnerDrawComboBox *list = band(form, number);
    list->setCurrentIndex(item);

    const QImage image = list->grab().toImage();
    // grab() returns physical pixels. Logical points from subControlRect are multiplied by this
    // ratio before reading.
    const qreal scale = image.devicePixelRatio();
    QStyleOptionComboBox option;
    option.initFrom(list);
    // The edit field is the closed box's text area without frame or arrow, in logical coordinates.
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    int fillPixels = 0;
    int textPixels = 0;
    for (int y = field.top(); y <= field.bottom(); ++y)
        for (int x = field.left(); x <= field.right(); ++x) {
            const QColor pixel = image.pixelColor(QPoint(x, y) * scale);
            // The fill must match exactly. Only the text is allowed antialiasing.
            fillPixels += pixel == fill;
            textPixels += Near(pixel, text);
        }
    const int area = field.width() * field.height();
    // More than half the field's logical area must be in the fill colour.
    QVERIFY2(fillPixels > area / 2, "the item's colour fills its row");
    QVERIFY2(textPixels > 10, "the item's name is written in its text colour");
    // Only the background (left and right of the text) and the text itself: nothing of the
    // platform's own item painting shows through at the row's far end.
    QCOMPARE(image.pixelColor(QPoint(field.right() - 1, field.center().y()) * scale), fill);
}

void MainTest::focusedListsKeepTheirColours_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("item");
    // The item's own colour, expected near the right end of its row both closed and in the popup.
    QTest::addColumn<QColor>("swatch");

    QTest::newRow("red digit") << 1 << int(Red) << QColor(255, 0, 0);
    QTest::newRow("violet digit") << 2 << int(Violet) << QColor(238, 130, 238);
    QTest::newRow("white digit") << 3 << int(White) << QColor(255, 255, 255);
    QTest::newRow("black multiplier") << 4 << int(Black) << QColor(0, 0, 0);
    QTest::newRow("silver multiplier") << 4 << int(Silver) << QColor(192, 192, 192);
    QTest::newRow("brown tolerance") << 5 << 0 << QColor(165, 42, 42);
    QTest::newRow("gold tolerance") << 5 << 6 << QColor(255, 215, 0);
    QTest::newRow("grey coefficient") << 6 << 8 << QColor(128, 128, 128);
}

// Whether focused shows plain's pixels over area, but for the dotted frame on the edge of ring,
// whose pixels may only be inverted.
static bool OnlyDottedFrameAdded(const QImage &plain, const QImage &focused, const QRect &area,
                                 const QRect &ring)
{
    // Reads both images at the same coordinates over area, which holds when both are grabs of the
    // same widget.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            // A point is on the ring when it lies on its outermost pixel border: inside ring but
            // not inside ring shrunk by one pixel on each side.
            const bool onRing = ring.contains(x, y) && !ring.adjusted(1, 1, -1, -1).contains(x, y);
            // The XOR is zero for an unchanged pixel. It equals 0xFFFFFF when every RGB bit flips
            // and alpha stays, for example 0xFFFF0000 ^ 0xFF00FFFF.
            const QRgb change = plain.pixel(x, y) ^ focused.pixel(x, y);
            // Any other change, or an inversion off the ring, fails.
            if (change != 0 && !(onRing && change == 0xFFFFFF))
                return false;
        }
    return true;
}

void MainTest::focusedListsKeepTheirColours()
{
    QFETCH(int, number);
    QFETCH(int, item);
    QFETCH(QColor, swatch);
    TForm1 form(m_folder.executable());
    form.NumberBands->setItemIndex(3);
    form.show();
    // Focus, and its frame, appear only once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));
    OwnerDrawComboBox *list = band(form, number);
    list->setCurrentIndex(item);
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    // Grabbed before focus, so it serves as the plain image.
    const QImage closed = list->grab().toImage();
    // Two pixels inside the right edge, beyond any name text, only the fill shows.
    QCOMPARE(closed.pixelColor(field.right() - 2, field.center().y()), swatch);
    // Tab as the reason, so the style draws the keyboard-focus frame.
    list->setFocus(Qt::TabFocusReason);
    // The whole box is compared, with the edit field's border as the only place an inverted frame
    // may appear.
    QVERIFY2(OnlyDottedFrameAdded(closed, list->grab().toImage(), list->rect(), field),
             "the focused box differs from the unfocused one by more than the dotted frame");

    list->showPopup();
    QAbstractItemView *view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    // The row's rectangle is taken while the item is still current.
    const QRect row = view->visualRect(view->model()->index(item, 0));
    const QImage current = view->viewport()->grab().toImage();
    // Moves the current row to a neighbour, down from the first item and up otherwise, so the
    // item's row is drawn as not current.
    QTest::keyClick(view, item == 0 ? Qt::Key_Down : Qt::Key_Up);
    const QImage other = view->viewport()->grab().toImage();
    QCOMPARE(other.pixelColor(row.right() - 2, row.center().y()), swatch);
    // The non-current grab is the plain image and the current grab the focused one, compared over
    // the row alone.
    QVERIFY2(OnlyDottedFrameAdded(other, current, row, row),
             "the list's current row differs from the other rows by more than the dotted frame");
    // Closes the popup so it doesn't outlive the form.
    list->hidePopup();
}

void MainTest::pictureDecodesAtNaturalSize()
{
    TForm1 form(m_folder.executable());
    // The pixmap keeps its decoded size, which differs from the label's 105 × 333 geometry checked
    // next.
    QCOMPARE(form.Image1->pixmap().size(), QSize(96, 329));
    QCOMPARE(form.Image1->geometry(), QRect(312, 57, 105, 333));
}

void MainTest::doubleSizePicturesAreTheSameDrawing_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("doubleSize");
    // ":/" paths are Qt resources. The @2x file is the double-size variant of the one before it.
    QTest::newRow("resistor picture") << ":/resistor.jpg"
                                      << ":/resistor@2x.jpg";
    QTest::newRow("window icon") << ":/Bandix-48.png"
                                 << ":/Bandix-48@2x.png";
}

void MainTest::doubleSizePicturesAreTheSameDrawing()
{
    QFETCH(QString, file);
    QFETCH(QString, doubleSize);
    // ARGB32 gives JPEG and PNG the same pixel layout with alpha, so pixel() values can be
    // compared channel by channel.
    const QImage single = QImage(file).convertToFormat(QImage::Format_ARGB32);
    const QImage twice = QImage(doubleSize).convertToFormat(QImage::Format_ARGB32);
    // Exactly twice as wide and twice as high.
    QCOMPARE(twice.size(), single.size() * 2);

    // Brought down to the small size, the large one differs only by its finer edges.
    const QImage reduced =
        twice.scaled(single.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A 64-bit sum leaves room for up to 1020 per pixel over the whole image.
    qint64 difference = 0;
    for (int y = 0; y < single.height(); ++y)
        for (int x = 0; x < single.width(); ++x) {
            const QRgb a = single.pixel(x, y);
            const QRgb b = reduced.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                          std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b));
        }
    // The mean difference per channel, in 0–255 units: the total over four channels times every
    // pixel.
    const double perChannel = double(difference) / (4.0 * single.width() * single.height());
    // On failure the message shows the measured mean.
    QVERIFY2(perChannel < 4, qPrintable(QString::number(perChannel)));
}

void MainTest::tabVisitsShownControlsInOrder()
{
    TForm1 form(m_folder.executable());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // Tab moves focus only within an active window.
    form.activateWindow();
    form.NumberBands->button(1)->setFocus();
    // Hidden Band5 and Band6 are skipped. Each radio group is entered once, at its checked button,
    // and Tab then wraps back to the starting radio item.
    const QList<QWidget *> expected = {form.Band1,
                                       form.Band2,
                                       form.Band3,
                                       form.Band4,
                                       form.LanguageGrp->button(0),
                                       form.NumberBands->button(1)};
    for (QWidget *next : expected) {
        // Each Tab goes to whichever widget holds focus at that moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Six bands (index 3), with focus on that radio item. Band5 and Band6 must now join the order.
    form.NumberBands->setItemIndex(3);
    form.NumberBands->button(3)->setFocus();
    const QList<QWidget *> allShown = {form.Band1,
                                       form.Band2,
                                       form.Band3,
                                       form.Band4,
                                       form.Band5,
                                       form.Band6,
                                       form.LanguageGrp->button(0)};
    for (QWidget *next : allShown) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void MainTest::windowHasCaptionSizeAndCloseButtonOnly()
{
    TForm1 form(m_folder.executable());
    QCOMPARE(form.windowTitle(), QStringLiteral("Calculate Color on Resistor"));
    // The fixed client size the form is built with.
    QCOMPARE(form.size(), QSize(442, 441));
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.Band4->dropDownCount(), 12);
    // Band5 lets its popup show up to 10 rows. It has 8 items, so all fit.
    QCOMPARE(form.Band5->dropDownCount(), 10);
    QCOMPARE(form.Band4->count(), 12);
    // 12 multiplier items (every Colour), 8 tolerance items and 9 coefficient items.
    QCOMPARE(form.Band5->count(), 8);
    QCOMPARE(form.Band6->count(), 9);
}

void MainTest::pasteSetsTheListsOrSaysWhy_data()
{
    // "Ctrl+V", "Shift+Insert", or "menu" for the result line's context menu.
    QTest::addColumn<QString>("how");
    // LanguageGrp index: 0 for English, 1 for Danish.
    QTest::addColumn<int>("language");
    // Text goes on the clipboard as text, anything else as image data.
    QTest::addColumn<QVariant>("clipboard");
    QTest::addColumn<QString>("result");
    // Expected NumberBands index: a pasted tolerance gives five bands (2), a bare value four (1).
    QTest::addColumn<int>("mode");
    // Expected tooltip, which must equal the accessible description too.
    QTest::addColumn<QString>("toolTip");
    // Expected error box text, or empty when no box may appear.
    QTest::addColumn<QString>("box");

    QTest::newRow("Ctrl+V, with a tolerance")
        << "Ctrl+V" << 0 << QVariant("4k7 5%") << "4,7 Kilo Ohm\tTolerance +- 5%" << 2
        << "E3 value (±40 %)"
        << "";
    QTest::newRow("Shift+Insert") << "Shift+Insert" << 0 << QVariant("1,05 Kilo Ohm")
                                  << "1,05 Kilo Ohm" << 1 << "E48 value (±2 %)"
                                  << "";
    QTest::newRow("menu, Danish") << "menu" << 1 << QVariant("1,01 Kilo Ohm") << "1,01 Kilo Ohm"
                                  << 1 << "E192-værdi (±0,5 %)"
                                  << "";
    QTest::newRow("in no series") << "menu" << 0 << QVariant("999 Ohm") << "999 Ohm" << 1
                                  << "In no E-series: a resistor read from the wrong end often "
                                     "gives such a value"
                                  << "";
    QTest::newRow("in no series, Danish: read from the other end")
        << "Ctrl+V" << 1 << QVariant("108 Mega Ohm") << "108 Mega Ohm" << 1
        << "I ingen E-række: læst fra den anden ende giver disse bånd 6,8 Kilo Ohm (E6)"
        << "";
    // Refused pastes leave the 100 Ohm from select(form, {Brown}), its four-band mode and its
    // tooltip unchanged.
    QTest::newRow("refused, nothing changes")
        << "Ctrl+V" << 0 << QVariant("4,712 Kilo Ohm") << "100 Ohm" << 1 << "E3 value (±40 %)"
        << "“4,712 Kilo Ohm” needs 4 significant digits; a colour code holds at most 3.";
    // A 4 × 4 image, so the clipboard holds no text at all.
    QTest::newRow("a picture, refused in Danish")
        << "Ctrl+V" << 1 << QVariant(QImage(4, 4, QImage::Format_RGB32)) << "100 Ohm" << 1
        << "E3-værdi (±40 %)"
        << "Udklipsholderen indeholder ingen tekst at læse en værdi af.";
}

// Through the real keys and the real menu, on the result line; the lists change as a user's
// picks would, or not at all, and the settings file is never written.
void MainTest::pasteSetsTheListsOrSaysWhy()
{
    QFETCH(QString, how);
    QFETCH(int, language);
    QFETCH(QVariant, clipboard);
    QFETCH(QString, result);
    QFETCH(int, mode);
    QFETCH(QString, toolTip);
    QFETCH(QString, box);
    ProgramFolder folder;
    TForm1 form(folder.executable());
    // Picked before anything else, so every later text and box is in this language.
    form.LanguageGrp->setItemIndex(language);
    // Band1 Brown with the rest black gives 100 Ohm in four bands: the state refused rows must
    // keep.
    select(form, {Brown});
    // Read after the language pick, so the final comparison catches any write made by the paste.
    const QByteArray ini = folder.readIni();
    // Returns the six lists' current indexes, Band1 first.
    const auto items = [&form] {
        QList<int> indexes;
        for (int number = 1; number <= 6; ++number)
            indexes << band(form, number)->currentIndex();
        return indexes;
    };
    const QList<int> before = items();
    auto *data = new QMimeData;
    if (clipboard.typeId() == QMetaType::QString)
        data->setText(clipboard.toString());
    else
        data->setImageData(clipboard);
    // QClipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
    form.show();
    // Shortcuts reach the form only while its window is active.
    QVERIFY(QTest::qWaitForWindowActive(&form));

    ErrorBoxCatcher boxes;
    QStringList entries;
    QTimer menuWatch;
    // Polls every 5 ms for an open popup menu, since the menu only exists once it is open. When
    // found, it records each entry's text before any tab, then picks the second entry with Return.
    QObject::connect(&menuWatch, &QTimer::timeout, [&entries] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        // No menu yet, so the next tick tries again.
        if (!menu)
            return;
        for (QAction *entry : menu->actions())
            entries << entry->text().section(u'\t', 0, 0);
        menu->setActiveAction(menu->actions().value(1));
        QTest::keyClick(menu, Qt::Key_Return);
    });
    menuWatch.start(5);
    if (how == "menu") {
        // Through the window, as the platform delivers it: the window turns the click into the
        // context menu request.
        QTest::mouseClick(form.windowHandle(), Qt::RightButton, {},
                          form.ResultLabel->geometry().center());
        // Waits until the timer has read the menu. The first entry is Copy and the second, which
        // it picks, is the paste entry.
        QTRY_COMPARE(entries, (language == 0 ? QStringList{"Copy", "Paste value"}
                                             : QStringList{"Kopiér", "Indsæt værdi"}));
    } else {
        // QKeySequence parses the row's text, such as "Shift+Insert", and the keys go to the form.
        QTest::keySequence(&form, QKeySequence(how));
    }

    // Waits for either no box or exactly the expected one.
    QTRY_COMPARE(boxes.texts, box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(form.ResultLabel->text(), result);
    QCOMPARE(form.NumberBands->itemIndex(), mode);
    QCOMPARE(form.ResultLabel->toolTip(), toolTip);
    QCOMPARE(form.ResultLabel->accessibleDescription(), toolTip);
    if (!box.isEmpty())
        QCOMPARE(items(), before);
    // The settings file must be byte for byte what it was before the paste.
    QCOMPARE(folder.readIni(), ini);
}

// Builds the QApplication and runs every test slot.
QTEST_MAIN(MainTest)
#include "MainTest.moc"
