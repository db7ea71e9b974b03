// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Tests of the window's languages: switching keeps selections, and the choice lives in Bandix.ini.
#include "Main.h"

#include "AutoSizeLabel.h"
#include "OwnerDrawComboBox.h"
#include "RadioGroup.h"
#include "TestSupport.h"

#include <QRadioButton>
#include <QTest>

class MainLanguageTest : public QObject
{
    Q_OBJECT

private slots:
    void switchingKeepsSelectionsAndRenamesItems();
    void sixBandResultTakesTheNewCoefficientLabel();
    void eachChoiceIsWrittenAtOnce();
    void startsInTheStoredLanguage_data();
    void startsInTheStoredLanguage();
    void unreadableSettingsStartInEnglish_data();
    void unreadableSettingsStartInEnglish();
    void readOnlyFolderReportsEveryChange();
    void danishCodeThatCannotBeWrittenBackStillOpensDanish();
    void folderQtCannotNameRefusesEveryWrite();

private:
    // Clicks near the left of the button at mid-height through the mouse, so the real click path
    // runs, including the settings write, rather than setItemIndex.
    static void clickLanguage(TForm1 &form, int item)
    {
        QRadioButton *button = form.LanguageGrp->button(item);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    }
    // The expected error box text, built from the settings path in the platform's separators.
    static QString errorText(const ProgramFolder &folder)
    {
        return "Unable to write to " + QDir::toNativeSeparators(folder.iniPath()) + ".";
    }
};

void MainLanguageTest::switchingKeepsSelectionsAndRenamesItems()
{
    ProgramFolder folder;
    TForm1 form(folder.executable());
    // Blue (6) and Silver (11, the last multiplier item) are picked so that renamed items can be
    // checked while the indices stay put.
    form.Band2->setCurrentIndex(6);
    form.Band4->setCurrentIndex(11);
    clickLanguage(form, 1);

    QCOMPARE(form.LanguageGrp->itemIndex(), 1);
    QCOMPARE(form.Band2->currentIndex(), 6);
    QCOMPARE(form.Band2->currentText(), QStringLiteral("Blå"));
    QCOMPARE(form.Band4->itemText(10), QStringLiteral("Guld"));
    QCOMPARE(form.Band4->itemText(11), QStringLiteral("Sølv"));
    QCOMPARE(form.Band4->currentIndex(), 11);
    // Band5 and Band6 take Danish names too, not only the lists whose selections were set.
    QCOMPARE(form.Band5->itemText(0), QStringLiteral("Brun"));
    QCOMPARE(form.Band6->itemText(8), QStringLiteral("Grå"));
    QCOMPARE(form.LanguageGrp->title(), QStringLiteral(" Sprog "));
    QCOMPARE(form.NumberBands->title(), QStringLiteral(" Antal ringe "));
    // The language items name themselves in the current language, so English reads Engelsk here.
    QCOMPARE(form.LanguageGrp->itemText(0), QStringLiteral("Engelsk"));
    QCOMPARE(form.LanguageGrp->itemText(1), QStringLiteral("Dansk"));
    QCOMPARE(form.Label1->text(), QStringLiteral("Første ring"));
    QCOMPARE(form.Label5->text(), QStringLiteral("Temperaturkoefficient"));

    // Switching back must undo every rename, including the last multiplier item and the group
    // title.
    clickLanguage(form, 0);
    QCOMPARE(form.Band4->itemText(10), QStringLiteral("Gold"));
    QCOMPARE(form.Band4->itemText(11), QStringLiteral("Silver"));
    QCOMPARE(form.Band2->currentText(), QStringLiteral("Blue"));
    QCOMPARE(form.LanguageGrp->title(), QStringLiteral(" Language "));
}

void MainLanguageTest::sixBandResultTakesTheNewCoefficientLabel()
{
    ProgramFolder folder;
    TForm1 form(folder.executable());
    // Six bands: Band5 at 6 gives the 5% tolerance and Band6 at 3 gives 15 ppm/K in the line
    // below.
    form.NumberBands->setItemIndex(3);
    form.Band1->setCurrentIndex(4);
    form.Band2->setCurrentIndex(7);
    form.Band4->setCurrentIndex(2);
    form.Band5->setCurrentIndex(6);
    form.Band6->setCurrentIndex(3);
    form.RefreshResult();
    const QString value = QStringLiteral("47 Kilo Ohm\tTolerance +- 5%\t");
    QCOMPARE(form.ResultLabel->text(), value + "Temperature Coefficient 15 ppm/K");
    // The switch rebuilds the result line; only the coefficient caption changes, while value and
    // tolerance text stay as they were.
    clickLanguage(form, 1);
    QCOMPARE(form.ResultLabel->text(), value + "Temperaturkoefficient 15 ppm/K");
}

// Each click writes the file at once: Danish as 2, English as 1.
void MainLanguageTest::eachChoiceIsWrittenAtOnce()
{
    ProgramFolder folder;
    TForm1 form(folder.executable());
    clickLanguage(form, 1);
    QCOMPARE(folder.readIni(), NewIniText("[Language]\nUsed=2\n"));
    clickLanguage(form, 0);
    QCOMPARE(folder.readIni(), NewIniText("[Language]\nUsed=1\n"));
}

// Rows give the stored file, whether the window opens in Danish, and the file after start-up. Code
// 1 is English. Any other value read as a byte, decimal or $-hex, means Danish and is rewritten as
// 2. Out-of-range numbers or text start in English and leave the file untouched.
void MainLanguageTest::startsInTheStoredLanguage_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("danish");
    QTest::addColumn<QByteArray>("afterStart");

    const QByteArray danishWritten = "[Language]\nUsed=2\n";
    QTest::newRow("English code") << QByteArray("[Language]\nUsed=1\n") << false
                                  << QByteArray("[Language]\nUsed=1\n");
    QTest::newRow("Danish code") << danishWritten << true << danishWritten;
    QTest::newRow("seven is Danish, written back as 2")
        << QByteArray("[Language]\nUsed=7\n") << true << danishWritten;
    QTest::newRow("zero is Danish") << QByteArray("[Language]\nUsed=0\n") << true << danishWritten;
    QTest::newRow("hexadecimal byte is Danish")
        << QByteArray("[Language]\nUsed=$FF\n") << true << danishWritten;
    QTest::newRow("300 is out of range: English, untouched")
        << QByteArray("[Language]\nUsed=300\n") << false << QByteArray("[Language]\nUsed=300\n");
    QTest::newRow("negative is English, untouched")
        << QByteArray("[Language]\nUsed=-1\n") << false << QByteArray("[Language]\nUsed=-1\n");
    QTest::newRow("text is English, untouched") << QByteArray("[Language]\nUsed=Dansk\n") << false
                                                << QByteArray("[Language]\nUsed=Dansk\n");
    // With CRLF endings, a comment and another section, only the Used value is replaced;
    // everything else survives byte for byte.
    QTest::newRow("other sections survive the write-back")
        << QByteArray("; mine\r\n[Window]\r\nLeft=3\r\n[Language]\r\nUsed=9\r\n") << true
        << QByteArray("; mine\r\n[Window]\r\nLeft=3\r\n[Language]\r\nUsed=2\r\n");
}

void MainLanguageTest::startsInTheStoredLanguage()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, danish);
    QFETCH(QByteArray, afterStart);
    ProgramFolder folder;
    // Written before the form is built, because the language is read in TForm1's constructor.
    folder.writeIni(stored);
    TForm1 form(folder.executable());
    QCOMPARE(form.LanguageGrp->itemIndex(), danish ? 1 : 0);
    QCOMPARE(form.Label1->text(), danish ? QStringLiteral("Første ring") : "First Band");
    QCOMPARE(form.Band1->itemText(0), danish ? QStringLiteral("Sort") : "Black");
    QCOMPARE(folder.readIni(), afterStart);
}

void MainLanguageTest::unreadableSettingsStartInEnglish_data()
{
    // The settings path is made into a directory or, except on Windows, a FIFO, neither of which
    // reads as a file.
    QTest::addColumn<OddFile>("kind");
    QTest::newRow("folder") << OddFile::Directory;
#ifndef Q_OS_WIN
    QTest::newRow("FIFO: start-up does not wait for a writer") << OddFile::Fifo;
#endif
}

void MainLanguageTest::unreadableSettingsStartInEnglish()
{
    QFETCH(OddFile, kind);
    ProgramFolder folder;
    MakeOddFile(kind, folder.iniPath());
    // Set up before the form, so opened() can prove start-up never opened the FIFO and so never
    // blocked waiting for a writer.
    const FifoReaderWatch watch(folder.iniPath());
    TForm1 form(folder.executable());
    QVERIFY(!watch.opened());
    QCOMPARE(form.LanguageGrp->itemIndex(), 0);
    QCOMPARE(form.Label1->text(), QStringLiteral("First Band"));

    // Set up after construction, so only the click's failed write is counted; the texts still
    // switch to Danish.
    ErrorBoxCatcher boxes;
    clickLanguage(form, 1);
    QCOMPARE(boxes.texts, QStringList{errorText(folder)});
    QCOMPARE(form.Label1->text(), QStringLiteral("Første ring"));
}

void MainLanguageTest::readOnlyFolderReportsEveryChange()
{
    ProgramFolder folder;
    folder.writeIni("[Language]\nUsed=1\n");
    TForm1 form(folder.executable());
    // Made read-only only after start-up, so every later click fails to write, shows a critical
    // box titled by the executable's name, and still switches.
    ReadOnlyFolder readOnly(folder);
    ErrorBoxCatcher boxes;

    clickLanguage(form, 1);
    QCOMPARE(boxes.texts, QStringList{errorText(folder)});
    // Titled by the executable's name, here the test's: "MainLanguageTest" → "Mainlanguagetest".
    QCOMPARE(boxes.titles, QStringList{"Mainlanguagetest"});
    QCOMPARE(boxes.icons.value(0), QMessageBox::Critical);
    QCOMPARE(form.Label2->text(), QStringLiteral("Anden ring"));
    QCOMPARE(form.LanguageGrp->itemIndex(), 1);

    clickLanguage(form, 0);
    QCOMPARE(boxes.texts.size(), 2);
    QCOMPARE(form.Label2->text(), QStringLiteral("Second Band"));
    // The file still holds its content from before the folder became read-only.
    QCOMPARE(folder.readIni(), QByteArray("[Language]\nUsed=1\n"));
}

// Code 5 means Danish, and start-up tries to write it back as 2. The one error box comes from the
// constructor, before the window is shown, and Danish still applies while the file keeps 5.
void MainLanguageTest::danishCodeThatCannotBeWrittenBackStillOpensDanish()
{
    ProgramFolder folder;
    folder.writeIni("[Language]\nUsed=5\n");
    ReadOnlyFolder readOnly(folder);
    ErrorBoxCatcher boxes;
    TForm1 form(folder.executable());
    QCOMPARE(boxes.texts, QStringList{errorText(folder)});
    QVERIFY(!form.isVisible());
    QCOMPARE(form.Label1->text(), QStringLiteral("Første ring"));
    QCOMPARE(form.Band4->itemText(11), QStringLiteral("Sølv"));
    QCOMPARE(form.LanguageGrp->itemIndex(), 1);
    QCOMPARE(folder.readIni(), QByteArray("[Language]\nUsed=5\n"));
}

// The folder's name is not valid UTF-8. The write is refused, and the message shows the byte as
// U+FFFD instead of failing silently.
void MainLanguageTest::folderQtCannotNameRefusesEveryWrite()
{
#ifdef Q_OS_WIN
    QSKIP("Windows names folders in UTF-16, which Qt names whole");
#else
    // "lat" and the Latin-1 byte of "ø", which is no UTF-8.
    const QTemporaryDir parent;
    const std::filesystem::path folder = parent.path().toStdString() + "/lat\xF8";
    std::filesystem::create_directory(folder);
    ErrorBoxCatcher boxes;
    TForm1 form(folder / "Bandix");
    clickLanguage(form, 1);
    // Nothing was written beside it, and QTemporaryDir cannot name it to remove it.
    QVERIFY(std::filesystem::remove(folder));
    QCOMPARE(boxes.texts, QStringList{"Unable to write to " + parent.path() +
                                      "/lat\uFFFD/Bandix.ini: the name of its folder cannot be "
                                      "represented."});
#endif
}

QTEST_MAIN(MainLanguageTest)
#include "MainLanguageTest.moc"
