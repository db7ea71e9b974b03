// SPDX-FileCopyrightText: 2026 The Bandix developers
// SPDX-License-Identifier: MIT
// Checks the embedded themes and pictures and how window and application themes combine.
#include "Themes.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QResource>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

// The six theme names in the order Themes::Names() must give them; the same list also sets how
// many theme files must be embedded and which themes the data functions run over.
const QStringList AllNames = {
    "Windows11 MineShaft",  "Windows11 Modern Dark", "Windows11 Modern Light",
    "Windows11 Polar Dark", "Windows11 Polar Light", "Windows11 White Smoke",
};

// Relative luminance and contrast ratio as the web accessibility guidelines define them.
double Luminance(const QColor &colour)
{
    // Turns one sRGB channel in 0..1 into linear light: 0.5 gives ((0.5 + 0.055) / 1.055)^2.4 ≈
    // 0.214, while values at or under the threshold are only divided.
    const auto channel = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white has luminance 1, black 0 and mid-grey (0.5 on every
    // channel) about 0.214.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// Does not depend on argument order and runs from 1 (same colour) to 21: black on white gives (1 +
// 0.05) / (0 + 0.05) = 21.
double ContrastRatio(const QColor &a, const QColor &b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

} // namespace

// Each private slot is run by QTest as one test; a slot ending in _data fills the table of rows
// for the slot of the same name without the suffix.
class ThemesTest : public QObject
{
    Q_OBJECT

private slots:
    void namesAreTheSixThemes();
    void textIsReadable_data();
    void textIsReadable();
    void themeIsLightOrDark_data();
    void themeIsLightOrDark();
    void disabledTextDiffersFromEnabled_data();
    void disabledTextDiffersFromEnabled();
    void unknownNameThrows();
    void faultyFileIsNamedWithItsFault_data();
    void faultyFileIsNamedWithItsFault();
    void themeFilesAreZlibCompressed();
    void imagesDecode_data();
    void imagesDecode();
    void dialogsKeepApplicationThemeBesideThemedWindow_data();
    void dialogsKeepApplicationThemeBesideThemedWindow();
};

void ThemesTest::namesAreTheSixThemes()
{
    // QStringList comparison is element by element, so the order must match as well as the names.
    QCOMPARE(Themes::Names(), AllNames);
    // The themes the program applies by default must be among the six carried ones.
    QVERIFY(AllNames.contains(Themes::ApplicationTheme));
    QVERIFY(AllNames.contains(Themes::WindowTheme));
}

// Six themes times six text/background pairs make 36 rows.
void ThemesTest::textIsReadable_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QPalette::ColorRole>("text");
    QTest::addColumn<QPalette::ColorRole>("background");

    struct Pair
    {
        const char *Name;
        QPalette::ColorRole Text;
        QPalette::ColorRole Background;
    };
    const Pair pairs[] = {
        {"window text on window", QPalette::WindowText, QPalette::Window},
        {"text on base", QPalette::Text, QPalette::Base},
        {"placeholder on base", QPalette::PlaceholderText, QPalette::Base},
        {"button text on button", QPalette::ButtonText, QPalette::Button},
        {"highlighted text on highlight", QPalette::HighlightedText, QPalette::Highlight},
        {"tooltip text on tooltip", QPalette::ToolTipText, QPalette::ToolTipBase},
    };
    for (const QString &theme : AllNames) {
        for (const Pair &pair : pairs) {
            // Rows read like "Windows11 MineShaft: text on base", so a failure names both theme
            // and surface.
            QTest::addRow("%s: %s", qPrintable(theme), pair.Name)
                << theme << pair.Text << pair.Background;
        }
    }
}

void ThemesTest::textIsReadable()
{
    QFETCH(QString, theme);
    QFETCH(QPalette::ColorRole, text);
    QFETCH(QPalette::ColorRole, background);

    const QPalette palette = Themes::Palette(theme);
    // Disabled is not held to the ratio here; only Active and Inactive colours must be readable.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const double ratio =
            ContrastRatio(palette.color(group, text), palette.color(group, background));
        // 4.5:1 is the guidelines' minimum for normal text; on failure the ratio actually found is
        // printed.
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("contrast %1").arg(ratio)));
    }
}

void ThemesTest::themeIsLightOrDark_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("dark");

    QTest::newRow("MineShaft is dark") << "Windows11 MineShaft" << true;
    QTest::newRow("Modern Dark is dark") << "Windows11 Modern Dark" << true;
    QTest::newRow("Modern Light is light") << "Windows11 Modern Light" << false;
    QTest::newRow("Polar Dark is dark") << "Windows11 Polar Dark" << true;
    QTest::newRow("Polar Light is light") << "Windows11 Polar Light" << false;
    QTest::newRow("White Smoke is light") << "Windows11 White Smoke" << false;
}

void ThemesTest::themeIsLightOrDark()
{
    QFETCH(QString, theme);
    QFETCH(bool, dark);

    // A dark theme puts light text on dark ground, on every surface alike.
    const QPalette palette = Themes::Palette(theme);
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> surfaces[] = {
        {QPalette::Window, QPalette::WindowText},
        {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText},
    };
    for (const auto &[ground, text] : surfaces) {
        // The ground counts as dark when it is less luminous than its text; all three surfaces
        // must agree with the row's expectation, and a failure prints the role as its enum number.
        const bool darkGround = Luminance(palette.color(ground)) < Luminance(palette.color(text));
        QVERIFY2(darkGround == dark, qPrintable(QStringLiteral("colour role %1").arg(ground)));
    }
}

void ThemesTest::disabledTextDiffersFromEnabled_data()
{
    QTest::addColumn<QString>("theme");
    for (const QString &theme : AllNames)
        QTest::newRow(qPrintable(theme)) << theme;
}

void ThemesTest::disabledTextDiffersFromEnabled()
{
    QFETCH(QString, theme);

    const QPalette palette = Themes::Palette(theme);
    // Each of the three text roles must look different when disabled, or the user could not tell a
    // disabled control apart.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        QVERIFY(palette.color(QPalette::Disabled, role) != palette.color(QPalette::Active, role));
    // Roles the file leaves out for Disabled fall back on the Active colour, not on Qt's default.
    QCOMPARE(palette.color(QPalette::Disabled, QPalette::Window),
             palette.color(QPalette::Active, QPalette::Window));
}

void ThemesTest::unknownNameThrows()
{
    // A widget only to give SetWindowTheme something to theme.
    QWidget window;
    const QString unknown = QStringLiteral("Windows11 Nonexistent");
    // Runs the call and requires a std::runtime_error whose message names the unknown theme
    // exactly; returning without one fails the test.
    const auto expectUnknown = [&](auto &&call) {
        try {
            call();
            QFAIL("no exception");
        } catch (const std::runtime_error &error) {
            QCOMPARE(QString::fromUtf8(error.what()), "Unknown theme: " + unknown);
        }
    };
    // All three entry points must reject the name in the same way.
    expectUnknown([&] { Themes::Palette(unknown); });
    expectUnknown([&] { Themes::SetWindowTheme(window, unknown); });
    expectUnknown([&] { Themes::SetApplicationTheme(*qApp, unknown); });
}

// Each row replaces the first occurrence of "from" in the carried Polar Light file with "to" and
// expects the message to end with "fault"; an empty "to" deletes a whole line, such as the Active
// Base line in the first row.
void ThemesTest::faultyFileIsNamedWithItsFault_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("fault");

    QTest::newRow("active role missing") << "Base            = #FFFFFF\n"
                                         << ""
                                         << "lacks the Active colours of Base";
    QTest::newRow("two active roles missing")
        << "Light           = #FFFFFF\nMidlight        = #CECECE\n"
        << ""
        << "lacks the Active colours of Light, Midlight";
    QTest::newRow("required disabled role missing") << "Button          = #F5F5F5\n"
                                                    << ""
                                                    << "lacks the Disabled colours of Button";
    QTest::newRow("colour not a colour") << "#F3F3F3"
                                         << "#F3F3G3"
                                         << "gives \"#F3F3G3\" for Window in [Active], which is "
                                            "not a colour";
    // The misspelt name is padded to the same length, so only the name changes and the alignment
    // of the line stays.
    QTest::newRow("misspelt role") << "Shadow "
                                   << "Shade  "
                                   << "has an unknown colour role Shade in [Active]";
    QTest::newRow("misspelt section") << "[Disabled]"
                                      << "[Disable]"
                                      << "has an unknown section [Disable]";
    // Deleting the Style line must be reported as a missing Theme/Style entry.
    QTest::newRow("no style") << "Style           = Fusion\n"
                              << ""
                              << "gives no Theme/Style";
}

void ThemesTest::faultyFileIsNamedWithItsFault()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, fault);

    QFile carried(QStringLiteral(":/themes/windows11-polar-light.theme"));
    QVERIFY(carried.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(carried.readAll());
    // Fails early when the carried file no longer contains the text a row edits, instead of
    // testing an unchanged file.
    QVERIFY(text.contains(from));
    // Only the first match is replaced, so the "#F3F3F3" row changes the colour that comes first
    // in the file, which the expected message places at Window in [Active].
    text.replace(text.indexOf(from), from.size(), to);
    // The folder and the faulty file in it are removed when the test ends.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("faulty.theme"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();

    try {
        Themes::ReadPalette(path);
        QFAIL("no exception");
    } catch (const std::runtime_error &error) {
        // The message is "Theme file", the full path and the row's fault, separated by single
        // spaces.
        QCOMPARE(QString::fromUtf8(error.what()), "Theme file " + path + " " + fault);
    }
}

void ThemesTest::themeFilesAreZlibCompressed()
{
    // Lists the files embedded under :/themes; there must be exactly one per name.
    const QStringList files = QDir(QStringLiteral(":/themes")).entryList(QDir::Files);
    QCOMPARE(files.size(), AllNames.size());
    for (const QString &file : files) {
        const QResource resource(QStringLiteral(":/themes/") + file);
        // The file name is printed on failure, so it shows which resource was stored uncompressed.
        QVERIFY2(resource.compressionAlgorithm() == QResource::ZlibCompression, qPrintable(file));
    }
}

void ThemesTest::imagesDecode_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");

    // Each picture must be of the named format and decode to exactly this pixel size.
    QTest::newRow("resistor picture") << ":/resistor.jpg" << QByteArray("jpeg") << QSize(96, 329);
    QTest::newRow("window icon") << ":/Bandix-48.png" << QByteArray("png") << QSize(48, 48);
}

void ThemesTest::imagesDecode()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);

    QImageReader reader(path);
    // The reader reports the format before any decoding.
    QCOMPARE(reader.format(), format);
    const QImage image = reader.read();
    // A null image means decoding failed; the reader's error string explains why.
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);
}

void ThemesTest::dialogsKeepApplicationThemeBesideThemedWindow_data()
{
    QTest::addColumn<bool>("windowThemeFirst");

    // Both orders must give the same result, so neither setter may undo what the other did.
    QTest::newRow("window theme set before the application theme") << true;
    QTest::newRow("application theme set before the window theme") << false;
}

void ThemesTest::dialogsKeepApplicationThemeBesideThemedWindow()
{
    QFETCH(bool, windowThemeFirst);

    // The Window colour of each theme, taken straight from its palette, to compare with what the
    // widgets actually show.
    const QColor light = Themes::Palette(Themes::WindowTheme).color(QPalette::Window);
    const QColor dark = Themes::Palette(Themes::ApplicationTheme).color(QPalette::Window);
    QWidget window;
    // A child label checks that the window's theme reaches the widgets inside it.
    auto *label = new QLabel(QStringLiteral("child"), &window);
    if (windowThemeFirst) {
        Themes::SetWindowTheme(window, Themes::WindowTheme);
        Themes::SetApplicationTheme(*qApp, Themes::ApplicationTheme);
    } else {
        Themes::SetApplicationTheme(*qApp, Themes::ApplicationTheme);
        Themes::SetWindowTheme(window, Themes::WindowTheme);
    }
    // The box is a child of the themed window, yet must still show the application theme.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Bandix"), QStringLiteral("message"),
                    QMessageBox::Ok, &window);

    // Qt reports style names in lower case.
    QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
    QCOMPARE(window.palette().color(QPalette::Window), light);
    QCOMPARE(label->palette().color(QPalette::Window), light);
    QCOMPARE(box.palette().color(QPalette::Window), dark);
}

QTEST_MAIN(ThemesTest)
#include "ThemesTest.moc"
